// Vocabulaire et grammaire des jetons de forme ; le dessin des figures est dans forme_figure.cpp.
#include "contenu/forme.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "moteur/systeme/utf8.h"

const std::array<std::string_view, 8> Forme::FORMES = {
    "rond", "carre", "triangle", "etoile", "coeur", "losange", "fleche", "lune"};

const std::array<Forme::MotCouleur, 10> Forme::COULEURS = {{
    {"rouge", Couleur::rgb(0xe63946)},
    {"bleu", Couleur::rgb(0x1d5bd8)},
    {"vert", Couleur::rgb(0x2a9d4f)},
    {"jaune", Couleur::rgb(0xf4c430)},
    {"orange", Couleur::rgb(0xf4842a)},
    {"violet", Couleur::rgb(0x8e44ad)},
    {"rose", Couleur::rgb(0xf06ea9)},
    {"noir", Couleur::rgb(0x2b2a33)},
    {"gris", Couleur::rgb(0x9a9a9a)},
    {"marron", Couleur::rgb(0x8b5a2b)},
}};

const std::array<Forme::MotDirection, 4> Forme::DIRS = {{
    {"haut", 0.0f},
    {"droite", static_cast<float>(std::numbers::pi / 2)},
    {"bas", static_cast<float>(std::numbers::pi)},
    {"gauche", static_cast<float>(-std::numbers::pi / 2)},
}};

const std::array<std::string_view, 2> Forme::TAILLES = {"petit", "grand"};

const std::array<std::string_view, 24> Forme::VOCABULAIRE = [] {
    std::array<std::string_view, 24> v{};
    std::size_t i = 0;
    for (auto m : FORMES) v[i++] = m;
    for (const auto& c : COULEURS) v[i++] = c.mot;
    for (const auto& d : DIRS) v[i++] = d.mot;
    for (auto m : TAILLES) v[i++] = m;
    return v;
}();

namespace {
bool deja_minuscule(std::string_view s) {
    return std::none_of(s.begin(), s.end(),
                        [](char c) { return (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80; });
}

// Un texte rogné, mis en minuscules et coupé à chaque « - » (les morceaux vides restent),
// lu en une passe : ce que est_forme et presque_forme ont besoin d'en savoir.
struct Analyse {
    std::string copie;  // seulement quand le texte a des majuscules ou des lettres non ASCII
    std::string_view bas;
    std::vector<std::string_view> hors_vocabulaire;  // vues sur `bas`
    std::size_t morceaux = 0;
    bool un_mot_forme = false;

    explicit Analyse(std::string_view texte) : bas(Utf8::rogner(texte)) {
        if (!deja_minuscule(bas)) {
            copie = Utf8::minuscules(bas);
            bas = copie;
        }
        std::size_t debut = 0;
        for (std::size_t i = 0; i <= bas.size(); ++i)
            if (i == bas.size() || bas[i] == '-') {
                const std::string_view p = bas.substr(debut, i - debut);
                ++morceaux;
                if (Forme::est_mot_forme(p))
                    un_mot_forme = true;
                else if (!Forme::est_mot(p))
                    hors_vocabulaire.push_back(p);
                debut = i + 1;
            }
    }
    Analyse(const Analyse&) = delete;  // `bas` peut viser `copie`
    bool est_forme() const { return morceaux >= 2 && un_mot_forme && hors_vocabulaire.empty(); }
};

bool sans_tiret(std::string_view texte) { return texte.find('-') == std::string_view::npos; }
}  // namespace

bool Forme::est_mot_forme(std::string_view mot) {
    return std::find(FORMES.begin(), FORMES.end(), mot) != FORMES.end();
}

bool Forme::est_mot(std::string_view mot) {
    return std::find(VOCABULAIRE.begin(), VOCABULAIRE.end(), mot) != VOCABULAIRE.end();
}

const Couleur* Forme::couleur_de(std::string_view mot) {
    for (const auto& c : COULEURS)
        if (c.mot == mot) return &c.couleur;
    return nullptr;
}

const float* Forme::angle_de(std::string_view mot) {
    for (const auto& d : DIRS)
        if (d.mot == mot) return &d.angle;
    return nullptr;
}

bool Forme::est_forme(std::string_view texte) {
    if (sans_tiret(texte)) return false;  // un seul morceau : jamais une forme
    return Analyse(texte).est_forme();
}

bool Forme::presque_forme(std::string_view texte) {
    // Presque tous les textes n'ont pas de tiret : on les écarte sans rien découper.
    if (sans_tiret(texte)) return false;
    const Analyse a(texte);
    if (!a.un_mot_forme || a.est_forme()) return false;
    // « bas » (3 lettres) serait proche de trop de mots : seuls les mots plus longs attirent.
    return std::all_of(a.hors_vocabulaire.begin(), a.hors_vocabulaire.end(), [](std::string_view p) {
        const auto n = static_cast<long>(Utf8::longueur(p));
        return std::any_of(VOCABULAIRE.begin(), VOCABULAIRE.end(), [&](std::string_view v) {
            // Plus de deux lettres d'écart de longueur : trop loin, sans calculer la distance.
            const auto m = static_cast<long>(Utf8::longueur(v));
            return m > 3 && std::abs(n - m) <= 2 && _distance(p, v) <= 2;
        });
    });
}

int Forme::_distance(std::string_view a, std::string_view b) {
    const std::u32string x = Utf8::decoder(a);
    const std::u32string y = Utf8::decoder(b);
    std::vector<int> ligne(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) ligne[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= x.size(); ++i) {
        int diag = ligne[0];
        ligne[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const int haut = ligne[j];
            ligne[j] = std::min({ligne[j] + 1, ligne[j - 1] + 1, diag + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diag = haut;
        }
    }
    return ligne[y.size()];
}

std::string Forme::verifier(std::string_view texte) {
    const Analyse a(texte);
    if (a.hors_vocabulaire.empty()) return "";
    return "mot inconnu « " + std::string(a.hors_vocabulaire.front()) + " » dans la forme « " + std::string(texte) + " »";
}
