// Aides des tests d'écran : compter des pixels, fabriquer des cadres unis.
#pragma once
#include <cstdint>
#include <memory>

#include "moteur/arbre/geometrie.h"
#include "moteur/dessin/image_rgba.h"
#include "moteur/dessin/style_cadre.h"
#include "moteur/dessin/texture.h"

// Pixels exactement de cette couleur (0xRRGGBBAA) dans une zone (toute l'image par défaut).
int compter_pixels(const ImageRGBA& img, std::uint32_t rgba, Rect zone = Rect(0, 0, 1e9f, 1e9f));
// Première et dernière rangées contenant cette couleur dans la zone (-1 si aucune).
void rangees_de(const ImageRGBA& img, std::uint32_t rgba, Rect zone, int& premiere, int& derniere);
// Un cadre plein d'une couleur, tranches 2 px, marges de contenu données.
StyleCadre cadre_uni(const Couleur& c, ValeursMarges contenu = {});
