// Les fichiers de sons/ : tous présents, lisibles, du bon format, et valides selon ogginfo.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

TEST(SonsFichiers, MusiquesEnBouclesDe30A60Secondes) {
    for (std::string_view m : Son::MUSIQUES) {
        DecodeurOgg d;
        ASSERT_TRUE(d.ouvrir(Fichiers::ressource("sons/musique_" + std::string(m) + ".ogg"))) << m;
        EXPECT_EQ(d.frequence(), Mixeur::FREQUENCE) << m;
        const double secondes = static_cast<double>(d.longueur()) / d.frequence();
        EXPECT_GE(secondes, 30) << m;
        EXPECT_LE(secondes, 60) << m;
        const auto f = FluxAudio::charger_ogg(Fichiers::ressource("sons/musique_" + std::string(m) + ".ogg"));
        ASSERT_TRUE(f);
        EXPECT_LE(crete_dbfs(f->trames()), -5) << m;
        EXPECT_GE(crete_dbfs(f->trames()), -10) << m;
    }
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
