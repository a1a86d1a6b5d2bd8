// Mesure du rendu en syllabes colorées sur des textes typiques du jeu.
#include <benchmark/benchmark.h>

#include <string>

#include "lecture/syllabes.h"

namespace {
const std::string PAGE =
    "« Bon/jour ! » dit Vu/raz. La pe/ti/te chouet/te s'en/vo/le au-des/sus de la fo/rêt. "
    "El/le cher/che son a/mi le re/nard, qui dort sous un grand/ chê/ne. (Il ai/me fai/re "
    "la sies/te l'a/près-mi/di.) Les oi/seaux chan/tent, le vent souf/fle dou/ce/ment "
    "dans les feuil/les. « Ré/veil/le-toi ! » crie Vu/raz. Le re/nard ou/vre un œil… puis "
    "l'au/tre. Il est temps/ de par/tir à l'a/ven/tu/re, vers les mon/ta/gnes du nord/.";
const std::string LIGNE = "Le pe/tit _ dort sur le ta/pis/.";

void mesurer(benchmark::State& state, const std::string& texte) {
    for (auto _ : state) {
        // The result is built and destroyed in each pass, so its allocation and release are part
        // of the time.
        TexteStyle t = Syl::bb(texte);
        benchmark::DoNotOptimize(t.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    // Bytes, not letters: in UTF-8 an é counts for two, and each slash for one.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texte.size()));
}

void BM_bb_page_histoire(benchmark::State& state) { mesurer(state, PAGE); }
BENCHMARK(BM_bb_page_histoire);

void BM_bb_ligne_enigme(benchmark::State& state) { mesurer(state, LIGNE); }
BENCHMARK(BM_bb_ligne_enigme);

void BM_bb_sans_couleurs(benchmark::State& state) {
    // The whole process shares this switch: it is set outside the loop, so it is not timed, and
    // goes back to true so that a benchmark run afterwards is measured with colours.
    Syl::actif = false;
    mesurer(state, PAGE);
    Syl::actif = true;
}
BENCHMARK(BM_bb_sans_couleurs);
}  // namespace
