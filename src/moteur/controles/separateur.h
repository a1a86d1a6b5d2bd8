// Separateur : un trait horizontal ou vertical, centré dans la place qu'il prend.
#pragma once
#include "moteur/arbre/controle.h"
#include "moteur/dessin/couleur.h"

class Separateur : public Controle {
public:
    // `place` : son encombrement en travers du trait (au moins l'épaisseur). Sans couleur, celle
    // que le jeu a donnée au démarrage.
    explicit Separateur(bool vertical, float epaisseur = 2, float place = 0);
    Separateur(bool vertical, float epaisseur, const Couleur& c, float place = 0);

    static void definir_couleur_par_defaut(const Couleur& c);
    static const Couleur& couleur_par_defaut();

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
