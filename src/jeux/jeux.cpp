// Registre des types et vérification générale : un bloc fautif n'est jamais joué.
#include "jeux/jeux.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "forme.h"
#include "jeux/cocher.h"
#include "jeux/intrus.h"
#include "jeux/lettres.h"
#include "jeux/memoire.h"
#include "jeux/ordre.h"
#include "jeux/paires.h"
#include "jeux/quiz.h"
#include "jeux/regle.h"
#include "jeux/suite.h"
#include "jeux/tri.h"
#include "jeux/trou.h"
#include "moteur/utf8.h"
#include "syllabes.h"

const std::array<std::string_view, 11> Jeux::NOMS = {
    "quiz", "trou", "ordre", "tri", "intrus", "cocher", "suite", "paires", "memoire", "lettres", "regle"};

const std::array<std::string_view, 1> Jeux::PAS_AU_HASARD = {"regle"};

namespace {
using Verif = std::string (*)(const Bloc&);

// La vérification propre de chaque type, dans l'ordre de NOMS.
constexpr std::array<Verif, 11> VERIFS = {&Quiz::verifier,   &Trou::verifier,   &Ordre::verifier,
                                          &Tri::verifier,    &Intrus::verifier, &Cocher::verifier,
                                          &Suite::verifier,  &Paires::verifier, &Memoire::verifier,
                                          &Lettres::verifier, &Regle::verifier};

std::string entre_guillemets(std::string_view s) { return "« " + std::string(s) + " »"; }


std::vector<std::string> simples(const std::vector<std::string>& morceaux) {
    std::vector<std::string> out;
    out.reserve(morceaux.size());
    for (const auto& m : morceaux) out.push_back(Jeux::simple(m));
    return out;
}

bool contient(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

std::string types_possibles() {
    std::string out;
    for (auto n : Jeux::NOMS) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

// Étape 4 : un jeton de forme mal écrit, sous n'importe quelle clé.
std::string formes_mal_ecrites(const Bloc& b) {
    for (const auto& [cle, valeurs] : b.champs.entrees)
        for (const auto& valeur : valeurs)
            for (const auto& p : Banque::decouper(valeur))
                if (Forme::presque_forme(p))
                    return "forme mal écrite " + entre_guillemets(p) + " (" + Forme::verifier(p) + ")";
    return "";
}

std::string colonnes(const Bloc& b) {
    if (!b.champs.contient("colonnes")) return "";
    const std::string v = Banque::val(b, "colonnes");
    const auto n = Jeux::entier(v);
    if (n && *n >= 1 && *n <= 8) return "";
    return "« colonnes: " + v + " » doit être un nombre de 1 à 8";
}

// Étape 6 : une même pièce dans deux paires rendrait la bonne réponse ambiguë.
std::string paires_en_double(const Bloc& b) {
    if (b.type == "paires") {
        std::unordered_set<std::string> cote[2];
        for (const auto& ligne : Banque::vals(b, "paire")) {
            const auto p = Banque::decouper(ligne);
            for (std::size_t i = 0; i < p.size() && i < 2; ++i)
                if (cote[i].count(Jeux::simple(p[i])))
                    return entre_guillemets(p[i]) +
                           " apparaît dans deux paires : on ne saurait pas laquelle est juste";
            for (std::size_t i = 0; i < p.size() && i < 2; ++i) cote[i].insert(Jeux::simple(p[i]));
        }
    } else if (b.type == "memoire") {
        std::unordered_set<std::string> vus;
        for (const auto& ligne : Banque::vals(b, "paire")) {
            const auto p = Banque::decouper(ligne);
            for (const auto& m : p)
                if (vus.count(Jeux::simple(m)))
                    return entre_guillemets(m) + " apparaît dans plusieurs paires de mémoire";
            for (const auto& m : p) vus.insert(Jeux::simple(m));
        }
    }
    return "";
}

std::string suite_deux_inconnues(const Bloc& b) {
    if (b.type != "suite") return "";
    const auto p = Banque::liste(b, "suite");
    return std::count(p.begin(), p.end(), "?") > 1 ? "un seul « ? » par suite" : "";
}

std::string doublons(const Bloc& b) {
    for (const char* cle : {"faux", "bons", "mots"}) {
        std::unordered_set<std::string> vus;
        for (auto& s : simples(Banque::liste(b, cle)))
            if (!vus.insert(s).second) return entre_guillemets(s) + " est écrit deux fois";
    }
    return "";
}

std::string paniers_en_double(const Bloc& b) {
    std::unordered_set<std::string> vus;
    for (const auto& ligne : Banque::vals(b, "panier")) {
        const auto p = Banque::decouper(ligne);
        for (std::size_t i = 1; i < p.size(); ++i)
            if (!vus.insert(Jeux::simple(p[i])).second) return entre_guillemets(p[i]) + " est dans deux paniers";
    }
    return "";
}
}  // namespace

bool Jeux::existe(std::string_view type) { return std::find(NOMS.begin(), NOMS.end(), type) != NOMS.end(); }

std::string Jeux::simple(std::string_view s) { return std::string(Utf8::rogner(Syl::plain(s))); }

std::optional<long long> Jeux::entier(std::string_view s) {
    bool negatif = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negatif = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    constexpr long long PLAFOND = 1'000'000'000'000LL;
    long long n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = std::min(PLAFOND, n * 10 + (c - '0'));
    }
    return negatif ? -n : n;
}

std::string Jeux::verifier(const Bloc& b) {
    const auto it = std::find(NOMS.begin(), NOMS.end(), b.type);
    if (it == NOMS.end())
        return "type inconnu " + entre_guillemets(b.type) + " (types possibles : " + types_possibles() + ")";
    if (b.famille != "logique" && b.famille != "ortho")
        return "famille " + entre_guillemets(b.famille) + " inconnue (logique ou ortho)";

    std::string m = VERIFS[static_cast<std::size_t>(it - NOMS.begin())](b);
    if (m.empty()) m = formes_mal_ecrites(b);
    if (m.empty()) m = colonnes(b);
    if (m.empty()) m = paires_en_double(b);
    if (m.empty()) m = suite_deux_inconnues(b);
    if (!m.empty()) return m;

    // Étape 8 : la bonne réponse ne peut pas être aussi une mauvaise.
    const std::string bon = simple(Banque::val(b, "bon"));
    const auto faux = simples(Banque::liste(b, "faux"));
    if (!bon.empty() && contient(faux, bon))
        return "la bonne réponse " + entre_guillemets(bon) + " est aussi dans « faux: »";

    m = doublons(b);
    if (!m.empty()) return m;

    if (b.type == "cocher")
        for (const auto& p : Banque::liste(b, "bons"))
            if (contient(faux, simple(p)))
                return entre_guillemets(p) + " est à la fois dans « bons: » et « faux: »";

    if (b.type == "intrus" && contient(simples(Banque::liste(b, "mots")), simple(Banque::val(b, "intrus"))))
        return "l'intrus est aussi dans « mots: »";

    if (b.type == "tri") return paniers_en_double(b);
    return "";
}
