// Png : écrire une ImageRGBA dans un fichier PNG et la relire (aperçus, tests d'écran).
#pragma once
#include <string>

#include "moteur/dessin/image_rgba.h"

class Png {
public:
    // Écrit l'image ; renvoie le message d'erreur, vide si tout va bien.
    static std::string ecrire(const ImageRGBA& image, const std::string& chemin);
    // Lit un PNG en RGBA 8 bits ; renvoie le message d'erreur, vide si tout va bien.
    static std::string lire(const std::string& chemin, ImageRGBA& image);
};
