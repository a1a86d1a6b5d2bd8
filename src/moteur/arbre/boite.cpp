// Boite : mesure (somme sur l'axe, maximum en travers) puis disposition avec extension.
#include "moteur/arbre/boite.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// Each round shares what the fixed minimums leave, drops the elements whose part falls below their
// minimum, then starts again. With mins {50, 10}, ratios {1, 1} and place 80, both parts are first
// 40, so the first element keeps 50 and the second receives 30. ratios needs an entry for each one
// in mins.
std::vector<float> repartir_extension(const std::vector<float>& mins, const std::vector<float>& ratios, float place) {
    std::vector<float> tailles = mins;
    std::vector<bool> partage(mins.size());
    for (std::size_t i = 0; i < mins.size(); ++i) partage[i] = ratios[i] > 0;
    // Tant qu'un élément recevrait moins que son minimum, on le sort du partage et on recommence.
    while (true) {
        float reste = place, somme_ratios = 0;
        for (std::size_t i = 0; i < mins.size(); ++i) {
            if (partage[i])
                somme_ratios += ratios[i];
            else
                reste -= mins[i];
        }
        // Nobody is left in the share: the minimums stand, and the divisions below never see a
        // zero sum. An empty list also leaves here.
        if (somme_ratios <= 0) return tailles;
        bool sorti = false;
        for (std::size_t i = 0; i < mins.size(); ++i)
            if (partage[i] && reste * ratios[i] / somme_ratios < mins[i]) {
                partage[i] = false;
                sorti = true;
            }
        // A dropped element changes both reste and somme_ratios, so the parts must be computed
        // again. Each round drops at least one element or returns, which bounds the loop.
        if (sorti) continue;
        for (std::size_t i = 0; i < mins.size(); ++i)
            if (partage[i]) tailles[i] = reste * ratios[i] / somme_ratios;
        return tailles;
    }
}

// The 0.0001 floor keeps an extending child with a zero ratio in the share, since
// repartir_extension takes 0 as not extending.
float ratio_extension(const Dimension& d) { return d.etendre ? std::max(d.ratio, 0.0001f) : 0.0f; }

float debut_aligne(Alignement a, float libre) {
    libre = std::max(0.0f, libre);
    if (a == Alignement::Centre) return std::floor(libre / 2);
    if (a == Alignement::Fin) return libre;
    return 0;
}

Boite::Boite(bool verticale, float ecart) : _verticale(verticale), _ecart(ecart) {}

Boite::Boite(bool verticale, const OptionsBoite& o)
    : _verticale(verticale), _ecart(o.ecart), _alignement(o.alignement) {
    placer(*this, o.place);
}

void Boite::definir_ecart(float e) {
    if (e == _ecart) return;
    _ecart = e;
    demander_mise_en_page();
}

void Boite::definir_alignement(Alignement a) {
    if (a == _alignement) return;
    _alignement = a;
    demander_mise_en_page();
}

// Must agree with the width placer_dans gives: only Remplir stretches the child, the other modes
// leave it at its minimum. Otherwise heights would be measured at the wrong width.
float Boite::_largeur_enfant(const Controle* c, float l) {
    const float m = c->taille_min_combinee().x;
    return c->dim_h().mode == Remplissage::Remplir ? std::max(l, m) : m;
}

std::vector<float> Boite::_minimums(const std::vector<Controle*>& e, float largeur) const {
    std::vector<float> mins;
    mins.reserve(e.size());
    for (const Controle* c : e)
        mins.push_back(_verticale ? c->hauteur_pour_largeur(_largeur_enfant(c, largeur)) : c->taille_min_combinee().x);
    return mins;
}

std::vector<float> Boite::_repartir(const std::vector<Controle*>& e, const std::vector<float>& mins,
                                    float place) const {
    std::vector<float> ratios;
    ratios.reserve(e.size());
    for (const Controle* c : e) ratios.push_back(ratio_extension(_verticale ? c->dim_v() : c->dim_h()));
    // The size is unsigned, so size - 1 would wrap around on an empty list. Three children with a
    // gap of 4 leave place - 8 to share.
    const float ecarts = e.empty() ? 0 : _ecart * static_cast<float>(e.size() - 1);
    return repartir_extension(mins, ratios, place - ecarts);
}

Vec2 Boite::_taille_min_contenu() const {
    const std::vector<Controle*> e = enfants_disposables();
    if (e.empty()) return {};
    const float ecarts = _ecart * static_cast<float>(e.size() - 1);
    float principal = 0, travers = 0;
    if (_verticale) {
        for (const Controle* c : e) travers = std::max(travers, c->taille_min_combinee().x);
        // Needs the final travers, hence two loops: a Remplir child is stretched to the widest
        // one, and its height can depend on that width.
        for (const Controle* c : e) principal += c->hauteur_pour_largeur(_largeur_enfant(c, travers));
        // A negative gap can outweigh the children's sizes, so the sum is held at zero.
        return Vec2(travers, std::max(0.0f, principal + ecarts));
    }
    for (const Controle* c : e) {
        const Vec2 m = c->taille_min_combinee();
        principal += m.x;
        travers = std::max(travers, m.y);
    }
    return Vec2(std::max(0.0f, principal + ecarts), travers);
}

float Boite::_hauteur_pour_largeur(float largeur) const {
    const std::vector<Controle*> e = enfants_disposables();
    if (e.empty()) return 0;
    if (_verticale) {
        float h = _ecart * static_cast<float>(e.size() - 1);
        for (const Controle* c : e) h += c->hauteur_pour_largeur(_largeur_enfant(c, largeur));
        return std::max(0.0f, h);
    }
    // En horizontal, la hauteur dépend des largeurs que la répartition donnera.
    const std::vector<float> l = _repartir(e, _minimums(e, largeur), largeur);
    float h = 0;
    for (std::size_t i = 0; i < e.size(); ++i) h = std::max(h, e[i]->hauteur_pour_largeur(l[i]));
    return h;
}

void Boite::_disposer() {
    const std::vector<Controle*> e = enfants_disposables();
    if (e.empty()) return;
    const Vec2 t = taille();
    const float place = _verticale ? t.y : t.x;
    // 1. Tailles sur l'axe : minimums, puis la place libre aux enfants qui s'étendent.
    const std::vector<float> mins = _minimums(e, t.x);
    const std::vector<float> tailles = _repartir(e, mins, place);
    // 2. Sans extension, l'alignement place la pile (jamais avant le début si elle déborde).
    const float occupe =
        std::accumulate(tailles.begin(), tailles.end(), 0.0f) + _ecart * static_cast<float>(e.size() - 1);
    float curseur = debut_aligne(_alignement, place - occupe);
    // 3. Chaque enfant dans sa case, bords arrondis au pixel pour que les cases se touchent juste.
    for (std::size_t i = 0; i < e.size(); ++i) {
        // Both edges are rounded from the unrounded cursor, so errors don't add up: three children
        // of 33.33 without a gap end at 33, 67 and 100, for widths of 33, 34 and 33.
        const float a = std::round(curseur), b = std::round(curseur + tailles[i]);
        if (_verticale)
            placer_dans(e[i], Rect(0, a, t.x, b - a));
        else
            placer_dans(e[i], Rect(a, 0, b - a, t.y));
        curseur += tailles[i] + _ecart;
    }
}
