// Espaceur : un vide d'une taille donnée dans une boîte, extensible au besoin.
#pragma once
#include "moteur/arbre/controle.h"

class Espaceur : public Controle {
public:
    explicit Espaceur(Vec2 taille = {}) {
        definir_nom("espaceur");
        definir_taille_min(taille);
    }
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
