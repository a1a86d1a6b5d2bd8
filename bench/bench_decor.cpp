// Bancs du fond et des effets : construction d'une scène, coût des particules par image.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "aide_bancs.h"
#include "presentation/decor.h"
#include "presentation/fx.h"
#include "moteur/arbre/calque.h"
#include "moteur/systeme/harnais.h"
#include "moteur/systeme/hasard.h"
#include "moteur/dessin/rendu.h"

namespace {
// Le fond seul : la copie de la texture agrandie, rien d'autre.
class FondSeul : public Controle {
public:
    explicit FondSeul(const Decor& d) : _d(d) { definir_plein_parent(true); }

protected:
    void _dessiner(Rendu& r) override {
        r.texture(*_d.texture(), Rect(0, 0, 4.0f * _d.largeur_art(), 4.0f * _d.hauteur_art()));
    }

private:
    const Decor& _d;
};

void BM_ConstruireFond(benchmark::State& etat, const char* type, const char* theme) {
    ImageRGBA image;
    std::vector<ParticuleDecor> parts;
    for (auto _ : etat) {
        Decor::peindre(type, theme, true, 320, 180, image, parts);
        benchmark::DoNotOptimize(image.donnees());
    }
}
BENCHMARK_CAPTURE(BM_ConstruireFond, foret, "foret", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConstruireFond, halloween, "", "halloween")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConstruireFond, bibliotheque, "bibliotheque", "")->Unit(benchmark::kMillisecond);

// Une image du harnais avec seulement la copie du fond : la référence.
void BM_ImageFondSeul(benchmark::State& etat, const char* type, const char* theme) {
    Harnais h;
    Decor d;  // hors de l'arbre : seule sa texture sert
    d.theme_visuel = theme;
    d.definir_taille(Vec2(Application::LARGEUR_LOGIQUE, Application::HAUTEUR_LOGIQUE));
    d.definir(type);
    h.ajouter(std::make_unique<FondSeul>(d));
    h.avancer(2);
    for (auto _ : etat) h.avancer(1);
}

// La même image avec les particules du fond et 200 particules d'effets vivantes.
void BM_ImageFondEtEffets(benchmark::State& etat, const char* type, const char* theme) {
    Hasard::graine(1);
    Harnais h;
    auto decor = std::make_unique<Decor>();
    decor->theme_visuel = theme;
    Decor* d = h.ajouter(std::move(decor));
    h.avancer(1);
    d->definir(type);
    Fx* fx = h.ajouter(std::make_unique<Fx>());
    h.avancer(2);
    for (auto _ : etat) {
        bancs::garder_vivantes(*fx);
        h.avancer(1);
    }
    etat.counters["particules_fx"] = static_cast<double>(fx->parts.size());
    etat.counters["particules_fond"] = static_cast<double>(d->particules().size());
}
// Le dessin seul, dans un rendu logiciel pareil à celui du harnais : la copie de la texture agrandie,
// puis la même copie avec les particules du fond et 200 particules d'effets.
struct Toile {
    Harnais h;  // SDL prêt, comme dans les tests
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    Rendu rendu{sdl};
    ~Toile() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

void BM_DessinCopieSeule(benchmark::State& etat, const char* type, const char* theme) {
    Toile t;
    Decor d;
    d.theme_visuel = theme;
    d.definir_taille(Vec2(1280, 720));
    d.definir(type);
    const Rect r(0, 0, 4.0f * d.largeur_art(), 4.0f * d.hauteur_art());
    for (auto _ : etat) t.rendu.texture(*d.texture(), r);
}

// Les particules du fond et des effets, mise à jour comprise, avec ou sans la copie de l'image.
void dessiner_scene(benchmark::State& etat, const char* type, const char* theme, bool avec_image) {
    Hasard::graine(1);
    Toile t;
    Decor d;
    d.theme_visuel = theme;
    d.definir_taille(Vec2(1280, 720));
    d.definir(type);
    Fx fx;
    fx.definir_taille(Vec2(1280, 720));
    for (auto _ : etat) {
        bancs::garder_vivantes(fx);
        d.avancer_arbre(1.0 / 60);
        fx.avancer_arbre(1.0 / 60);
        if (avec_image) d.dessiner_arbre(t.rendu);
        else d.dessiner_particules(t.rendu);
        fx.dessiner_arbre(t.rendu);
    }
    etat.counters["particules_fx"] = static_cast<double>(fx.parts.size());
    etat.counters["particules_fond"] = static_cast<double>(d.particules().size());
}

// Sans la copie de l'image : ce que coûtent les particules du fond et des effets.
void BM_DessinParticulesSeules(benchmark::State& etat, const char* type, const char* theme) {
    dessiner_scene(etat, type, theme, false);
}
BENCHMARK_CAPTURE(BM_DessinParticulesSeules, foret, "foret", "")->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_DessinParticulesSeules, halloween, "", "halloween")->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DessinFondEtEffets(benchmark::State& etat, const char* type, const char* theme) {
    dessiner_scene(etat, type, theme, true);
}
BENCHMARK_CAPTURE(BM_DessinCopieSeule, foret, "foret", "")->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_DessinFondEtEffets, foret, "foret", "")->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_DessinCopieSeule, halloween, "", "halloween")->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_DessinFondEtEffets, halloween, "", "halloween")->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_CAPTURE(BM_ImageFondSeul, foret, "foret", "")->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ImageFondEtEffets, foret, "foret", "")->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ImageFondSeul, halloween, "", "halloween")->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ImageFondEtEffets, halloween, "", "halloween")->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
}  // namespace
