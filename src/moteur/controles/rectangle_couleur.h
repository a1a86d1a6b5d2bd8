// RectangleCouleur : un aplat de couleur de la taille du contrôle (fonds, voiles plein écran).
#pragma once
#include "moteur/arbre/controle.h"
#include "moteur/dessin/couleur.h"

class RectangleCouleur : public Controle {
public:
    explicit RectangleCouleur(const Couleur& c = Couleur(), Vec2 taille_min = {}) : _couleur(c) {
        definir_nom("rectangle");
        definir_taille_min(taille_min);
    }
    const Couleur& couleur() const { return _couleur; }
    void definir_couleur(const Couleur& c) { _couleur = c; }

protected:
    void _dessiner(Rendu& r) override;

private:
    Couleur _couleur;
};
