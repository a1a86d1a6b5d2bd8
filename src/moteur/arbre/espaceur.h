// Espaceur : un vide d'une taille donnée dans une boîte, ou toute la place libre sur un axe.
#pragma once
#include "moteur/arbre/controle.h"
#include "moteur/arbre/placement.h"

class Espaceur : public Controle {
public:
    using Options = Placement;

    explicit Espaceur(Vec2 taille = {}) {
        definir_nom("espaceur");
        definir_taille_min(taille);
    }
    // creer<Espaceur>({.v = {.etendre = true}}) : toute la hauteur libre d'une boîte verticale.
    explicit Espaceur(const Placement& p) : Espaceur() { placer(*this, p); }
};
