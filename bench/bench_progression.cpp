// Mesures du fichier de progression : écrire le texte, le relire, une sauvegarde complète sur disque.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "aide_progression.h"

namespace {
// Une partie bien avancée : 20 mondes de 10 niveaux, 300 énigmes à revoir, 40 règles vues.
PartieSauvee& partie() {
    // Built on the first call and kept until the process ends, so the three benchmarks share one
    // game and none of them builds it again.
    static PartieSauvee* j = [] {
        auto* p = new PartieSauvee;
        std::string contenu;
        for (int i = 0; i < 300; ++i)
            contenu += "=== quiz\nid: q" + std::to_string(i) + "\nbon: chat\nfaux: chien\n";
        for (int i = 0; i < 40; ++i) contenu += "=== regle\nid: r" + std::to_string(i) + "\ntitre: Règle\n";
        p->catalogue.enigmes.charger_texte(contenu, "e.txt");
        p->catalogue._verifier_enigmes();
        // The names run from 0_monde.txt to 19_monde.txt, and the worlds are in place before the
        // next loop asks _cle for a key by world index.
        for (int m = 0; m < 20; ++m) p->catalogue.mondes.emplace_back().fichier = std::to_string(m).append("_monde.txt");
        // Stars stay between 1 and 3: world 4, level 7 gives 1 + 11 % 3 = 3.
        for (int m = 0; m < 20; ++m)
            for (int n = 0; n < 10; ++n) p->progression.etoiles[p->_cle(m, n)] = 1 + (m + n) % 3;
        // The ids q0 to q299 match the riddles loaded above; even ones get 1, odd ones 2.
        for (int i = 0; i < 300; ++i) p->progression.a_revoir[std::string("q").append(std::to_string(i))] = 1 + i % 2;
        for (int i = 0; i < 40; ++i) p->progression.regles_vues[std::string("r").append(std::to_string(i))] = true;
        p->progression.seances = 123;
        return p;
    }();
    return *j;
}

void BM_TexteSauvegarde(benchmark::State& etat) {
    std::size_t octets = 0;
    for (auto _ : etat) {
        const std::string texte = partie()._texte_sauvegarde();
        octets += texte.size();
        benchmark::DoNotOptimize(texte.data());
    }
    etat.SetBytesProcessed(static_cast<std::int64_t>(octets));
}
BENCHMARK(BM_TexteSauvegarde);

void BM_LectureSauvegarde(benchmark::State& etat) {
    // Prepared before the loop, so that writing the text does not count in the time of reading it.
    const std::string texte = partie()._texte_sauvegarde();
    for (auto _ : etat) benchmark::DoNotOptimize(partie()._lire_texte_sauvegarde(texte));
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * texte.size()));
}
BENCHMARK(BM_LectureSauvegarde);

// Avec les deux fsync : ce que coûte chaque changement noté pendant le jeu.
void BM_SauvegardeSurDisque(benchmark::State& etat) {
    // The library may call this function several times to settle the iteration count; each call
    // recreates the folder that the previous one removed.
    const auto dossier = std::filesystem::temp_directory_path() / "tirlivane_bench_progression";
    std::filesystem::create_directories(dossier);
    setenv("TIRLIVANE_DONNEES", dossier.c_str(), 1);
    for (auto _ : etat) partie()._sauver();
    std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_SauvegardeSurDisque)->Unit(benchmark::kMillisecond);
}  // namespace
