// Marges : les enfants dans le rectangle intérieur, à distance des bords.
#pragma once
#include "moteur/arbre/controle.h"
#include "moteur/arbre/placement.h"

// Holds the four margins and the container that insets its children by them. Children share one
// inner rectangle and overlap instead of being stacked in a row.
struct ValeursMarges {
    float gauche = 0, haut = 0, droite = 0, bas = 0;
    bool operator==(const ValeursMarges&) const = default;
};

struct OptionsMarges {
    ValeursMarges marges = {};
    Placement place = {};
};

class Marges : public Controle {
public:
    using Options = OptionsMarges;

    Marges() = default;
    // Sets the margins without requesting a layout, since a new control already starts out dirty.
    explicit Marges(const OptionsMarges& o) : _m(o.marges) { placer(*this, o.place); }
    explicit Marges(ValeursMarges m) : _m(m) {}
    Marges(float gauche, float haut, float droite, float bas) : _m{gauche, haut, droite, bas} {}

    const ValeursMarges& marges() const { return _m; }
    void definir_marges(ValeursMarges m);
    // In local coordinates, computed from the current size on each call.
    Rect interieur() const;

protected:
    Vec2 _taille_min_contenu() const override;
    float _hauteur_pour_largeur(float largeur) const override;
    void _disposer() override;

private:
    ValeursMarges _m;
};
