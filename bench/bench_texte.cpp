// Mesures du texte : une légende mesurée (avec ou sans caractère de la face de secours), un paragraphe disposé.
#include <benchmark/benchmark.h>

#include <cmath>

#include "moteur/controles/etiquette.h"
#include "moteur/dessin/disposition_texte.h"
#include "moteur/dessin/polices.h"
#include "presentation/ui.h"

// Les faces du jeu, données au moteur comme au démarrage : sans elles, les étiquettes n'en ont aucune.
[[maybe_unused]] static const bool MOTEUR_REGLE = (UI::regler_moteur(), true);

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

// Un mot sans espace de 1 000, 10 000 et 100 000 lettres dans une étiquette de 400 pixels : le mot est
// coupé entre deux caractères à chaque ligne. Le temps doit croître comme le nombre de lettres (un titre
// de 16 000 lettres figeait le jeu quand chaque ligne remesurait tout le reste).
static void BM_UnLongMotDansUneEtiquette(benchmark::State& s) {
    std::string mot;
    for (int i = 0; i < s.range(0); ++i) mot += static_cast<char>('a' + i % 26);
    float hauteur = 0;
    for (auto _ : s) {
        Etiquette e(mot, OptionsEtiquette{.taille = 36, .retour_auto = true});
        hauteur = e.hauteur_pour_largeur(400);
        benchmark::DoNotOptimize(hauteur);
    }
    s.counters["lignes"] = std::round(hauteur / static_cast<float>(Polices::metriques(UI::POLICE_REGULIERE, 36).interligne));
    s.SetComplexityN(s.range(0));
}
BENCHMARK(BM_UnLongMotDansUneEtiquette)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
