// RangeeFlux : coupure en lignes selon la largeur, puis placement ligne par ligne.
#include "moteur/arbre/rangee_flux.h"

#include <algorithm>
#include <cmath>

// Lays children out in rows that wrap when the width runs out. _lignes does the cutting and is
// shared by the size queries and by _disposer, so measured heights and actual placement follow the
// same breaks. Nothing is cached: the rows are recomputed from the children at each call, and the
// setters only store a value and request a new layout.
RangeeFlux::RangeeFlux(float ecart_h, float ecart_v) : _ecart_h(ecart_h), _ecart_v(ecart_v) {}

RangeeFlux::RangeeFlux(const OptionsRangeeFlux& o)
    : _ecart_h(o.ecart_h), _ecart_v(o.ecart_v), _alignement(o.alignement) {
    placer(*this, o.place);
}

void RangeeFlux::definir_ecarts(float h, float v) {
    _ecart_h = h;
    _ecart_v = v;
    demander_mise_en_page();
}

void RangeeFlux::definir_alignement(Alignement a) {
    _alignement = a;
    demander_mise_en_page();
}

std::vector<RangeeFlux::Ligne> RangeeFlux::_lignes(const std::vector<Controle*>& e, float largeur) const {
    std::vector<Ligne> lignes;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const float l = e[i]->taille_min_combinee().x;
        // Un enfant seul sur sa ligne y reste, même s'il déborde.
        if (lignes.empty() || lignes.back().largeur + _ecart_h + l > largeur + 0.001f) {
            lignes.push_back(Ligne{i, i, 0, 0});
            // Starts one gap below zero to cancel the gap added with the first child: with a gap
            // of 10 and widths 40 and 30, the row goes -10, 40, 80.
            lignes.back().largeur = -_ecart_h;
        }
        Ligne& ln = lignes.back();
        ln.fin = i + 1;
        ln.largeur += _ecart_h + l;
        ln.hauteur = std::max(ln.hauteur, e[i]->hauteur_pour_largeur(l));
    }
    return lignes;
}

float RangeeFlux::_hauteur(const std::vector<Ligne>& lignes) const {
    if (lignes.empty()) return 0;
    float h = _ecart_v * static_cast<float>(lignes.size() - 1);
    for (const Ligne& l : lignes) h += l.hauteur;
    // A negative vertical gap could otherwise pull the total below zero.
    return std::max(0.0f, h);
}

Vec2 RangeeFlux::_taille_min_contenu() const {
    const std::vector<Controle*> e = enfants_disposables();
    float l = 0;
    for (const Controle* c : e) l = std::max(l, c->taille_min_combinee().x);
    // The height is measured at the widest child's width, the narrowest the row accepts: widths
    // 100, 40 and 40 with a gap of 10 give two rows.
    return Vec2(l, _hauteur(_lignes(e, l)));
}

float RangeeFlux::_hauteur_pour_largeur(float largeur) const {
    return _hauteur(_lignes(enfants_disposables(), largeur));
}

void RangeeFlux::_disposer() {
    const std::vector<Controle*> e = enfants_disposables();
    const float largeur = taille().x;
    float y = 0;
    for (const Ligne& ln : _lignes(e, largeur)) {
        std::vector<float> mins, ratios;
        for (std::size_t i = ln.debut; i < ln.fin; ++i) {
            mins.push_back(e[i]->taille_min_combinee().x);
            ratios.push_back(ratio_extension(e[i]->dim_h()));
        }
        const float ecarts = _ecart_h * static_cast<float>(ln.fin - ln.debut - 1);
        const std::vector<float> l = repartir_extension(mins, ratios, largeur - ecarts);
        float occupe = ecarts;
        for (float v : l) occupe += v;
        float x = debut_aligne(_alignement, largeur - occupe);
        for (std::size_t i = ln.debut; i < ln.fin; ++i) {
            // Rounding both edges, not the width, keeps neighbours touching when the gap is 0:
            // three widths of 33.4 give edges 0, 33, 67 and 100.
            const float a = std::round(x), b = std::round(x + l[i - ln.debut]);
            placer_dans(e[i], Rect(a, y, b - a, ln.hauteur));
            x += l[i - ln.debut] + _ecart_h;
        }
        y += ln.hauteur + _ecart_v;
    }
}
