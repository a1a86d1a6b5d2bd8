// RectangleCouleur : le dessin de l'aplat.
#include "moteur/rectangle_couleur.h"

#include "moteur/rendu.h"

void RectangleCouleur::_dessiner(Rendu& r) { r.rectangle(Rect(Vec2(), taille()), _couleur); }
