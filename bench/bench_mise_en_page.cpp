// Mesures de la mise en page, du toucher et d'une image calme sur un arbre de la taille d'un écran du jeu.
#include <benchmark/benchmark.h>

#include "moteur/arbre/boite.h"
#include "moteur/arbre/grille.h"
#include "moteur/systeme/harnais.h"
#include "moteur/arbre/marges.h"
#include "moteur/arbre/rangee_flux.h"

namespace {
// Un écran chargé : marges, colonne, grille de 24 cartes de 4 enfants, rangée de 20 tuiles.
Controle* construire(Harnais& h) {
    auto* m = h.ajouter(std::make_unique<Marges>(40, 30, 40, 30));
    m->definir_plein_parent(true);
    auto* v = m->ajouter(std::make_unique<BoiteVerticale>(26));
    v->definir_alignement(Alignement::Centre);
    auto* g = v->ajouter(std::make_unique<Grille>(6, 14, 12));
    g->definir_dim_h(Remplissage::Centre);
    Controle* feuille = nullptr;
    for (int i = 0; i < 24; ++i) {
        auto* carte = g->ajouter(std::make_unique<Marges>(22, 16, 22, 16));
        carte->definir_filtre_souris(FiltreSouris::Arreter);
        auto* dedans = carte->ajouter(std::make_unique<BoiteVerticale>(4));
        for (int k = 0; k < 4; ++k) {
            auto c = std::make_unique<Controle>();
            c->definir_taille_min(Vec2(120, 20));
            feuille = dedans->ajouter(std::move(c));
        }
    }
    auto* r = v->ajouter(std::make_unique<RangeeFlux>(26, 26));
    for (int i = 0; i < 20; ++i) {
        auto t = std::make_unique<Controle>();
        t->definir_taille_min(Vec2(110, 90));
        t->definir_filtre_souris(FiltreSouris::Arreter);
        r->ajouter(std::move(t));
    }
    return feuille;
}
}  // namespace

static void BM_MiseEnPageApresUnChangement(benchmark::State& s) {
    Harnais h(320, 180);
    Controle* feuille = construire(h);
    h.avancer();
    float hauteur = 20;
    for (auto _ : s) {
        hauteur = hauteur == 20 ? 24 : 20;
        feuille->definir_taille_min(Vec2(120, hauteur));
        h.app().mettre_en_page();
    }
}
BENCHMARK(BM_MiseEnPageApresUnChangement);

static void BM_ControlesSousLePointeur(benchmark::State& s) {
    Harnais h(320, 180);
    construire(h);
    h.avancer();
    float x = 0;
    for (auto _ : s) {
        x = x > 1200 ? 0 : x + 37;
        benchmark::DoNotOptimize(h.app().entrees().sous(Vec2(x, 400)));
    }
}
BENCHMARK(BM_ControlesSousLePointeur);

static void BM_ImageCalmeSansDessin(benchmark::State& s) {
    Harnais h(320, 180);
    construire(h);
    h.avancer();
    h.deplacer(Vec2(600, 300));
    h.app().definir_rendu(nullptr);  // la mise à jour, la mise en page et le survol seuls
    for (auto _ : s) h.avancer();
}
BENCHMARK(BM_ImageCalmeSansDessin);
