// Essai de fumée de la vraie fenêtre : quelques centaines d'images, puis la sortie demandée avec le statut 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>
#include <filesystem>
#include <string>

#include "aide_commande.h"
#include "aide_dossier.h"

TEST(Fenetre, TourneQuelquesCentainesDImagesPuisQuitteAvecLeStatutZero) {
#ifndef TIRLIVANE_FENETRE_ESSAI
    GTEST_SKIP() << "outils non construits (-DTIRLIVANE_OUTILS=OFF) : pas de fenetre_essai";
#else
    const std::filesystem::path outil = TIRLIVANE_FENETRE_ESSAI;
    ASSERT_TRUE(std::filesystem::exists(outil)) << outil << " manque : construire toute la cible";
    const char* affichage = std::getenv("DISPLAY");
    const bool sans_ecran = !affichage || !*affichage;
    if (sans_ecran && std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ni affichage ni xvfb-run (paquet xvfb)";
    // Le pilote vidéo factice des tests est retiré : c'est une vraie fenêtre X. Les pilotes GL
    // chargés par SDL gardent de la mémoire jusqu'à la fin : ce n'est pas la nôtre.
    const std::string commande = std::string("env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 ") +
                                 (sans_ecran ? "xvfb-run -a " : "") + outil.string() + " --images=300 --plein-ecran";
    const SortieCommande s = executer(commande);
    EXPECT_EQ(s.statut, 0) << s.texte;
    EXPECT_NE(s.texte.find("images : 301,"), std::string::npos) << s.texte;
    EXPECT_NE(s.texte.find("statut : 0"), std::string::npos) << s.texte;
#endif
}

namespace {
// Une capture d'écran X (xwd) : sa taille et ses pixels (0xRRGGBB). Le format est un en-tête
// d'entiers de 32 bits en gros-boutien, le nom, la palette, puis les pixels de 4 octets.
struct CaptureXwd {
    int largeur = 0, hauteur = 0;
    std::vector<std::uint32_t> pixels;  // ligne après ligne ; vide si illisible
};
CaptureXwd lire_xwd(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    const std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    CaptureXwd c;
    const auto mot = [&](std::size_t i) {
        const auto o = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(d[4 * i + k])); };
        return (o(0) << 24) | (o(1) << 16) | (o(2) << 8) | o(3);
    };
    if (d.size() < 100) return c;
    const std::uint32_t entete = mot(0), largeur = mot(4), hauteur = mot(5), ordre = mot(7), par_ligne = mot(12),
                        nb_couleurs = mot(19);
    // Xvfb en 24 bits range chaque pixel sur 4 octets (son en-tête dit 24 bits par pixel).
    if (largeur == 0 || par_ligne / largeur != 4) return c;
    const std::size_t debut = entete + 12u * nb_couleurs;
    if (debut + static_cast<std::size_t>(hauteur) * par_ligne > d.size()) return c;
    c.largeur = static_cast<int>(largeur);
    c.hauteur = static_cast<int>(hauteur);
    for (std::uint32_t y = 0; y < hauteur; ++y)
        for (std::uint32_t x = 0; x < largeur; ++x) {
            const std::size_t i = debut + y * par_ligne + 4u * x;
            std::uint32_t p = 0;
            for (int k = 0; k < 4; ++k) {
                const auto b = static_cast<std::uint32_t>(static_cast<unsigned char>(d[i + (ordre == 0 ? k : 3 - k)]));
                p |= b << (8 * k);
            }
            c.pixels.push_back(p & 0xffffff);
        }
    return c;
}

// Les couleurs d'une capture, comptées.
std::map<std::uint32_t, long> couleurs_xwd(const std::string& chemin) {
    std::map<std::uint32_t, long> n;
    for (std::uint32_t p : lire_xwd(chemin).pixels) ++n[p];
    return n;
}
}  // namespace

// Dix secondes dans une vraie fenêtre X : l'écran titre s'y montre (la capture de l'écran porte la
// couleur du bouton « Jouer  ▶ » et celle du papier du fond), puis une demande de fermeture (le
// SIGTERM, que SDL traduit comme la croix de la fenêtre) le fait quitter avec le statut 0.
TEST(Fenetre, LeJeuMontreLEcranTitreDansSaVraieFenetreEtSeFermeQuandOnLeDemande) {
    const char* affichage = std::getenv("DISPLAY");
    const bool sans_ecran = !affichage || !*affichage;
    if (sans_ecran && std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ni affichage ni xvfb-run (paquet xvfb)";
    if (std::system("command -v xwd >/dev/null 2>&1") != 0) GTEST_SKIP() << "pas de xwd (paquet x11-apps)";
    DossierTemp d;
    const std::string capture = d.chemin() + "/ecran.xwd";
    const std::string script = "'" + std::string(TIRLIVANE_BINAIRE) + "' & jeu=\\$!; sleep 8; xwd -root -silent > '" +
                               capture + "'; sleep 2; kill -TERM \\$jeu; wait \\$jeu";
    const std::string commande = std::string("env -u SDL_VIDEODRIVER TIRLIVANE_DONNEES='") + d.chemin() +
                                 "' ASAN_OPTIONS=detect_leaks=0 " + (sans_ecran ? "xvfb-run -a " : "") + "sh -c \"" +
                                 script + "\"";
    const SortieCommande s = executer(commande);
    EXPECT_EQ(s.statut, 0) << s.texte;
    const auto couleurs = couleurs_xwd(capture);
    ASSERT_FALSE(couleurs.empty()) << "capture illisible";
    const auto combien = [&](std::uint32_t c) { return couleurs.count(c) ? couleurs.at(c) : 0L; };
    EXPECT_GT(combien(0x2a9d8f), 2000) << "le bouton « Jouer  ▶ » de l'écran titre";
    EXPECT_GT(combien(0xfbf3e0) + combien(0xfaf1dc), 0) << "le papier du fond";
}

namespace {
// Un script shell qui mène le jeu dans un écran X virtuel de cette taille (« 1280x720 ») ; il trouve
// le jeu dans $jeu et sa fenêtre dans $id. Rend ce qu'il a écrit ; vide (avec la raison dans
// `manque`) quand il n'y a pas de quoi le faire ici.
std::string sous_xvfb(const DossierTemp& d, const std::string& ecran, const std::string& script, std::string& manque) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) manque = "pas de xvfb-run (paquet xvfb)";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) manque = "pas de xdotool (paquet xdotool)";
    if (std::system("command -v xwd >/dev/null 2>&1") != 0) manque = "pas de xwd (paquet x11-apps)";
    if (!manque.empty()) return "";
    const std::string chemin =
        d.ecrire("essai.sh", "'" + std::string(TIRLIVANE_BINAIRE) + "' & jeu=$!\n" +
                                 "id=$(xdotool search --sync --name Tirlivane | head -1)\nsleep 3\n" + script +
                                 "\nkill -TERM $jeu; wait $jeu\n");
    const std::string commande = std::string("env -u SDL_VIDEODRIVER -u DISPLAY TIRLIVANE_DONNEES='") + d.chemin() +
                                 "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 " + ecran + "x24' sh '" +
                                 chemin + "'";
    return executer(commande).texte;
}

// Le rectangle qui enferme les pixels de cette couleur dans une capture (x1 < 0 : aucun).
struct Boite {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Boite boite(const CaptureXwd& c, std::uint32_t couleur) {
    Boite b;
    for (int y = 0; y < c.hauteur; ++y)
        for (int x = 0; x < c.largeur; ++x) {
            if (c.pixels[static_cast<std::size_t>(y * c.largeur + x)] != couleur) continue;
            b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
        }
    return b;
}
}  // namespace

// Une fenêtre de 800 × 600 sur un écran de 1280 × 720, puis F11 deux fois (sans gestionnaire de
// fenêtres, le plein écran n'a pas lieu) : le canevas suit la taille que la fenêtre a vraiment, et
// tout l'écran titre s'y voit. Dessiné à 1280 × 720 sans mise à l'échelle, il serait rogné : la
// rangée de « Jouer  ▶ », centrée sur 640, déborderait à droite de la fenêtre.
TEST(Fenetre, ApresF11LeCanevasSuitLaTailleReelleDeLaFenetre) {
    DossierTemp d;
    const std::string capture = d.chemin() + "/fenetre.xwd";
    std::string manque;
    const std::string sortie = sous_xvfb(d, "1280x720",
                                         "xdotool windowsize $id 800 600; sleep 1\n"
                                         "xdotool mousemove --window $id 400 300; sleep 0.5\n"
                                         "xdotool key F11; sleep 3; xdotool key F11; sleep 3\n"
                                         "xdotool getwindowgeometry $id\n"
                                         "xwd -id $id -silent > '" + capture + "'",
                                         manque);
    if (!manque.empty()) GTEST_SKIP() << manque;
    const CaptureXwd fenetre = lire_xwd(capture);
    ASSERT_EQ(fenetre.largeur, 800) << sortie;
    ASSERT_EQ(fenetre.hauteur, 600) << sortie;
    // « Jouer  ▶ », à gauche de « Séance du jour » dans la rangée centrée : à gauche du milieu de la
    // fenêtre quand tout y est ; rogné, il commencerait à 400.
    const Boite jouer = boite(fenetre, 0x2a9d8f);
    ASSERT_GE(jouer.x1, 0) << "pas de bouton « Jouer » dans la fenêtre\n" << sortie;
    EXPECT_GT(jouer.x0, 150) << sortie;
    EXPECT_LT(jouer.x1, 400) << jouer.x0 << "…" << jouer.x1 << "\n" << sortie;
}

// Sur un écran plus petit que 1280 × 720, la fenêtre s'ouvre dedans, entière, au format 16:9.
TEST(Fenetre, SurUnPetitEcranLaFenetreSOuvreDedansAuFormatDuJeu) {
    for (const auto& [ecran, l, h] : {std::tuple{"800x600", 800, 600}, std::tuple{"320x240", 320, 240}}) {
        SCOPED_TRACE(ecran);
        DossierTemp d;
        std::string manque;
        const std::string sortie = sous_xvfb(d, ecran, "xdotool getwindowgeometry --shell $id", manque);
        if (!manque.empty()) GTEST_SKIP() << manque;
        const auto valeur = [&](const std::string& cle) {
            const std::size_t i = sortie.find(cle + "=");
            return i == std::string::npos ? -1 : std::atoi(sortie.c_str() + i + cle.size() + 1);
        };
        const int x = valeur("X"), y = valeur("Y"), largeur = valeur("WIDTH"), hauteur = valeur("HEIGHT");
        ASSERT_GT(largeur, 0) << sortie;
        ASSERT_GT(hauteur, 0) << sortie;
        EXPECT_GE(x, 0) << sortie;
        EXPECT_GE(y, 0) << sortie;
        EXPECT_LE(x + largeur, l) << sortie;
        EXPECT_LE(y + hauteur, h) << sortie;
        EXPECT_EQ(largeur, l) << "toute la largeur de l'écran";
        EXPECT_NEAR(static_cast<double>(largeur) / hauteur, 16.0 / 9.0, 0.02) << sortie;
    }
}
