// Sprites : les petits dessins du jeu (Vuraz, Vazuvodod, étoiles, marques, livre) en grilles de lettres.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "moteur/dessin/couleur.h"
#include "moteur/dessin/image_rgba.h"
#include "moteur/dessin/texture.h"

class Sprites {
public:
    // Une lettre, une couleur opaque ; la minuscule est en général l'ombre de sa majuscule.
    static const std::map<char, Couleur> PALETTE;
    // Nom du sprite → lignes de même longueur ; toute lettre hors palette (dont « . ») est transparente.
    static const std::map<std::string, std::vector<std::string>> GRILLES;

    // L'image d'un sprite, un pixel par pixel d'art ; construite au premier appel et gardée.
    // Un nom inconnu donne une image vide.
    static const ImageRGBA& image(const std::string& nom);
    // La texture d'un sprite (un texel par pixel d'art, échantillonnage au plus proche) : le même objet
    // pour tout le reste de la partie.
    static std::shared_ptr<Texture> texture(const std::string& nom);
    // Textures de sprites gardées (une par nom demandé).
    static std::size_t nb_textures();
    // Largeur et hauteur en pixels d'art (0 pour un nom inconnu).
    static int largeur(const std::string& nom);
    static int hauteur(const std::string& nom);
};
