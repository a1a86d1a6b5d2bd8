// Espaceur : un vide d'une taille donnée dans une boîte, extensible au besoin.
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
    // Prend toute la place libre sur l'axe d'une boîte.
    static std::unique_ptr<Espaceur> extensible(bool vertical) {
        auto e = std::make_unique<Espaceur>();
        if (vertical)
            e->definir_dim_v(Remplissage::Remplir, true);
        else
            e->definir_dim_h(Remplissage::Remplir, true);
        return e;
    }
};
