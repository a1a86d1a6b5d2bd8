// Les fichiers de sons/ : tous présents, lisibles, du bon format, et valides selon ogginfo.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "aide_commande.h"
#include "aide_dossier.h"
#include "moteur/audio/decodeur_ogg.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/audio/flux_audio.h"
#include "moteur/audio/mixeur.h"
#include "son/son.h"

namespace {
const char* const EFFETS[] = {"clic", "erreur", "bonne", "plop", "carte", "livre", "page", "bravo", "etoile", "fanfare"};

std::vector<std::string> tous_les_fichiers() {
    std::vector<std::string> v;
    for (const char* e : EFFETS) v.push_back(Fichiers::ressource(std::string("sons/") + e + ".ogg"));
    for (std::string_view m : Son::MUSIQUES) v.push_back(Fichiers::ressource("sons/musique_" + std::string(m) + ".ogg"));
    return v;
}

double crete_dbfs(const std::vector<float>& t) {
    float c = 0;
    for (float v : t) c = std::max(c, std::fabs(v));
    return 20 * std::log10(c);
}
}  // namespace

TEST(SonsFichiers, EffetsCourtsDouxEtSansClic) {
    for (const char* e : EFFETS) {
        const auto f = FluxAudio::charger_ogg(Fichiers::ressource(std::string("sons/") + e + ".ogg"));
        ASSERT_TRUE(f) << e;
        EXPECT_EQ(f->frequence(), Mixeur::FREQUENCE) << e;
        EXPECT_LE(f->longueur(), 2 * Mixeur::FREQUENCE) << e;
        const std::vector<float>& t = f->trames();
        // Réglés sur leur intensité perçue : la crête varie d'un effet à l'autre, sans jamais saturer.
        EXPECT_LE(crete_dbfs(t), -1) << e;
        EXPECT_GE(crete_dbfs(t), -20) << e;
        // Commence et finit dans le silence.
        EXPECT_LT(std::fabs(t.front()), 0.005f) << e;
        EXPECT_LT(std::fabs(t.back()), 0.005f) << e;
    }
}

// Des boucles de 60 à 90 secondes (deux parties), toutes ensemble assez légères pour le navigateur,
// et sans clic à la couture : le saut de la dernière trame à la première n'est pas plus grand que
// ceux que le morceau fait lui-même (son 99e centile).
TEST(SonsFichiers, MusiquesEnBouclesDe60A90SecondesSansClicALaCouture) {
    std::uintmax_t octets = 0;
    for (std::string_view m : Son::MUSIQUES) {
        const std::string chemin = Fichiers::ressource("sons/musique_" + std::string(m) + ".ogg");
        octets += std::filesystem::file_size(chemin);
        DecodeurOgg d;
        ASSERT_TRUE(d.ouvrir(chemin)) << m;
        EXPECT_EQ(d.frequence(), Mixeur::FREQUENCE) << m;
        const double secondes = static_cast<double>(d.longueur()) / d.frequence();
        EXPECT_GE(secondes, 60) << m;
        EXPECT_LE(secondes, 90) << m;
        const auto f = FluxAudio::charger_ogg(chemin);
        ASSERT_TRUE(f);
        const std::vector<float>& t = f->trames();  // entrelacées, deux voies
        EXPECT_LE(crete_dbfs(t), -6) << m;
        EXPECT_GE(crete_dbfs(t), -14) << m;
        ASSERT_GT(t.size(), 4u);
        std::vector<float> sauts;
        for (std::size_t i = 2; i < t.size(); i += 2) sauts.push_back(std::fabs(t[i] - t[i - 2]));
        std::nth_element(sauts.begin(), sauts.begin() + static_cast<long>(sauts.size() * 99 / 100), sauts.end());
        const float p99 = sauts[sauts.size() * 99 / 100];
        EXPECT_LE(std::fabs(t.front() - t[t.size() - 2]), p99) << m;
    }
    EXPECT_LE(octets, 2'500'000u);
}

// Le générateur (« make sons ») refait exactement les fichiers livrés : rien n'a été retouché à la
// main, et ce qui le change change aussi sons/.
TEST(SonsFichiers, LeGenerateurRefaitLesFichiersLivresOctetPourOctet) {
#ifndef TIRLIVANE_SONS
    GTEST_SKIP() << "outils non construits (-DTIRLIVANE_OUTILS=OFF) : pas de générateur de sons";
#else
    DossierTemp d;
    const SortieCommande s = executer("ASAN_OPTIONS=detect_leaks=0 '" + std::string(TIRLIVANE_SONS) + "' '" +
                                      d.chemin() + "/sons'");
    ASSERT_EQ(s.statut, 0) << s.texte;
    const auto lire = [](const std::string& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    for (const std::string& livre : tous_les_fichiers()) {
        const std::string nom = std::filesystem::path(livre).filename().string();
        const std::string refait = lire(d.chemin() + "/sons/" + nom);
        ASSERT_FALSE(refait.empty()) << nom;
        EXPECT_TRUE(refait == lire(livre)) << nom << " : refaites-le avec « make sons »";
    }
#endif
}

TEST(SonsFichiers, ValidesSelonOgginfo) {
    if (std::system("command -v ogginfo >/dev/null 2>&1") != 0) GTEST_SKIP() << "ogginfo absent (paquet vorbis-tools)";
    for (const std::string& chemin : tous_les_fichiers()) {
        const std::string commande = "ogginfo -q '" + chemin + "' 2>&1";
        FILE* p = popen(commande.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string sortie;
        std::array<char, 256> morceau{};
        while (std::fgets(morceau.data(), morceau.size(), p)) sortie += morceau.data();
        const int etat = pclose(p);
        EXPECT_EQ(etat, 0) << chemin << "\n" << sortie;
        EXPECT_EQ(sortie.find("WARNING"), std::string::npos) << sortie;
        EXPECT_EQ(sortie.find("ERROR"), std::string::npos) << sortie;
    }
}
