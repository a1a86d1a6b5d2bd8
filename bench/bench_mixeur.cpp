// Mesure du mixeur : 8 voix d'effets et 2 musiques en flux à 48 kHz, décodage au fil de l'eau compris.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "moteur/systeme/fichiers.h"
#include "moteur/audio/flux_audio.h"
#include "moteur/audio/lecteur.h"
#include "moteur/audio/mixeur.h"

namespace {
struct Scene {
    Mixeur mixeur;
    std::vector<Lecteur*> lecteurs;

    // Effets en boucle à des vitesses variées (le pire cas : toutes les voix occupées), deux musiques.
    Scene(bool effets, bool musiques) {
        mixeur.ajouter_bus("Effets");
        mixeur.ajouter_bus("Musique");
        const char* noms[] = {"clic", "erreur", "bonne", "plop", "carte", "livre", "bravo", "fanfare"};
        const double vitesses[] = {1.0, 1.125, 1.25, 1.3333, 1.5, 1.15, 1.3, 2.0};
        for (int i = 0; effets && i < 8; ++i) {
            Lecteur* l = mixeur.creer_lecteur("Effets");
            l->definir_flux(FluxAudio::charger_ogg(Fichiers::ressource(std::string("sons/") + noms[i] + ".ogg")));
            l->definir_vitesse(vitesses[i]);
            l->definir_boucle(true);
            l->jouer();
            lecteurs.push_back(l);
        }
        for (const char* m : {"musique_jardin", "musique_foret"}) {
            if (!musiques) break;
            Lecteur* l = mixeur.creer_lecteur("Musique");
            l->definir_flux(FluxAudio::ouvrir_ogg_continu(Fichiers::ressource(std::string("sons/") + m + ".ogg")));
            l->definir_boucle(true);
            l->definir_volume_db(-6);
            l->jouer();
            lecteurs.push_back(l);
        }
    }

    // Une seconde de son, par blocs du périphérique, alimentée comme à 60 images par seconde.
    void une_seconde(std::vector<float>& sortie) {
        for (int b = 0; b < Mixeur::FREQUENCE / Mixeur::TRAMES_PERIPHERIQUE; ++b) {
            if (b % 2 == 0) mixeur.alimenter();
            mixeur.mixer(sortie.data(), Mixeur::TRAMES_PERIPHERIQUE);
        }
    }
};

void mesurer(benchmark::State& state, bool effets, bool musiques) {
    Scene scene(effets, musiques);
    std::vector<float> sortie(2 * Mixeur::TRAMES_PERIPHERIQUE);
    double secondes = 0;
    for (auto _ : state) {
        const auto debut = std::chrono::steady_clock::now();
        scene.une_seconde(sortie);
        benchmark::DoNotOptimize(sortie.data());
        secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    }
    // Temps de calcul par seconde de son : la part d'un cœur, en pour cent.
    state.counters["pct_coeur"] = 100.0 * secondes / static_cast<double>(state.iterations());
}

void BM_HuitEffetsDeuxMusiques(benchmark::State& state) { mesurer(state, true, true); }
void BM_HuitEffets(benchmark::State& state) { mesurer(state, true, false); }
void BM_DeuxMusiques(benchmark::State& state) { mesurer(state, false, true); }

// Le pic sur la boucle principale quand une piste change : ouvrir le fichier et décoder l'avance.
void BM_DepartDUneMusique(benchmark::State& state) {
    Mixeur mixeur;
    Lecteur* l = mixeur.creer_lecteur();
    const auto f = FluxAudio::ouvrir_ogg_continu(Fichiers::ressource("sons/musique_tour.ogg"));
    for (auto _ : state) {
        l->definir_flux(nullptr);
        l->definir_flux(f);
        l->jouer();
    }
}

// Le premier usage d'un effet : tout le fichier décodé d'un coup.
void BM_ChargementDUnEffet(benchmark::State& state) {
    const std::string chemin = Fichiers::ressource("sons/fanfare.ogg");
    for (auto _ : state) benchmark::DoNotOptimize(FluxAudio::charger_ogg(chemin));
}
}  // namespace

BENCHMARK(BM_HuitEffetsDeuxMusiques)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HuitEffets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeuxMusiques)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DepartDUneMusique)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChargementDUnEffet)->Unit(benchmark::kMillisecond);
