// Pixel : les pièces en pixel art des cadres (neuf parts), la pointe de bulle, les sprites agrandis.
#pragma once
#include <memory>
#include <string>

#include "moteur/dessin/couleur.h"
#include "moteur/dessin/image_rgba.h"
#include "moteur/dessin/style_cadre.h"
#include "moteur/dessin/texture.h"

class ImageControle;

class Pixel {
public:
    static constexpr int PX = 4;               // pixels d'écran par pixel d'art
    static constexpr double REMONTEE = 0.08;   // part de la taille de police dont le texte remonte

    // Le cadre de ces couleurs, gardé pour toute la partie : à ne pas modifier (cadre_marges en fait
    // une copie).
    static const StyleCadre& cadre(const Couleur& fond, const Couleur& bord, int relief = 2, bool lisere = true);
    // Une copie du cadre, marges du contenu : h à gauche et à droite, v en haut, v + relief × PX en bas.
    static StyleCadre cadre_marges(const Couleur& fond, const Couleur& bord, int relief, float h, float v);
    // Comme cadre_marges, le texte remonté de min(remontee(taille_police), v).
    static StyleCadre cadre_texte(const Couleur& fond, const Couleur& bord, int relief, float h, float v,
                                  int taille_police);
    // taille_police × REMONTEE, arrondi au plus proche (moitiés loin de zéro).
    static float remontee(int taille_police);
    // La pointe de la bulle de parole (36 × 28 pixels d'écran), tournée vers la gauche.
    static std::shared_ptr<Texture> pointe_bulle(const Couleur& fond, const Couleur& bord);
    // Un sprite agrandi `echelle` fois au plus proche.
    static std::shared_ptr<Texture> texture_agrandie(const std::string& nom, int echelle = 3);
    // Une image neuve (pas gardée) montrant un sprite, taille minimale celle du sprite × echelle.
    static std::unique_ptr<ImageControle> icone(const std::string& nom, int echelle = 3);

    // Pièces gardées (cadres, pointes, sprites agrandis) : elles ne dépendent que des couleurs et
    // des sprites du jeu, leur nombre se stabilise.
    static std::size_t nb_en_cache();
    // L'image d'un cadre en pixels d'art : 12 × (12 + relief), coins crantés, bande d'ombre en bas.
    static ImageRGBA image_cadre(const Couleur& fond, const Couleur& bord, int relief, bool lisere);
    // La pointe de bulle en pixels d'art (9 × 7).
    static ImageRGBA image_pointe(const Couleur& fond, const Couleur& bord);
    // Les clés du cache : trois sortes qui ne se confondent jamais.
    static std::string _cle_cadre(const Couleur& fond, const Couleur& bord, int relief, bool lisere);
    static std::string _cle_pointe(const Couleur& fond, const Couleur& bord);
    static std::string _cle_agrandie(const std::string& nom, int echelle);
    // Rectangle plein sauf ses quatre coins, bornes comprises.
    static void _rect_crante(ImageRGBA& img, int x0, int y0, int x1, int y1, const Couleur& c);
};
