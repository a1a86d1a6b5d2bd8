// Débit du chargement et de la vérification des énigmes sur un gros corpus (environ 10 Mo).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "principal/catalogue.h"

namespace {
// Des blocs de chaque type, comme les écrivent les auteurs ; quelques-uns fautifs, quelques ids répétés.
std::string bloc(int n) {
    const std::string i = std::to_string(n);
    // Multiples of 997 all take the id e0, which yields the repeated ids. They fall on different
    // types: block 0 is a quiz, 997 a paires (997 % 11 = 7) and 1994 a tri (1994 % 11 = 3).
    const std::string id = "id: e" + std::to_string(n % 997 == 0 ? 0 : n) + "\n";
    const std::string commun = id + "tags: son_ou | animaux\nconsigne: Choi/sis la bon/ne ré/pon/se.\n"
                               "indice: É/cou/te bien le son/ « ou » !\n";
    // Types rotate by remainder, ten explicit cases and the default for remainder 10, so each type
    // makes up about one block in eleven.
    switch (n % 11) {
    case 0:
        // The block number is put into the visible text as well as the id, so two quiz blocks
        // never have the same question.
        return "=== quiz\n" + commun + "question: Quel a/ni/mal fait « mi/a/ou » " + i +
               " ?\nbon: le chat/\nfaux: le chien/ | la va/che | le co/chon\n";
    case 1:
        return "=== trou\n" + commun + "phrase: Le chat/ _ sur le ta/pis " + i + ".\nbon: dort/\nfaux: dors/ | dor\n";
    case 2:
        return "=== ordre\n" + commun + "elements: pa | pil | lon | " + i + "\njoindre: oui\n";
    case 3:
        return "=== tri\n" + commun + "panier: a/ni/maux | chat/ | loup/ | la/pin\npanier: fruits/ | pom/me | poi/re | " +
               i + "\n";
    case 4:
        return "=== intrus\n" + commun + "mots: chat/ | chien/ | la/pin\nintrus: ta/ble " + i + "\n";
    case 5:
        return "=== cocher\n" + commun + "bons: loup/ | chou/ | (h)i/bou\nfaux: lu/ne | vé/lo | " + i + "\n";
    case 6:
        return "=== suite\n" + commun + "suite: rond-rouge | carre-bleu | rond-rouge | carre-bleu | ?\n"
               "bon: rond-rouge\nfaux: carre-bleu | triangle-vert | " + i + "\ncolonnes: 3\n";
    case 7:
        return "=== paires\n" + commun + "paire: chat/ | cha/ton\npaire: chien/ | chiot/\npaire: va/che | veau/ " + i +
               "\n";
    case 8:
        return "=== memoire\n" + commun + "paire: rond-rouge | rou/ge\npaire: carre-bleu | bleu/\n"
               "paire: triangle-verre | vert/ " + i + "\n";  // une forme mal écrite
    case 9:
        return "=== lettres\n" + commun + "mot: la/pin\nen_plus: e | u\n";
    default:
        // The value of texte runs onto a second, indented line with no key, so the corpus also
        // contains multi-line values.
        return "=== regle\n" + commun + "titre: Le son/ « ou »\ntexte: Les let/tres o et u en/sem/ble font/ le son/ « ou ».\n"
               "  sui/te du tex/te " + i + "\nexemple: loup/ | chou/ | (h)i/bou\n";
    }
}

struct Corpus {
    std::vector<std::pair<std::string, std::string>> fichiers;  // nom, texte
    // Sum of the text sizes only, names excluded; it is the base for the throughput of the three
    // benchmarks.
    std::size_t octets = 0;
};

const Corpus& corpus() {
    // The lambda runs once, on the first call, and the corpus then stays constant, so the
    // benchmarks all read the same files.
    static const Corpus c = [] {
        Corpus c;
        // Runs on from one file to the next instead of restarting, so the only ids repeated across
        // the corpus are the deliberate e0 ones.
        int n = 0;
        // Each file holds at least 40,000 bytes, so the 10,000,000 are reached after at most 250
        // files.
        for (int f = 0; c.octets < 10'000'000; ++f) {
            std::string texte = "# fichier " + std::to_string(f) + "\nfamille: ortho\n\n";
            while (texte.size() < 40'000) texte += bloc(n++) + "\n";
            // Must be counted before the next line, which moves the text away and leaves its size
            // unspecified.
            c.octets += texte.size();
            c.fichiers.emplace_back("corpus_" + std::to_string(f) + ".txt", std::move(texte));
        }
        return c;
    }();
    return c;
}

void BM_ChargerEtVerifier(benchmark::State& state) {
    const Corpus& c = corpus();
    std::size_t valides = 0, problemes = 0;
    for (auto _ : state) {
        // A new catalogue on each pass, so blocks from the previous load don't pile up and every
        // iteration does the same work.
        auto jeu = std::make_unique<Catalogue>();
        for (const auto& [nom, texte] : c.fichiers) jeu->enigmes.charger_texte(texte, nom);
        // Runs once all files are loaded, so that it sees the whole corpus, including ids repeated
        // from one file to another.
        jeu->_verifier_enigmes();
        // Both sizes are read before the catalogue is released; they describe the last pass and
        // are not accumulated.
        valides = jeu->valides.size();
        problemes = jeu->problemes.size();
        // La libération n'est pas du chargement : on l'écarte de la mesure.
        state.PauseTiming();
        jeu.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.octets));
    state.counters["fichiers"] = static_cast<double>(c.fichiers.size());
    state.counters["blocs_valides"] = static_cast<double>(valides);
    state.counters["problemes"] = static_cast<double>(problemes);
}
BENCHMARK(BM_ChargerEtVerifier)->Unit(benchmark::kMillisecond);

// Le chargement seul.
void BM_ChargerSeulement(benchmark::State& state) {
    const Corpus& c = corpus();
    for (auto _ : state) {
        // A bank on its own, without the catalogue around it: the same loading loop as above,
        // minus the verification.
        auto banque = std::make_unique<Banque>();
        for (const auto& [nom, texte] : c.fichiers) banque->charger_texte(texte, nom);
        state.PauseTiming();
        banque.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.octets));
}
BENCHMARK(BM_ChargerSeulement)->Unit(benchmark::kMillisecond);

// La vérification seule, pour voir la part de chacun.
void BM_VerifierSeulement(benchmark::State& state) {
    const Corpus& c = corpus();
    Catalogue base;
    // Loaded once, outside the loop; the passes then verify the same blocks again and again.
    for (const auto& [nom, texte] : c.fichiers) base.enigmes.charger_texte(texte, nom);
    for (auto _ : state) {
        // Emptied on each pass so that problems from one verification don't add to those of the
        // next. This clearing is inside the measured time.
        base.problemes.clear();
        base._verifier_enigmes();
        benchmark::DoNotOptimize(base.valides.data());
    }
    // No text is read in this loop; the corpus size is used anyway so that the rate can be
    // compared directly with the other two benchmarks.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.octets));
}
BENCHMARK(BM_VerifierSeulement)->Unit(benchmark::kMillisecond);
}  // namespace
