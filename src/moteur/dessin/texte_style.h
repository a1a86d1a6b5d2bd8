// Texte stylé : ce qu'affichent les étiquettes, une suite de segments colorés.
#pragma once
#include <string>
#include <vector>

#include "moteur/dessin/couleur.h"

struct Segment {
    std::string texte;      // peut contenir des retours à la ligne
    Couleur couleur;
    bool souligne = false;
    int taille = 0;         // 0 : la taille de base de l'étiquette
    bool gras = false;      // la face grasse de l'étiquette
    bool insecable = false; // ses espaces ne coupent jamais la ligne
    bool arc = false;       // un petit arc sous le segment, dans sa couleur (une liaison entre deux mots)

    bool operator==(const Segment&) const = default;
};

using TexteStyle = std::vector<Segment>;
