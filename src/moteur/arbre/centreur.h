// Centreur : chaque enfant à sa taille minimale, centré dans les deux sens.
#pragma once
#include "moteur/arbre/controle.h"

class Centreur : public Controle {
protected:
    Vec2 _taille_min_contenu() const override;
    float _hauteur_pour_largeur(float largeur) const override;
    void _disposer() override;
};
