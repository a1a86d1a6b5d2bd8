// Centreur : chaque enfant à sa taille minimale, centré dans les deux sens.
#pragma once
#include "moteur/arbre/controle.h"
#include "moteur/arbre/placement.h"

class Centreur : public Controle {
public:
    using Options = Placement;

    Centreur() = default;
    explicit Centreur(const Placement& p) { placer(*this, p); }

protected:
    Vec2 _taille_min_contenu() const override;
    float _hauteur_pour_largeur(float largeur) const override;
    void _disposer() override;
};
