// Mesures du texte : une légende mesurée (avec ou sans caractère de la face de secours), un paragraphe disposé.
#include <benchmark/benchmark.h>

#include "moteur/dessin/disposition_texte.h"
#include "moteur/dessin/polices.h"
#include "presentation/ui.h"

static void BM_MesurerUneLegende(benchmark::State& s) {
    const char* legende = s.range(0) ? "Jouer  ▶" : "Jouer";
    for (auto _ : s) benchmark::DoNotOptimize(Polices::largeur(UI::POLICE_GRASSE, 34, legende));
}
BENCHMARK(BM_MesurerUneLegende)->Arg(0)->Arg(1);

// Le texte d'une fiche de règle, coupé à la largeur d'une carte : ce que coûte une mise en page d'étiquette.
static void BM_DisposerUnParagraphe(benchmark::State& s) {
    const TexteStyle t{{"Dans beaucoup de mots, on entend [o] et on écrit «\u00A0au\u00A0» ou «\u00A0eau\u00A0». "
                        "Quand il y en a plusieurs, on ajoute un «\u00A0s\u00A0» qu'on n'entend pas\u00A0!",
                        Couleur::rgb(0x2b2a33)}};
    ParametresTexte p;
    p.taille = 30;
    p.largeur = 904;
    p.retour_auto = true;
    for (auto _ : s) benchmark::DoNotOptimize(disposer_texte(t, p));
}
BENCHMARK(BM_DisposerUnParagraphe);
