// Decor : le fond de chaque écran, une scène en pixel art agrandie quatre fois, et ses particules animées.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "moteur/couleur.h"
#include "moteur/image_rgba.h"

// Une particule du fond : sa sorte et ce dont elle a besoin (pixels d'art).
struct ParticuleDecor {
    std::string k;     // poussiere, nuage, papillon, luciole, feuille, flamme, vagues, astre, neige,
                       // fantome, chauve_souris
    float x = 0, y = 0;
    float v = 0;       // facteur de vitesse
    float ph = 0;      // phase, dans [0, 2π)
    int w = 0;         // largeur d'un nuage
    Couleur c;         // couleur d'un papillon
};

// Ce que le dessin d'une particule demande : un bloc (pixels d'écran) ou un disque lissé (centre, rayon).
struct TraitDecor {
    bool disque = false;
    float x = 0, y = 0, l = 0, h = 0;  // disque : centre (x, y) et rayon l
    Couleur c;
};

class Decor {
public:
    static constexpr std::array<std::string_view, 7> TYPES = {"bibliotheque", "jardin", "foret", "tour",
                                                              "mer",          "nuit",   ""};
    static constexpr int PX = 4;
    static constexpr unsigned GRAINE = 12345;

    // La couleur de fond d'une scène, le thème l'emportant.
    static Couleur couleur_fond(const std::string& type, const std::string& theme);
    // Peint la scène à W × H pixels d'art et en tire ses particules : toujours la même pour les mêmes
    // arguments (générateur regrainé à chaque fois).
    static void peindre(const std::string& type, const std::string& theme, bool leger, int W, int H,
                        ImageRGBA& image, std::vector<ParticuleDecor>& parts);
    // Les traits d'une particule au temps t (secondes), pour une image de W × H pixels d'art.
    static void traits(const ParticuleDecor& p, double t, int W, int H, bool leger, std::vector<TraitDecor>& sortie);
};
