// L'installation : la construction installée dans un préfixe temporaire, puis le paquet Debian défait
// dans un dossier ; chaque fois le jeu installé est lancé loin de l'arbre des sources.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "aide_commande.h"
#include "aide_dossier.h"
#include "moteur/dessin/png.h"
#include "moteur/dessin/polices.h"
#include "presentation/sprites.h"
#include "presentation/ui.h"

namespace fs = std::filesystem;

namespace {
std::string q(const fs::path& p) { return "'" + p.string() + "'"; }

bool outil_present(const std::string& nom) {
    return std::system(("command -v " + nom + " >/dev/null 2>&1").c_str()) == 0;
}

std::string lire(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// « --check » du jeu installé, sans TIRLIVANE_RESSOURCES sauf si on lui en donne, depuis la racine
// du système : aucun dossier courant ne peut servir de ressources.
SortieCommande verifier(const fs::path& exe, const std::string& ressources = "") {
    const std::string env =
        ressources.empty() ? "env -u TIRLIVANE_RESSOURCES " : "TIRLIVANE_RESSOURCES=" + q(ressources) + " ";
    return executer("cd / && " + env + q(exe) + " --check");
}

fs::path installer(const fs::path& prefixe) {
    const SortieCommande s =
        executer(q(TIRLIVANE_CMAKE) + " --install " + q(TIRLIVANE_DOSSIER_CONSTRUCTION) + " --prefix " + q(prefixe));
    EXPECT_EQ(s.statut, 0) << s.texte;
    return prefixe;
}

const fs::path SOURCES = fs::path(TIRLIVANE_DOSSIER_TESTS).parent_path();
const std::set<int> TAILLES_ICONES = {16, 22, 24, 32, 48, 64, 128, 256};
const char* const POLICES[] = {UI::POLICE_REGULIERE, UI::POLICE_GRASSE, UI::POLICE_SECOURS_REGULIERE,
                               UI::POLICE_SECOURS_GRASSE};
}  // namespace

TEST(Installation, LeJeuInstalleLitSesDonneesSousNimporteQuelPrefixe) {
    DossierTemp d;
    const fs::path premier = installer(fs::path(d.chemin()) / "premier");
    ASSERT_TRUE(fs::exists(premier / "bin/tirlivane"));

    SortieCommande s = verifier(premier / "bin/tirlivane");
    EXPECT_EQ(s.statut, 0) << s.texte;
    EXPECT_NE(s.texte.find("\nAucun problème.\n"), std::string::npos) << s.texte;

    // Une énigme fautive dans les données installées, puis le préfixe déplacé : le rapport la montre,
    // donc le jeu lit bien le dossier installé près de lui (et pas l'arbre des sources, qui est sans faute).
    std::ofstream(premier / "share/tirlivane/enigmes/zz_essai.txt") << "=== quiz\nbon: a\nfaux: a\n";
    const fs::path second = fs::path(d.chemin()) / "second";
    fs::rename(premier, second);
    s = verifier(second / "bin/tirlivane");
    EXPECT_EQ(s.statut, 1) << s.texte;
    EXPECT_NE(s.texte.find("PROBLÈME  zz_essai.txt:1 (quiz)"), std::string::npos) << s.texte;

    // TIRLIVANE_RESSOURCES passe toujours avant le dossier installé.
    d.ecrire("autres/enigmes/a.txt", "=== quiz\nid: q\nbon: chat/\nfaux: chien\n");
    d.ecrire("autres/mondes/1.txt", "monde: Le jar/din\ndecor: jardin\n=== niveau\ninclure: q\n");
    s = verifier(second / "bin/tirlivane", d.chemin() + "/autres");
    EXPECT_EQ(s.statut, 0) << s.texte;
    EXPECT_EQ(s.texte, "Énigmes valides : 1   quiz 1\nMonde « Le jardin » : 1 niveaux\nAucun problème.\n");
}

TEST(Installation, LesPolicesInstalleesSOuvrentEtMontrentLesFichiersDuSysteme) {
    DossierTemp d;
    const fs::path donnees = installer(fs::path(d.chemin()) / "p") / "share/tirlivane";
    for (const char* face : POLICES) {
        SCOPED_TRACE(face);
        const fs::path installee = donnees / face;
        EXPECT_GT(Polices::largeur(installee.string(), 36, "chat"), 0);
        // Là où le système a la police, l'installation la montre au lieu d'en porter une copie.
        for (const char* dossier : {"/usr/share/fonts/truetype/andika", "/usr/share/fonts/truetype/dejavu"}) {
            const fs::path systeme = fs::path(dossier) / installee.filename();
            if (fs::exists(systeme)) {
                ASSERT_TRUE(fs::is_symlink(installee));
                EXPECT_EQ(fs::read_symlink(installee), systeme);
            }
        }
    }
}

TEST(Installation, LesIconesSontVurazAuxTaillesUsuellesSansPixelFlou) {
    DossierTemp d;
    const fs::path hicolor = installer(fs::path(d.chemin()) / "p") / "share/icons/hicolor";
    std::set<std::uint32_t> palette;
    for (const auto& [lettre, c] : Sprites::PALETTE) palette.insert(c.r8() << 16 | c.g8() << 8 | c.b8());

    std::set<int> tailles;
    for (const auto& e : fs::directory_iterator(hicolor)) {
        const std::string nom = e.path().filename().string();
        SCOPED_TRACE(nom);
        const int t = std::atoi(nom.c_str());
        ASSERT_EQ(nom, std::to_string(t) + "x" + std::to_string(t));
        tailles.insert(t);
        ImageRGBA img;
        ASSERT_EQ(Png::lire((e.path() / "apps/tirlivane.png").string(), img), "");
        ASSERT_EQ(img.largeur(), t);
        ASSERT_EQ(img.hauteur(), t);
        // Au plus proche voisin : que des couleurs de la palette, opaques ou transparentes, jamais mêlées.
        int opaques = 0;
        for (int y = 0; y < t; ++y)
            for (int x = 0; x < t; ++x) {
                const std::uint32_t p = img.pixel_rgba(x, y);
                const std::uint32_t alpha = p & 0xFF;
                ASSERT_TRUE(alpha == 0 || alpha == 0xFF) << x << "," << y;
                if (alpha) {
                    ++opaques;
                    ASSERT_TRUE(palette.count(p >> 8)) << x << "," << y;
                }
            }
        EXPECT_GT(opaques, t * t / 3);
        // À la taille du dessin, l'icône est le sprite lui-même.
        if (t == Sprites::largeur("vuraz")) {
            EXPECT_TRUE(img == Sprites::image("vuraz"));
        }
    }
    EXPECT_EQ(tailles, TAILLES_ICONES);
}

TEST(Installation, LeMenuEtLaFicheAppStreamSontValidesEtSeRepondent) {
    DossierTemp d;
    const fs::path partage = installer(fs::path(d.chemin()) / "p") / "share";
    const fs::path bureau = partage / "applications/tirlivane.desktop";
    const fs::path fiche = partage / "metainfo" / (std::string(TIRLIVANE_ID_APPSTREAM) + ".metainfo.xml");
    const std::string entree = lire(bureau), xml = lire(fiche);

    // Le menu lance le programme installé avec l'icône installée ; la fiche désigne ce menu.
    EXPECT_NE(entree.find("\nExec=tirlivane\n"), std::string::npos) << entree;
    EXPECT_NE(entree.find("\nIcon=tirlivane\n"), std::string::npos) << entree;
    EXPECT_TRUE(fs::exists(partage / "icons/hicolor/48x48/apps/tirlivane.png"));
    EXPECT_TRUE(fs::exists(partage / "../bin/tirlivane"));
    EXPECT_NE(xml.find("<launchable type=\"desktop-id\">tirlivane.desktop</launchable>"), std::string::npos);
    // Chaque capture nomme un fichier de l'arbre des sources.
    int captures = 0;
    for (std::size_t p = xml.find("<image>"); p != std::string::npos; p = xml.find("<image>", p + 1)) {
        const std::string url = xml.substr(p + 7, xml.find("</image>", p) - p - 7);
        const std::size_t debut = url.find("/paquet/captures/");
        ASSERT_NE(debut, std::string::npos) << url;
        EXPECT_TRUE(fs::exists(SOURCES / url.substr(debut + 1))) << url;
        ++captures;
    }
    EXPECT_GE(captures, 1);

    bool manque = false;
    if (outil_present("desktop-file-validate")) {
        // Les remarques (hint) restent permises : Game et Education sont deux catégories principales.
        const SortieCommande s = executer("desktop-file-validate " + q(bureau));
        EXPECT_EQ(s.statut, 0) << s.texte;
        EXPECT_EQ(s.texte.find("error"), std::string::npos) << s.texte;
        EXPECT_EQ(s.texte.find("warning"), std::string::npos) << s.texte;
    } else {
        manque = true;
    }
    if (outil_present("appstreamcli")) {
        const SortieCommande s = executer("appstreamcli validate --no-net " + q(fiche));
        EXPECT_EQ(s.statut, 0) << s.texte;
    } else {
        manque = true;
    }
    if (manque)
        GTEST_SKIP() << "desktop-file-validate ou appstreamcli manque (paquets desktop-file-utils et appstream, "
                        "installés par scripts/dependances.sh) : validation non faite";
}

TEST(Paquet, LeDebDefaitDansUnDossierDonneUnJeuQuiSeVerifie) {
    if (!outil_present("dpkg-deb") || !outil_present("dpkg-shlibdeps"))
        GTEST_SKIP() << "dpkg-deb ou dpkg-shlibdeps manque (paquets dpkg et dpkg-dev) : "
                        "le paquet Debian n'est pas essayé";
    DossierTemp d;
    const fs::path sortie = fs::path(d.chemin()) / "deb";
    // gzip plutôt que xz : trois fois plus vite sur le binaire instrumenté des tests.
    const fs::path config = fs::path(TIRLIVANE_DOSSIER_CONSTRUCTION) / "CPackConfig.cmake";
    SortieCommande s = executer(q(TIRLIVANE_CPACK) + " -G DEB --config " + q(config) +
                                " -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip -B " + q(sortie));
    ASSERT_EQ(s.statut, 0) << s.texte;
    fs::path deb;
    for (const auto& e : fs::directory_iterator(sortie))
        if (e.path().extension() == ".deb") deb = e.path();
    ASSERT_FALSE(deb.empty()) << s.texte;
    EXPECT_EQ(deb.filename().string().rfind("tirlivane_", 0), 0u) << deb;

    // Les bibliothèques d'exécution et les polices, jamais les paquets de développement.
    s = executer("dpkg-deb -f " + q(deb) + " Depends");
    ASSERT_EQ(s.statut, 0) << s.texte;
    for (const char* paquet :
         {"fonts-sil-andika", "fonts-dejavu-core", "libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libvorbisfile3", "libstdc++6",
          "libespeak-ng1", "espeak-ng-data"})
        EXPECT_NE(s.texte.find(paquet), std::string::npos) << paquet << " : " << s.texte;
    EXPECT_EQ(s.texte.find("-dev"), std::string::npos) << s.texte;

    const fs::path racine = fs::path(d.chemin()) / "racine";
    s = executer("dpkg-deb -x " + q(deb) + " " + q(racine));
    ASSERT_EQ(s.statut, 0) << s.texte;
    s = verifier(racine / "usr/bin/tirlivane");
    EXPECT_EQ(s.statut, 0) << s.texte;
    EXPECT_NE(s.texte.find("\nAucun problème.\n"), std::string::npos) << s.texte;
    for (const char* f : {"usr/share/applications/tirlivane.desktop",
                          "usr/share/icons/hicolor/256x256/apps/tirlivane.png", "usr/share/tirlivane/sons/clic.ogg",
                          "usr/share/tirlivane/voix/prononciations.txt"})
        EXPECT_TRUE(fs::exists(racine / f)) << f;
    // Le jeu du paquet parle, avec la liste des prononciations installée.
    const fs::path wav = fs::path(d.chemin()) / "vuraz.wav";
    s = executer("cd / && env -u TIRLIVANE_RESSOURCES " + q(racine / "usr/bin/tirlivane") +
                 " --dire='Bon/jour/, Vu/raz/ !' --sortie=" + q(wav));
    EXPECT_EQ(s.statut, 0) << s.texte;
    EXPECT_GT(fs::exists(wav) ? fs::file_size(wav) : 0, 44u + 2 * 22050u) << "plus d'une seconde de voix";
    // Les polices du paquet montrent celles des paquets dont il dépend.
    EXPECT_EQ(fs::read_symlink(racine / "usr/share/tirlivane" / UI::POLICE_GRASSE),
              fs::path("/usr/share/fonts/truetype/andika/Andika-Bold.ttf"));
}
