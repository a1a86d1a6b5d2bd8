// Grille : colonnes au plus large, rangées au plus haut, extension à parts égales.
#include "moteur/arbre/grille.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// Measures and places children in a grid, with both jobs going through _plan(), which turns the
// child list into column widths and row heights. The minimum size asks for a plan with width -1,
// which stays at the minimums, while _disposer() passes the real width and so lets marked columns
// and rows grow. Child i sits in column i % nc and row i / nc of the filtered list, so a hidden
// child leaves no hole.
Grille::Grille(int colonnes, float ecart_h, float ecart_v)
    : _colonnes(std::max(1, colonnes)), _ecart_h(ecart_h), _ecart_v(ecart_v) {}

Grille::Grille(const OptionsGrille& o) : Grille(o.colonnes, o.ecart_h, o.ecart_v) { placer(*this, o.place); }

void Grille::definir_ecarts(float h, float v) {
    _ecart_h = h;
    _ecart_v = v;
    demander_mise_en_page();
}

namespace {
// Ajoute la place libre à parts égales aux entrées marquées.
void etendre(std::vector<float>& tailles, const std::vector<bool>& marquees, float libre) {
    // The early return avoids dividing by zero and keeps a shortage of space from shrinking
    // anything below its minimum. With 30 free and two marked entries, each gains 15.
    const auto n = std::count(marquees.begin(), marquees.end(), true);
    if (n == 0 || libre <= 0) return;
    for (std::size_t i = 0; i < tailles.size(); ++i)
        if (marquees[i]) tailles[i] += libre / static_cast<float>(n);
}
}  // namespace

Grille::Plan Grille::_plan(const std::vector<Controle*>& e, float largeur) const {
    Plan p;
    // Columns are capped at the child count, so two children in a four-column grid make two
    // columns and no trailing gaps. Rows round up: 7 children in 3 columns give (7 + 2) / 3 = 3.
    const std::size_t nc = std::min<std::size_t>(static_cast<std::size_t>(_colonnes), e.size());
    const std::size_t nr = nc ? (e.size() + nc - 1) / nc : 0;
    p.largeurs.assign(nc, 0);
    p.hauteurs.assign(nr, 0);
    std::vector<bool> col_etendue(nc, false), rang_etendue(nr, false);
    for (std::size_t i = 0; i < e.size(); ++i) {
        p.largeurs[i % nc] = std::max(p.largeurs[i % nc], e[i]->taille_min_combinee().x);
        if (e[i]->dim_h().etendre) col_etendue[i % nc] = true;
        if (e[i]->dim_v().etendre) rang_etendue[i / nc] = true;
    }
    if (largeur >= 0 && nc) {
        const float occupe =
            std::accumulate(p.largeurs.begin(), p.largeurs.end(), 0.0f) + _ecart_h * static_cast<float>(nc - 1);
        etendre(p.largeurs, col_etendue, largeur - occupe);
    }
    // Heights need a second pass because wrapped content depends on the final column width. A
    // child that does not fill its column is measured at its own minimum width.
    for (std::size_t i = 0; i < e.size(); ++i) {
        const float l = e[i]->dim_h().mode == Remplissage::Remplir ? p.largeurs[i % nc] : e[i]->taille_min_combinee().x;
        p.hauteurs[i / nc] = std::max(p.hauteurs[i / nc], e[i]->hauteur_pour_largeur(l));
    }
    // A negative width also skips row stretching, so the current height never feeds back into the
    // minimum size.
    if (largeur >= 0 && nr) {
        const float occupe = _hauteur(p);
        etendre(p.hauteurs, rang_etendue, taille().y - occupe);
    }
    return p;
}

float Grille::_hauteur(const Plan& p) const {
    if (p.hauteurs.empty()) return 0;
    return std::accumulate(p.hauteurs.begin(), p.hauteurs.end(), 0.0f) +
           _ecart_v * static_cast<float>(p.hauteurs.size() - 1);
}

Vec2 Grille::_taille_min_contenu() const {
    const std::vector<Controle*> e = enfants_disposables();
    if (e.empty()) return {};
    const Plan p = _plan(e, -1);
    const float l = std::accumulate(p.largeurs.begin(), p.largeurs.end(), 0.0f) +
                    _ecart_h * static_cast<float>(p.largeurs.size() - 1);
    return Vec2(std::max(0.0f, l), std::max(0.0f, _hauteur(p)));
}

float Grille::_hauteur_pour_largeur(float) const {
    // Les hauteurs des rangées ne dépendent que des largeurs minimales des colonnes, sauf
    // extension : celle-ci n'élargit qu'à partir du minimum, ce que mesure _taille_min_contenu().
    return _taille_min_contenu().y;
}

void Grille::_disposer() {
    const std::vector<Controle*> e = enfants_disposables();
    if (e.empty()) return;
    const Plan p = _plan(e, taille().x);
    const std::size_t nc = p.largeurs.size();
    std::vector<float> x(nc, 0), y(p.hauteurs.size(), 0);
    for (std::size_t c = 1; c < nc; ++c) x[c] = x[c - 1] + p.largeurs[c - 1] + _ecart_h;
    for (std::size_t r = 1; r < y.size(); ++r) y[r] = y[r - 1] + p.hauteurs[r - 1] + _ecart_v;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const std::size_t c = i % nc, r = i / nc;
        // Edges are rounded, not sizes, so neighbours without a gap still meet: three columns of
        // 33.33 get edges 0, 33, 67, 100 and widths 33, 34, 33.
        const float x0 = std::round(x[c]), y0 = std::round(y[r]);
        placer_dans(e[i], Rect(x0, y0, std::round(x[c] + p.largeurs[c]) - x0, std::round(y[r] + p.hauteurs[r]) - y0));
    }
}
