// RectangleCouleur : le dessin de l'aplat.
#include "moteur/controles/rectangle_couleur.h"

#include "moteur/dessin/rendu.h"

void RectangleCouleur::_dessiner(Rendu& r) { r.rectangle(Rect(Vec2(), taille()), _couleur); }
