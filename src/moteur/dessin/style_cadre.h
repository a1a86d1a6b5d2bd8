// StyleCadre : un cadre découpé en neuf (texture, tranches, marges du contenu) ; une valeur qu'on copie.
#pragma once
#include <memory>

#include "moteur/dessin/couleur.h"
#include "moteur/arbre/marges.h"
#include "moteur/dessin/rendu.h"
#include "moteur/dessin/texture.h"

struct StyleCadre {
    std::shared_ptr<Texture> texture;  // sans texture, rien n'est dessiné
    Tranches tranches;                 // en pixels de la texture
    ValeursMarges contenu;             // entre le bord extérieur et le contenu
    Couleur teinte = Couleur(1, 1, 1, 1);
    bool centre = true;  // dessiner le milieu

    void dessiner(Rendu& r, const Rect& dest) const {
        if (texture) r.neuf_tranches(*texture, dest, tranches, teinte, centre);
    }
    bool operator==(const StyleCadre&) const = default;
};
