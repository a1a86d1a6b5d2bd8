// Panneau : le cadre dessiné sous les enfants, les marges de contenu venues du style.
#include "moteur/arbre/panneau.h"

void Panneau::definir_style(StyleCadre s) {
    _style = std::move(s);
    definir_marges(_style.contenu);
}

void Panneau::_dessiner(Rendu& r) { _style.dessiner(r, Rect(Vec2(), taille())); }
