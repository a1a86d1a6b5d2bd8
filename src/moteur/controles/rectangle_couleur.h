// RectangleCouleur : un aplat de couleur de la taille du contrôle (fonds, voiles plein écran).
#pragma once
#include "moteur/arbre/controle.h"
#include "moteur/arbre/placement.h"
#include "moteur/dessin/couleur.h"

// Fills the whole area of a control with one colour, read at draw time, so a new colour shows at
// the next draw.
struct OptionsRectangleCouleur {
    Couleur couleur = {};
    Placement place = {};
};

class RectangleCouleur : public Controle {
public:
    using Options = OptionsRectangleCouleur;

    explicit RectangleCouleur(const Couleur& c = Couleur(), Vec2 taille_min = {}) : _couleur(c) {
        definir_nom("rectangle");
        definir_taille_min(taille_min);
    }
    // The delegated constructor names the control and sets the default minimum size first; `place`
    // is applied after that.
    explicit RectangleCouleur(const OptionsRectangleCouleur& o) : RectangleCouleur(o.couleur) { placer(*this, o.place); }
    const Couleur& couleur() const { return _couleur; }
    void definir_couleur(const Couleur& c) { _couleur = c; }

protected:
    void _dessiner(Rendu& r) override;

private:
    Couleur _couleur;
};
