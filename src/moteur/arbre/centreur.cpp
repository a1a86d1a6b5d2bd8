// Centreur : la taille minimale des enfants, au milieu.
#include "moteur/arbre/centreur.h"

#include <algorithm>
#include <cmath>

Vec2 Centreur::_taille_min_contenu() const { return min_enfants_superposes(); }

float Centreur::_hauteur_pour_largeur(float) const { return _taille_min_contenu().y; }

void Centreur::_disposer() {
    const Vec2 t = taille();
    for (Controle* c : enfants_disposables()) {
        const float l = c->taille_min_combinee().x;
        // Measured at the minimum width because that is the width the child receives below.
        const float h = c->hauteur_pour_largeur(l);
        // Rounding down keeps the corner on a whole pixel: 101 wide with a child of 40 gives 30.
        poser(c, Rect(std::floor((t.x - l) / 2), std::floor((t.y - h) / 2), l, h));
    }
}
