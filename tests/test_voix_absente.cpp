// Sans données du moteur : un seul avertissement, la voix « absente », tout se tait, rien ne casse,
// et l'option sauvée reste ce qu'elle était.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "aide_donnees.h"
#include "aide_dossier.h"
#include "aide_progression.h"
#include "aide_voix.h"
#include "moteur/audio/mixeur.h"
#include "moteur/systeme/harnais.h"
#include "moteur/systeme/plateforme.h"
#include "voix/voix.h"

namespace {
std::vector<std::string> g_journal;

void noter(void*, int, SDL_LogPriority, const char* message) { g_journal.emplace_back(message); }

// Le moteur est ouvert une fois par processus : les données manquent avant le premier essai.
const DossierTemp& vide() {
    static DossierTemp d;
    return d;
}
const bool g_pret = [] {
    setenv("ESPEAK_DATA_PATH", vide().chemin().c_str(), 1);
    return true;
}();
}  // namespace

TEST(VoixAbsente, UnAvertissementEtToutSeTait) {
    ASSERT_TRUE(g_pret);
    SDL_LogSetOutputFunction(&noter, nullptr);
    Mixeur mixeur;
    {
        Harnais h;
        Voix* voix = h.ajouter(std::make_unique<Voix>(mixeur, Synthese::Mode::Immediat));
        h.avancer();
        EXPECT_FALSE(Voix::disponible());
        EXPECT_EQ(Voix::dire("Bon/jour !"), 0);
        EXPECT_EQ(Voix::dire_mot("Bon/jour !", 0), 0);
        Voix::arreter();
        voix->definir_active(false);
        voix->definir_active(true);
        h.avancer_ms(500);
        EXPECT_FALSE(Voix::parle());
    }
    int absente = 0;
    for (const std::string& m : g_journal) absente += m.find("Voix absente") != std::string::npos;
    EXPECT_EQ(absente, 1);
    SDL_LogSetOutputFunction(nullptr, nullptr);
}

TEST(VoixAbsente, LOptionSauveeResteCeQuElleEtait) {
    VoixHorsHarnais v;
    auto& [hors_harnais, dossier, mixeur, voix] = v;
    PartieSauvee jeu;
    preparer_progression(jeu);
    dossier.ecrire("progression.cfg", R"({"options":{"voix":false}})");
    jeu._lire_sauvegarde();
    jeu._sauver();
    EXPECT_NE(dossier.lire("progression.cfg").find("\"voix\": false"), std::string::npos);
}
