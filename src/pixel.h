// Pixel : les pièces en pixel art des cadres (neuf parts), la pointe de bulle, les sprites agrandis.
#pragma once
#include "moteur/couleur.h"
#include "moteur/image_rgba.h"

class Pixel {
public:
    static constexpr int PX = 4;               // pixels d'écran par pixel d'art
    static constexpr double REMONTEE = 0.08;   // part de la taille de police dont le texte remonte

    // L'image d'un cadre en pixels d'art : 12 × (12 + relief), coins crantés, bande d'ombre en bas.
    static ImageRGBA image_cadre(const Couleur& fond, const Couleur& bord, int relief, bool lisere);
    // La pointe de bulle en pixels d'art (9 × 7), tournée vers la gauche.
    static ImageRGBA image_pointe(const Couleur& fond, const Couleur& bord);
    // taille_police × REMONTEE, arrondi au plus proche (moitiés loin de zéro).
    static float remontee(int taille_police);

    // Rectangle plein sauf ses quatre coins, bornes comprises.
    static void _rect_crante(ImageRGBA& img, int x0, int y0, int x1, int y1, const Couleur& c);
};
