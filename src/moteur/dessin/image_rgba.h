// ImageRGBA : image logicielle 8 bits par canal, base de tout le pixel art généré.
#pragma once
#include <cstdint>
#include <vector>

#include "moteur/dessin/couleur.h"

struct SDL_Surface;

class ImageRGBA {
public:
    ImageRGBA() = default;
    ImageRGBA(int largeur, int hauteur);  // transparente

    void creer(int largeur, int hauteur);  // transparente
    void remplir(const Couleur& c);
    // Hors de l'image : ignoré (écriture) ou transparent (lecture).
    void definir_pixel(int x, int y, const Couleur& c);
    Couleur pixel(int x, int y) const;
    std::uint32_t pixel_rgba(int x, int y) const;  // 0xRRGGBBAA
    // Agrandit ou réduit au plus proche voisin.
    ImageRGBA redimensionnee(int largeur, int hauteur) const;
    // Pose `source` par-dessus, son coin en (x, y) (alpha non prémultiplié) ; ce qui déborde est ignoré.
    void composer(const ImageRGBA& source, int x, int y);
    // Les pixels d'une surface SDL, quel que soit son format ; vide si la conversion échoue.
    static ImageRGBA depuis_surface(SDL_Surface* s);

    int largeur() const { return _l; }
    int hauteur() const { return _h; }
    bool vide() const { return _l <= 0 || _h <= 0; }
    // Octets R, G, B, A ligne par ligne.
    const std::uint8_t* donnees() const { return _px.data(); }
    std::uint8_t* donnees() { return _px.data(); }

    bool operator==(const ImageRGBA&) const = default;

private:
    int _l = 0;
    int _h = 0;
    std::vector<std::uint8_t> _px;
};
