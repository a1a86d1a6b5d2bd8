// UI : la trousse des écrans (couleurs nommées, police grasse, boîtes, boutons, textes, fiche, bulle).
#pragma once
#include "moteur/couleur.h"

class UI {
public:
    static constexpr Couleur ENCRE = Couleur::rgb(0x2b2a33);
    static constexpr Couleur PAPIER = Couleur::rgb(0xfbf3e0);
    static constexpr Couleur CARTE = Couleur::rgb(0xfffdf7);
    static constexpr Couleur BORD = Couleur::rgb(0xe3d3ad);
    static constexpr Couleur ACCENT = Couleur::rgb(0x2a9d8f);
    static constexpr Couleur ACCENT_FONCE = Couleur::rgb(0x1f776c);
    static constexpr Couleur OR = Couleur::rgb(0xf4a261);
    static constexpr Couleur VERT = Couleur::rgb(0x3da35d);
    static constexpr Couleur DOUX = Couleur::rgb(0x8a7f66);
};
