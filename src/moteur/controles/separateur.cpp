// Separateur : encombrement et position du trait.
#include "moteur/controles/separateur.h"

#include <algorithm>
#include <cmath>

#include "moteur/dessin/rendu.h"

namespace {
// Draws a line centred across its control and running its full length. Constructors fix the
// thickness and minimum size, then each draw places the line from the current size. The shared
// default colour is copied at construction, so changing it later leaves existing separators alone.
constinit Couleur g_couleur_par_defaut = Couleur::rgb(0x000000);
}  // namespace

void Separateur::definir_couleur_par_defaut(const Couleur& c) { g_couleur_par_defaut = c; }

const Couleur& Separateur::couleur_par_defaut() { return g_couleur_par_defaut; }

Separateur::Separateur(bool vertical, float epaisseur, float place)
    : Separateur(vertical, epaisseur, g_couleur_par_defaut, place) {}

Separateur::Separateur(bool vertical, float epaisseur, const Couleur& c, float place)
    : _vertical(vertical), _epaisseur(std::max(1.0f, epaisseur)), _couleur(c) {
    definir_nom("separateur");
    // The room is never thinner than the line: thickness 4 with place 0 reserves 4.
    const float p = std::max(place, _epaisseur);
    definir_taille_min(vertical ? Vec2(p, 0) : Vec2(0, p));
}

Rect Separateur::rect_trait() const {
    const Vec2 t = taille();
    if (_vertical) return Rect(std::floor((t.x - _epaisseur) / 2), 0, _epaisseur, t.y);
    return Rect(0, std::floor((t.y - _epaisseur) / 2), t.x, _epaisseur);
}

void Separateur::_dessiner(Rendu& r) { r.rectangle(rect_trait(), _couleur); }
