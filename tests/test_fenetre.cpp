// Essai de fumée de la vraie fenêtre : quelques centaines d'images, puis la sortie demandée avec le statut 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "aide_commande.h"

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

TEST(Fenetre, LeJeuOuvreSaVraieFenetreEtSeFermeQuandOnLeDemande) {
    const char* affichage = std::getenv("DISPLAY");
    const bool sans_ecran = !affichage || !*affichage;
    if (sans_ecran && std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ni affichage ni xvfb-run (paquet xvfb)";
    // Quatre secondes de jeu (quelques centaines d'images), puis SIGTERM : SDL le traduit en
    // demande de fermeture, comme la croix de la fenêtre.
    const std::string commande = std::string("env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 ") +
                                 (sans_ecran ? "xvfb-run -a " : "") + "timeout -s TERM --preserve-status 4 '" +
                                 TIRLIVANE_BINAIRE + "'";
    const SortieCommande s = executer(commande);
    EXPECT_EQ(s.statut, 0) << s.texte;
}
