// Marges : mesure des enfants plus les marges ; chacun placé dans l'intérieur selon sa Dimension.
#include "moteur/arbre/marges.h"

#include <algorithm>

// Measuring adds the margins around the children and placing takes them off again, so both
// directions must use the same four values. Setting equal margins returns early and costs no new
// layout.
void Marges::definir_marges(ValeursMarges m) {
    if (m == _m) return;
    _m = m;
    demander_mise_en_page();
}

Rect Marges::interieur() const {
    const Vec2 t = taille();
    // Clamped at zero: a width of 10 with side margins of 8 gives 0, not -6.
    return Rect(_m.gauche, _m.haut, std::max(0.0f, t.x - _m.gauche - _m.droite),
                std::max(0.0f, t.y - _m.haut - _m.bas));
}

Vec2 Marges::_taille_min_contenu() const {
    const Vec2 m = min_enfants_superposes();
    return Vec2(m.x + _m.gauche + _m.droite, m.y + _m.haut + _m.bas);
}

float Marges::_hauteur_pour_largeur(float largeur) const {
    const float l = std::max(0.0f, largeur - _m.gauche - _m.droite);
    float h = 0;
    for (const Controle* c : enfants_disposables()) {
        const float lc = c->dim_h().mode == Remplissage::Remplir ? l : c->taille_min_combinee().x;
        h = std::max(h, c->hauteur_pour_largeur(lc));
    }
    return h + _m.haut + _m.bas;
}

void Marges::_disposer() {
    const Rect r = interieur();
    for (Controle* c : enfants_disposables()) placer_dans(c, r);
}
