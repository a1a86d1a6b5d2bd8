// Pixel : les images en pixels d'art des cadres et de la pointe de bulle, avant agrandissement.
#include "presentation/pixel.h"

#include <cmath>

void Pixel::_rect_crante(ImageRGBA& img, int x0, int y0, int x1, int y1, const Couleur& c) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const bool coin = (x == x0 || x == x1) && (y == y0 || y == y1);
            if (!coin) img.definir_pixel(x, y, c);
        }
}

ImageRGBA Pixel::image_cadre(const Couleur& fond, const Couleur& bord, int relief, bool lisere) {
    const int r = relief < 0 ? 0 : relief;
    ImageRGBA img(12, 12 + r);
    _rect_crante(img, 0, 0, 11, 11 + r, bord);
    _rect_crante(img, 1, 1, 10, 10 + r, fond.foncee(0.22f));
    _rect_crante(img, 1, 1, 10, 10, fond);
    if (lisere) {
        const Couleur haut = fond.eclaircie(0.45f);
        for (int x = 2; x <= 9; ++x) img.definir_pixel(x, 1, haut);
        img.definir_pixel(1, 2, fond.eclaircie(0.3f));
    }
    return img;
}

ImageRGBA Pixel::image_pointe(const Couleur& fond, const Couleur& bord) {
    // Par ligne : première colonne du bord ; le bord fait deux colonnes, le fond va jusqu'au bout.
    static constexpr int DEBUT_BORD[7] = {6, 4, 2, 0, 2, 4, 6};
    ImageRGBA img(9, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = DEBUT_BORD[y]; x < 9; ++x) img.definir_pixel(x, y, x < DEBUT_BORD[y] + 2 ? bord : fond);
    return img;
}

float Pixel::remontee(int taille_police) {
    return static_cast<float>(std::round(taille_police * REMONTEE));
}
