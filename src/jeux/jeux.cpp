// Registre des types et vérification générale : un bloc fautif n'est jamais joué.
#include "jeux/jeux.h"

#include <algorithm>
#include <utility>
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

// Les formes simples des morceaux d'une clé.
std::vector<std::string> simples(const Bloc& b, std::string_view cle) {
    std::vector<std::string> out;
    Banque::pour_chaque_morceau(b, cle, [&](std::string_view m) {
        out.push_back(Jeux::simple(m));
        return true;
    });
    return out;
}

bool contient(const std::vector<std::string>& v, std::string_view s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Retient des textes déjà vus ; les listes des auteurs sont courtes, un parcours suffit.
class DejaVus {
public:
    // Vrai si le texte avait déjà été vu ; il est retenu dans tous les cas.
    bool vu(std::string s) {
        if (_ensemble.empty() && _liste.size() < 32) {
            if (contient(_liste, s)) return true;
            _liste.push_back(std::move(s));
            if (_liste.size() == 32) _ensemble.insert(_liste.begin(), _liste.end());
            return false;
        }
        return !_ensemble.insert(std::move(s)).second;
    }
    bool contient_deja(const std::string& s) const {
        return _ensemble.empty() ? contient(_liste, s) : _ensemble.count(s) > 0;
    }

private:
    std::vector<std::string> _liste;
    std::unordered_set<std::string> _ensemble;  // au-delà de 32 textes
};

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
    std::string message;
    for (const auto& [cle, valeurs] : b.champs.entrees)
        for (const auto& valeur : valeurs) {
            if (valeur.find('-') == std::string::npos) continue;  // pas de tiret, pas de forme
            Banque::pour_chaque_morceau(std::string_view(valeur), [&](std::string_view p) {
                if (!Forme::presque_forme(p)) return true;
                message = "forme mal écrite " + entre_guillemets(p) + " (" + Forme::verifier(p) + ")";
                return false;
            });
            if (!message.empty()) return message;
        }
    return "";
}

std::string colonnes(const Bloc& b) {
    if (!b.champs.contient("colonnes")) return "";
    const std::string_view v = Banque::premiere_valeur(b, "colonnes");
    const auto n = Jeux::entier(v);
    if (n && *n >= 1 && *n <= 8) return "";
    return "« colonnes: " + std::string(v) + " » doit être un nombre de 1 à 8";
}

// Étape 6 : une même pièce dans deux paires rendrait la bonne réponse ambiguë.
std::string paires_en_double(const Bloc& b) {
    const bool paires = b.type == "paires";
    if (!paires && b.type != "memoire") return "";
    const auto* lignes = b.champs.trouver("paire");
    if (!lignes) return "";
    DejaVus cote[2];  // paires : chaque côté à part ; mémoire : tout dans cote[0]
    std::vector<std::string> ligne_simple;
    std::vector<std::string_view> ligne_morceaux;
    for (const auto& ligne : *lignes) {
        ligne_simple.clear();
        ligne_morceaux.clear();
        Banque::pour_chaque_morceau(std::string_view(ligne), [&](std::string_view m) {
            ligne_morceaux.push_back(m);
            ligne_simple.push_back(Jeux::simple(m));
            return true;
        });
        for (std::size_t i = 0; i < ligne_morceaux.size() && (!paires || i < 2); ++i)
            if (cote[paires ? i : 0].contient_deja(ligne_simple[i]))
                return entre_guillemets(ligne_morceaux[i]) +
                       (paires ? " apparaît dans deux paires : on ne saurait pas laquelle est juste"
                               : " apparaît dans plusieurs paires de mémoire");
        // Retenus après coup : le même texte deux fois dans une paire est permis.
        for (std::size_t i = 0; i < ligne_simple.size() && (!paires || i < 2); ++i)
            cote[paires ? i : 0].vu(std::move(ligne_simple[i]));
    }
    return "";
}

std::string suite_deux_inconnues(const Bloc& b) {
    if (b.type != "suite") return "";
    int n = 0;
    Banque::pour_chaque_morceau(b, "suite", [&](std::string_view m) { return m != "?" || ++n < 2; });
    return n > 1 ? "un seul « ? » par suite" : "";
}

// Étape 9 : faux (déjà en formes simples), puis bons, puis mots, chaque liste à part.
std::string doublons(const std::vector<std::string>& faux, const Bloc& b) {
    const auto premier_double = [](const std::vector<std::string>& v) -> std::string {
        DejaVus vus;
        for (const auto& s : v)
            if (vus.vu(s)) return entre_guillemets(s) + " est écrit deux fois";
        return "";
    };
    std::string m = premier_double(faux);
    if (m.empty()) m = premier_double(simples(b, "bons"));
    if (m.empty()) m = premier_double(simples(b, "mots"));
    return m;
}

std::string paniers_en_double(const Bloc& b) {
    DejaVus vus;
    std::string message;
    if (const auto* paniers = b.champs.trouver("panier"))
        for (const auto& ligne : *paniers) {
            bool nom = true;  // le premier morceau est le nom du panier, jamais comparé
            Banque::pour_chaque_morceau(std::string_view(ligne), [&](std::string_view m) {
                if (std::exchange(nom, false)) return true;
                if (!vus.vu(Jeux::simple(m))) return true;
                message = entre_guillemets(m) + " est dans deux paniers";
                return false;
            });
            if (!message.empty()) return message;
        }
    return "";
}
}  // namespace

bool Jeux::existe(std::string_view type) { return std::find(NOMS.begin(), NOMS.end(), type) != NOMS.end(); }

std::string Jeux::simple(std::string_view s) {
    std::string out = Syl::plain(Utf8::rogner(s));
    // Les marques enlevées peuvent découvrir des espaces : « ( chat) ».
    const std::string_view propre = Utf8::rogner(out);
    if (propre.size() != out.size()) out = std::string(propre);
    return out;
}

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
    const std::string bon = simple(Banque::premiere_valeur(b, "bon"));
    const auto faux = simples(b, "faux");
    if (!bon.empty() && contient(faux, bon))
        return "la bonne réponse " + entre_guillemets(bon) + " est aussi dans « faux: »";

    m = doublons(faux, b);
    if (!m.empty()) return m;

    if (b.type == "cocher") {
        Banque::pour_chaque_morceau(b, "bons", [&](std::string_view p) {
            if (!contient(faux, simple(p))) return true;
            m = entre_guillemets(p) + " est à la fois dans « bons: » et « faux: »";
            return false;
        });
        if (!m.empty()) return m;
    }

    if (b.type == "intrus" && contient(simples(b, "mots"), simple(Banque::premiere_valeur(b, "intrus"))))
        return "l'intrus est aussi dans « mots: »";

    if (b.type == "tri") return paniers_en_double(b);
    return "";
}
