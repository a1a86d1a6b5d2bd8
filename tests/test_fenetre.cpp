// Essai de fumée de la vraie fenêtre : quelques centaines d'images, puis la sortie demandée avec le statut 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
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
// Une capture d'écran X (xwd -root) : les couleurs de ses pixels, comptées. Le format est un en-tête
// d'entiers de 32 bits en gros-boutien, le nom, la palette, puis les pixels de 4 octets.
std::map<std::uint32_t, long> couleurs_xwd(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    const std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::map<std::uint32_t, long> n;
    const auto mot = [&](std::size_t i) {
        const auto o = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(d[4 * i + k])); };
        return (o(0) << 24) | (o(1) << 16) | (o(2) << 8) | o(3);
    };
    if (d.size() < 100) return n;
    const std::uint32_t entete = mot(0), largeur = mot(4), hauteur = mot(5), ordre = mot(7), par_ligne = mot(12),
                        nb_couleurs = mot(19);
    // Xvfb en 24 bits range chaque pixel sur 4 octets (son en-tête dit 24 bits par pixel).
    if (largeur == 0 || par_ligne / largeur != 4) return n;
    const std::size_t debut = entete + 12u * nb_couleurs;
    for (std::uint32_t y = 0; y < hauteur; ++y)
        for (std::uint32_t x = 0; x < largeur; ++x) {
            const std::size_t i = debut + y * par_ligne + 4u * x;
            if (i + 4 > d.size()) return n;
            std::uint32_t p = 0;
            for (int k = 0; k < 4; ++k) {
                const auto b = static_cast<std::uint32_t>(static_cast<unsigned char>(d[i + (ordre == 0 ? k : 3 - k)]));
                p |= b << (8 * k);
            }
            ++n[p & 0xffffff];
        }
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
