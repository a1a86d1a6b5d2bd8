// Mesure du chargement d'un corpus de contenu d'environ 10 Mo, blocs de toutes les sortes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "contenu/banque.h"

namespace {
// Un corpus qui ressemble aux vrais fichiers : en-tête, commentaires, suites de lignes, accents.
std::string corpus(std::size_t taille) {
    // snprintf uses these strings as formats, with i as the single argument. Nine of them consume
    // it through one %d in the id; the niveau block has none, and the extra argument is then
    // ignored. A literal percent sign added to a template would have to be doubled.
    const char* modeles[] = {
        "=== quiz\nid: quiz_%d\ntags: animaux | sons\nconsigne: Choi/sis le bon mot.\n"
        "question: Quel a/ni/mal fait « miaou » ?\nbon: chat/\nfaux: chien | la/pin\nou/tar(d)e\n"
        "indice: Il ai/me le lait.\n\n",
        "=== trou\nid: trou_%d\nphrase: Le pe/tit _ dort.\nbon: chat/\nfaux: chien/ | loup/\n"
        "regle: Le son [o] peut s'é/cri/re au.\nregle_titre: Le son o\nexemple: au/to | chau/d\n\n",
        "=== ordre\nid: ordre_%d\n# une phrase à remettre dans l'ordre\nelements: le | chat | dort\n"
        "joindre: non\ncolonnes: 3\n\n",
        "=== tri\nid: tri_%d\npanier: mâ/le | coq | tau/reau\npanier: fe/mel/le | pou/le | va/che\n\n",
        "=== suite\nid: suite_%d\nfamille: logique\nsuite: rond-rouge | car/ré-bleu | ? | car/ré-bleu\n"
        "bon: rond-rouge\nfaux: tri/an/gle-vert\n\n",
        "=== paires\nid: paires_%d\npaire: chat | chaton\npaire: chien | chiot\npaire: va/che | veau\n\n",
        "=== memoire\nid: memoire_%d\npaire: 1 | un\npaire: 2 | deux\n\n",
        "=== lettres\nid: lettres_%d\nmot: mai/son\nen_plus: z | k\n\n",
        "=== regle\nid: regle_%d\ntitre: Les fi/na/les muet/tes\ntexte: Cer/tai/nes let/tres ne s'en/ten/dent pas.\n"
        "On les é/crit quand mê/me.\nexemple: pe/ti(t) | gran(d)\n\n",
        "=== niveau\ntitre: La fo/rêt\ntexte: Vu/raz s'en/vo/le.\ntexte: Il ren/con/tre un re/nard.\n"
        "fin: Bra/vo !\ninclure: quiz_1 | trou_2\nenigmes: 4\nalterner: ortho | logique\n\n",
    };
    std::string out = "# Corpus de mesure\nfamille: ortho\ntags: mesure\n\n";
    char tampon[1024];
    // i picks the template and also numbers the id, so ids don't repeat: i = 12 gives template 2
    // and ordre_12. The size is tested before a block is added, so the text ends on a whole block
    // and passes taille by less than one block.
    for (int i = 0; out.size() < taille; ++i) {
        // Anything beyond 1023 characters would be cut off here, losing the blank line that
        // separates a block from the next, so a longer template needs a larger buffer.
        std::snprintf(tampon, sizeof tampon, modeles[i % std::size(modeles)], i);
        out += tampon;
    }
    return out;
}

void BM_charger_corpus(benchmark::State& state) {
    // 10u << 20 is 10 × 1,048,576 = 10,485,760 bytes, built before the loop and so left out of the
    // timing.
    const std::string txt = corpus(10u << 20);
    std::size_t blocs = 0;
    for (auto _ : state) {
        auto b = std::make_unique<Banque>();
        b->charger_texte(txt, "corpus.txt");
        // Overwritten on each pass, not summed: the total is obtained below by multiplying by the
        // number of iterations.
        blocs = b->blocs.size();
        benchmark::DoNotOptimize(b->blocs.back());
        // La banque vit tout le jeu : sa libération ne compte pas dans la mesure.
        state.PauseTiming();
        // Once emptied here, b has nothing left to free when it goes out of scope, which happens
        // after the clock has restarted.
        b.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * txt.size()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * blocs));
    state.counters["blocs"] = static_cast<double>(blocs);
}
BENCHMARK(BM_charger_corpus)->Unit(benchmark::kMillisecond);

// Sans copie de l'en-tête (la banque des mondes).
void BM_charger_corpus_sans_entete(benchmark::State& state) {
    const std::string txt = corpus(10u << 20);
    for (auto _ : state) {
        auto b = std::make_unique<Banque>();
        // Has to be set before charger_texte, since the whole load happens in that call.
        b->copier_entete = false;
        b->charger_texte(txt, "corpus.txt");
        benchmark::DoNotOptimize(b->blocs.back());
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * txt.size()));
}
BENCHMARK(BM_charger_corpus_sans_entete)->Unit(benchmark::kMillisecond);
}  // namespace
