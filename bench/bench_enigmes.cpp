// Ce que coûte une énigme neuve : sa création, sa première mise en page, sa première image dessinée,
// et l'image où tous ses textes se trament, pour la plus grande énigme livrée de chaque type, au
// rendu logiciel. Au-delà de 10 ms, une énigme neuve ferait sauter une image.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "jeux/jeu_base.h"
#include "jeux/jeux.h"
#include "moteur/arbre/ajusteur.h"
#include "moteur/dessin/polices.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/harnais.h"
#include "moteur/systeme/hasard.h"
#include "presentation/ui.h"

namespace {
const Banque& contenu() {
    static const Banque b = [] {
        Banque lue;
        lue.charger_dossier(Fichiers::racine_ressources() + "/enigmes");
        return lue;
    }();
    return b;
}

// La plus grande énigme valide du type : le plus de morceaux de valeurs.
const Bloc* plus_grande(const std::string& type) {
    const Bloc* grande = nullptr;
    std::size_t taille = 0;
    for (const Bloc& b : contenu().blocs) {
        if (b.type != type || !Jeux::verifier(b).empty()) continue;
        std::size_t n = 0;
        for (const auto& [cle, vals] : b.champs.entrees)
            for (const auto& v : vals) n += Banque::nombre_morceaux(v);
        if (n > taille) grande = &b, taille = n;
    }
    return grande;
}

void BM_EnigmeNeuve(benchmark::State& etat, const std::string& type) {
    const Bloc* b = plus_grande(type);
    if (!b) {
        etat.SkipWithError("aucune énigme de ce type");
        return;
    }
    UI::regler_moteur();
    Harnais h(1280, 720);
    Hasard::graine(1);
    auto* place = h.racine().creer<Controle>();
    place->definir_rect(Rect(48, 146, 1184, 490));
    for (auto _ : etat) {
        // Les textes tramés d'une énigme nouvelle ne sont pas encore en cache : on le vide à
        // chaque tour pour mesurer le premier dessin tel que l'enfant le voit.
        etat.PauseTiming();
        while (place->nb_enfants() > 0) place->retirer(place->enfant(0));
        Polices::vider_trames();
        etat.ResumeTiming();
        auto* ajusteur = place->creer<Ajusteur>();
        ajusteur->definir_plein_parent(true);
        const std::uint64_t tramages = Polices::nb_tramages();
        ajusteur->ajouter(Jeux::creer(*b));
        h.avancer();  // mise en page et première image dessinée
        // Les tuiles apparaissent en fondu : leurs textes se trament à la première image où elles
        // se montrent. On compte alors aussi cette image-là, tous les textes tramés d'un coup.
        if (Polices::nb_tramages() == tramages) {
            etat.PauseTiming();
            h.avancer(60);
            Polices::vider_trames();
            etat.ResumeTiming();
            h.avancer();
        }
    }
    etat.SetLabel(b->source);
}

const bool inscrits = [] {
    for (std::string_view t : Jeux::NOMS)
        benchmark::RegisterBenchmark(("BM_EnigmeNeuve/" + std::string(t)).c_str(), BM_EnigmeNeuve, std::string(t))
            ->Unit(benchmark::kMillisecond);
    return true;
}();
}  // namespace
