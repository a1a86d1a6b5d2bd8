// Registre des types et vérification générale : un bloc fautif n'est jamais joué.
// La vérification passe sur chaque bloc au démarrage : elle compare les formes simples
// sans les construire et ne copie rien tant que le bloc est bon.
#include "jeux/jeux.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "contenu/forme.h"
#include "jeux/jeu_base.h"
#include "jeux/suite.h"
#include "moteur/systeme/utf8.h"
#include "lecture/syllabes.h"

namespace {
using Valeurs = std::vector<std::string>;

// Ce que chaque ligne de la table a reçu de son type.
struct Inscription {
    Jeux::Verification verifier = nullptr;
    Jeux::Fabrique fabriquer = nullptr;
};
// Remplies par les initialiseurs des fichiers des types, avant que le jeu ne démarre : d'où des
// variables locales, prêtes au premier appel quel que soit l'ordre des fichiers.
std::array<Inscription, TypesEnigmes::NOMBRE>& inscriptions() {
    static std::array<Inscription, TypesEnigmes::NOMBRE> t{};
    return t;
}
std::vector<std::string>& inscriptions_refusees() {
    static std::vector<std::string> r;
    return r;
}

// Les rangs des types que la vérification générale distingue : on compare des rangs plutôt que
// des textes, une fois le type trouvé.
constexpr std::size_t TRI = TypesEnigmes::rang("tri");
constexpr std::size_t INTRUS = TypesEnigmes::rang("intrus");
constexpr std::size_t COCHER = TypesEnigmes::rang("cocher");
constexpr std::size_t SUITE = TypesEnigmes::rang("suite");
constexpr std::size_t PAIRES = TypesEnigmes::rang("paires");
constexpr std::size_t MEMOIRE = TypesEnigmes::rang("memoire");

bool est_marque(char c) { return c == '/' || c == '(' || c == ')'; }
// Dans la forme simple, le « ~ » d'une liaison est une espace.
char en_simple(char c) { return c == Syl::LIAISON ? ' ' : c; }
bool est_blanc_simple(char c) { return Utf8::est_espace(static_cast<unsigned char>(en_simple(c))); }

// Les valeurs des clés que lit la vérification générale, trouvées en un seul passage sur le bloc.
struct Cles {
    const Valeurs* bon = nullptr;
    const Valeurs* faux = nullptr;
    const Valeurs* bons = nullptr;
    const Valeurs* mots = nullptr;
    const Valeurs* intrus = nullptr;
    const Valeurs* colonnes = nullptr;
    const Valeurs* paire = nullptr;
    const Valeurs* suite = nullptr;
    const Valeurs* panier = nullptr;

    explicit Cles(const Bloc& b) {
        for (const auto& [cle, v] : b.champs.entrees)
            if (const Valeurs** cible = place(cle)) *cible = &v;
    }

private:
    // Comparaisons de longueur fixe : le compilateur les fait sans appeler memcmp.
    template <std::size_t N>
    static bool est(const std::string& cle, const char (&nom)[N]) {
        return std::memcmp(cle.data(), nom, N - 1) == 0;
    }
    const Valeurs** place(const std::string& cle) {
        switch (cle.size()) {
        case 3: return est(cle, "bon") ? &bon : nullptr;
        case 4: return est(cle, "faux") ? &faux : est(cle, "bons") ? &bons : est(cle, "mots") ? &mots : nullptr;
        case 5: return est(cle, "paire") ? &paire : est(cle, "suite") ? &suite : nullptr;
        case 6: return est(cle, "intrus") ? &intrus : est(cle, "panier") ? &panier : nullptr;
        case 8: return est(cle, "colonnes") ? &colonnes : nullptr;
        default: return nullptr;
        }
    }
};

std::string_view premiere(const Valeurs* v) { return v && !v->empty() ? std::string_view(v->front()) : ""; }

// Une liste de vues qui garde ses 16 premiers éléments sur place : les listes des auteurs
// sont courtes, et la vérification ne fait alors aucune allocation.
class Vues {
public:
    void push_back(std::string_view v) {
        if (_n < N) {
            _local[_n] = v;
        } else {
            if (_n == N) _reste.assign(_local.begin(), _local.end());
            _reste.push_back(v);
        }
        ++_n;
    }
    std::size_t size() const { return _n; }
    const std::string_view* begin() const { return _n <= N ? _local.data() : _reste.data(); }
    const std::string_view* end() const { return begin() + _n; }
    std::string_view operator[](std::size_t i) const { return begin()[i]; }

private:
    static constexpr std::size_t N = 16;
    std::array<std::string_view, N> _local;
    std::size_t _n = 0;
    std::vector<std::string_view> _reste;
};

// Les morceaux des valeurs, vus sans copie, dans l'ordre.
void ajouter_morceaux(std::string_view valeur, Vues& out) {
    Banque::pour_chaque_morceau(valeur, [&](std::string_view m) {
        out.push_back(m);
        return true;
    });
}

Vues morceaux_de(std::string_view valeur) {
    Vues out;
    ajouter_morceaux(valeur, out);
    return out;
}

Vues morceaux(const Valeurs* v) {
    Vues out;
    if (v)
        for (const auto& valeur : *v) ajouter_morceaux(valeur, out);
    return out;
}

// Des morceaux déjà rencontrés, retrouvés par leur forme simple. Les listes des auteurs sont
// courtes : on compare un à un, et une table ne sert qu'au-delà de quelques dizaines.
class DejaVus {
public:
    bool contient(std::string_view m) const {
        if (!_table.empty()) return _table.count(Jeux::simple(m)) > 0;
        return std::any_of(_vus.begin(), _vus.end(), [&](std::string_view v) { return Jeux::memes_simples(v, m); });
    }
    void retenir(std::string_view m) {
        if (_table.empty() && _vus.size() < 48) {
            _vus.push_back(m);
            return;
        }
        if (_table.empty())
            for (auto v : _vus) _table.insert(Jeux::simple(v));
        _table.insert(Jeux::simple(m));
    }
    // Vrai si déjà rencontré ; retenu dans tous les cas.
    bool vu(std::string_view m) {
        const bool deja = contient(m);
        if (!deja) retenir(m);
        return deja;
    }

private:
    Vues _vus;
    std::unordered_set<std::string> _table;
};

std::string types_possibles() {
    std::string out;
    for (auto n : Jeux::NOMS) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

// Un jeton de forme mal écrit, sous n'importe quelle clé. Le même passage note si une valeur a un
// « ~ » de liaison, vérifié à la fin seulement : la plupart des blocs n'en ont pas.
std::string formes_mal_ecrites(const Bloc& b, bool& liaisons) {
    std::string message;
    for (const auto& [cle, valeurs] : b.champs.entrees)
        for (const auto& valeur : valeurs) {
            if (!liaisons && valeur.find(Syl::LIAISON) != std::string::npos) liaisons = true;
            if (valeur.find('-') == std::string::npos) continue;  // pas de tiret, pas de forme
            Banque::pour_chaque_morceau(std::string_view(valeur), [&](std::string_view p) {
                if (!Forme::presque_forme(p)) return true;
                message = "forme mal écrite " + Jeux::guillemets(p) + " (" + Forme::verifier(p) + ")";
                return false;
            });
            if (!message.empty()) return message;
        }
    return "";
}

// Un « ~ » qui ne joint pas deux mots, sous n'importe quelle clé.
std::string liaisons_mal_placees(const Bloc& b) {
    for (const auto& [cle, valeurs] : b.champs.entrees)
        for (const auto& valeur : valeurs)
            if (std::string m = Syl::verifier_liaisons(valeur); !m.empty()) return m;
    return "";
}

std::string colonnes(const Cles& c) {
    if (!c.colonnes) return "";
    const std::string_view v = premiere(c.colonnes);
    const auto n = Jeux::entier(v);
    if (n && *n >= 1 && *n <= 8) return "";
    return "« colonnes: " + std::string(v) + " » doit être un nombre de 1 à 8";
}

// Une même pièce dans deux paires rendrait la bonne réponse ambiguë.
std::string paires_en_double(std::size_t type, const Cles& c) {
    const bool paires = type == PAIRES;
    if ((!paires && type != MEMOIRE) || !c.paire) return "";
    DejaVus cote[2];  // paires : chaque côté à part ; mémoire : tout dans cote[0]
    for (const auto& ligne : *c.paire) {
        const auto p = morceaux_de(ligne);
        const std::size_t n = paires ? std::min<std::size_t>(p.size(), 2) : p.size();
        for (std::size_t i = 0; i < n; ++i)
            if (cote[paires ? i : 0].contient(p[i]))
                return Jeux::guillemets(p[i]) + (paires ? " apparaît dans deux paires : on ne saurait pas laquelle est juste"
                                                        : " apparaît dans plusieurs paires de mémoire");
        // Retenus après coup : le même texte deux fois dans une paire est permis.
        for (std::size_t i = 0; i < n; ++i) cote[paires ? i : 0].retenir(p[i]);
    }
    return "";
}

std::string suite_deux_inconnues(std::size_t type, const Cles& c) {
    if (type != SUITE) return "";
    const auto p = morceaux(c.suite);
    // Comme le jeu les lit : un « ? » entouré d'espaces insécables est un trou aussi.
    return std::count_if(p.begin(), p.end(), &Suite::est_inconnue) > 1 ? "un seul « ? » par suite" : "";
}

// Les doublons : faux, puis bons, puis mots, chaque liste à part.
std::string doublons(const Vues& faux, const Cles& c) {
    const auto premier_double = [](const Vues& liste) -> std::string {
        // Une liste courte se compare deux à deux, sans rien retenir.
        if (liste.size() <= 48) {
            for (std::size_t j = 1; j < liste.size(); ++j)
                for (std::size_t i = 0; i < j; ++i)
                    if (Jeux::memes_simples(liste[i], liste[j]))
                        return Jeux::guillemets(Jeux::simple(liste[j])) + " est écrit deux fois";
            return "";
        }
        DejaVus vus;
        for (auto m : liste)
            if (vus.vu(m)) return Jeux::guillemets(Jeux::simple(m)) + " est écrit deux fois";
        return "";
    };
    std::string m = premier_double(faux);
    if (m.empty() && c.bons) m = premier_double(morceaux(c.bons));
    if (m.empty() && c.mots) m = premier_double(morceaux(c.mots));
    return m;
}

bool parmi(const Vues& liste, std::string_view m) {
    return std::any_of(liste.begin(), liste.end(), [&](std::string_view v) { return Jeux::memes_simples(v, m); });
}

std::string paniers_en_double(const Cles& c) {
    if (!c.panier) return "";
    DejaVus vus;
    for (const auto& ligne : *c.panier) {
        const auto p = morceaux_de(ligne);
        for (std::size_t i = 1; i < p.size(); ++i)  // p[0] est le nom du panier, jamais comparé
            if (vus.vu(p[i])) return Jeux::guillemets(p[i]) + " est dans deux paniers";
    }
    return "";
}
}  // namespace

bool Jeux::_inscrire(std::string_view nom, Verification v, Fabrique f) {
    const std::size_t i = TypesEnigmes::rang(nom);
    if (i == TypesEnigmes::AUCUN || inscriptions()[i].fabriquer) {
        inscriptions_refusees().emplace_back(nom);
        return false;
    }
    inscriptions()[i] = {v, f};
    return true;
}

std::string Jeux::inscriptions_en_defaut() {
    std::string m;
    const auto ajouter = [&m](std::string t) { m += (m.empty() ? "" : " ; ") + std::move(t); };
    for (std::size_t i = 0; i < TypesEnigmes::NOMBRE; ++i)
        if (!inscriptions()[i].verifier || !inscriptions()[i].fabriquer)
            ajouter("type " + guillemets(NOMS[i]) + " sans inscription");
    for (const std::string& nom : inscriptions_refusees()) ajouter("inscription refusée " + guillemets(nom));
    return m;
}

bool Jeux::existe(std::string_view type) { return TypesEnigmes::rang(type) != TypesEnigmes::AUCUN; }

std::unique_ptr<JeuBase> Jeux::creer(const Bloc& bloc) {
    const std::size_t i = TypesEnigmes::rang(bloc.type);
    if (i == TypesEnigmes::AUCUN || !inscriptions()[i].fabriquer) return nullptr;
    std::unique_ptr<JeuBase> jeu = inscriptions()[i].fabriquer();
    jeu->demarrer(bloc);
    return jeu;
}

std::string Jeux::simple(std::string_view s) {
    std::string out = Syl::plain(Utf8::rogner(s));
    // Les marques enlevées peuvent découvrir des espaces : « ( chat) ».
    const std::string_view propre = Utf8::rogner(out);
    if (propre.size() != out.size()) out = std::string(propre);
    return out;
}

bool Jeux::memes_simples(std::string_view a, std::string_view b) {
    // Rogner la forme simple revient à ôter des bords tout ce qui est blanc ou marque.
    const auto noyau = [](std::string_view s) {
        const auto bord = [](char c) { return est_marque(c) || est_blanc_simple(c); };
        while (!s.empty() && bord(s.front())) s.remove_prefix(1);
        while (!s.empty() && bord(s.back())) s.remove_suffix(1);
        return s;
    };
    a = noyau(a);
    b = noyau(b);
    std::size_t i = 0, j = 0;
    for (;;) {
        while (i < a.size() && est_marque(a[i])) ++i;
        while (j < b.size() && est_marque(b[j])) ++j;
        if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
        if (en_simple(a[i++]) != en_simple(b[j++])) return false;
    }
}

bool Jeux::simple_vide(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return est_marque(c) || est_blanc_simple(c); });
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
    // La première lettre d'abord : au plus une comparaison complète par bloc.
    const auto it = std::find_if(NOMS.begin(), NOMS.end(), [&](std::string_view n) {
        return n.size() == b.type.size() && n[0] == b.type[0] && n == b.type;
    });
    const auto type = static_cast<std::size_t>(it - NOMS.begin());
    // Un type de la table que rien n'a inscrit ne se jouerait pas : il reste inconnu.
    const Verification propre = it == NOMS.end() ? nullptr : inscriptions()[type].verifier;
    if (!propre) return "type inconnu " + Jeux::guillemets(b.type) + " (types possibles : " + types_possibles() + ")";
    using namespace std::string_view_literals;  // longueur d'abord, sans strlen
    if (b.famille != "logique"sv && b.famille != "ortho"sv)
        return "famille " + Jeux::guillemets(b.famille) + " inconnue (logique ou ortho)";

    std::string m = propre(b);
    if (!m.empty()) return m;
    const Cles c(b);
    bool liaisons = false;
    m = formes_mal_ecrites(b, liaisons);
    if (m.empty()) m = colonnes(c);
    if (m.empty()) m = paires_en_double(type, c);
    if (m.empty()) m = suite_deux_inconnues(type, c);
    if (!m.empty()) return m;

    // La bonne réponse ne peut pas être aussi une mauvaise.
    const std::string_view bon = premiere(c.bon);
    const auto faux = morceaux(c.faux);
    if (!simple_vide(bon) && parmi(faux, bon))
        return "la bonne réponse " + Jeux::guillemets(simple(bon)) + " est aussi dans « faux: »";

    m = doublons(faux, c);
    if (!m.empty()) return m;

    if (type == COCHER)
        for (auto p : morceaux(c.bons))
            if (parmi(faux, p)) return Jeux::guillemets(p) + " est à la fois dans « bons: » et « faux: »";

    if (type == INTRUS && parmi(morceaux(c.mots), premiere(c.intrus))) return "l'intrus est aussi dans « mots: »";

    if (type == TRI) {
        m = paniers_en_double(c);
        if (!m.empty()) return m;
    }
    return liaisons ? liaisons_mal_placees(b) : "";
}

std::string Jeux::guillemets(std::string_view s) { return "« " + std::string(s) + " »"; }
