// Separateur : un trait horizontal ou vertical, centré dans la place qu'il prend.
#pragma once
#include "moteur/arbre/controle.h"
#include "moteur/dessin/couleur.h"

class Separateur : public Controle {
public:
    // `place` : son encombrement en travers du trait (au moins l'épaisseur).
    Separateur(bool vertical, float epaisseur = 2, const Couleur& c = Couleur::rgb(0x8a7f66), float place = 0);

    bool vertical() const { return _vertical; }
    float epaisseur() const { return _epaisseur; }
    const Couleur& couleur() const { return _couleur; }
    void definir_couleur(const Couleur& c) { _couleur = c; }
    // Le trait, dans le repère du contrôle.
    Rect rect_trait() const;

protected:
    void _dessiner(Rendu& r) override;

private:
    bool _vertical;
    float _epaisseur;
    Couleur _couleur;
};
