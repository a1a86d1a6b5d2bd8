// Aides des tests d'écran : parcours de pixels et cadres unis.
#include "aide_images.h"

#include <algorithm>

namespace {
// Gives half-open pixel ranges clipped to the image, x0 to x1 and y0 to y1 with the ends excluded;
// a zone lying outside gives an end at or below its start, so the callers' loops do not run.
void bornes(const ImageRGBA& img, const Rect& z, int& x0, int& y0, int& x1, int& y1) {
    x0 = std::max(0, static_cast<int>(z.x));
    y0 = std::max(0, static_cast<int>(z.y));
    // The cap comes before the cast because converting a float too large for an int is undefined:
    // the default zone's 1e9 becomes 1e8, then the image width.
    x1 = std::min(img.largeur(), static_cast<int>(std::min(z.droite(), 1e8f)));
    y1 = std::min(img.hauteur(), static_cast<int>(std::min(z.bas(), 1e8f)));
}
}  // namespace

int compter_pixels(const ImageRGBA& img, std::uint32_t rgba, Rect zone) {
    int x0, y0, x1, y1, n = 0;
    bornes(img, zone, x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += img.pixel_rgba(x, y) == rgba;
    return n;
}

void rangees_de(const ImageRGBA& img, std::uint32_t rgba, Rect zone, int& premiere, int& derniere) {
    int x0, y0, x1, y1;
    bornes(img, zone, x0, y0, x1, y1);
    premiere = derniere = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (img.pixel_rgba(x, y) == rgba) {
                // Rows are scanned downwards, so the first hit fixes premiere and the latest hit
                // is derniere.
                if (premiere < 0) premiere = y;
                derniere = y;
                break;
            }
}

StyleCadre cadre_uni(const Couleur& c, ValeursMarges contenu) {
    ImageRGBA img(6, 6);
    img.remplir(c);
    StyleCadre s;
    s.texture = Texture::depuis_image(std::move(img), Filtrage::Proche);
    // Slices of 2 on each side of a 6-pixel image leave a 2-pixel centre.
    s.tranches = Tranches{2, 2, 2, 2};
    s.contenu = contenu;
    return s;
}
