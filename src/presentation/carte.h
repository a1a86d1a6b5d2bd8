// Carte : un panneau encadré aux couleurs d'un monde, qui grandit un peu sous le pointeur.
#pragma once
#include "moteur/arbre/animation.h"
#include "moteur/arbre/panneau.h"

// Elle ne fait rien quand on la presse : l'écran qui la construit lui donne son action, et laisse
// passer le pointeur à travers tout ce qu'elle contient pour qu'elle reçoive survol et appuis.
class Carte : public Panneau {
public:
    static constexpr Couleur SURVOL = Couleur::rgb(0xfff3d1);

    Carte(const Couleur& couleur, float largeur);

protected:
    void _sur_evenement(Evenement& e) override;

private:
    StyleCadre _normal, _survol;
    PoigneeAnimation _tw;
};
