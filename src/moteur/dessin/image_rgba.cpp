// Image logicielle : pixels RGBA8 en mémoire.
#include "moteur/dessin/image_rgba.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

// Keeps the picture in one row-major byte buffer where pixel (x, y) starts at (y * _l + x) * 4.
// creer sets both dimensions and the buffer together, and every indexing method relies on that
// agreement. Scaling and surface conversion build a new image, while filling, pixel writes and
// compositing change the current one in place.
ImageRGBA::ImageRGBA(int l, int h) { creer(l, h); }

// Negative sizes become 0, giving an empty image. Earlier pixels are lost even when the size stays
// the same.
void ImageRGBA::creer(int l, int h) {
    _l = std::max(0, l);
    _h = std::max(0, h);
    // Widening before the product keeps the byte count from being computed in int.
    _px.assign(static_cast<std::size_t>(_l) * _h * 4, 0);
}

void ImageRGBA::remplir(const Couleur& c) {
    const std::uint8_t o[4] = {c.r8(), c.g8(), c.b8(), c.a8()};
    for (std::size_t i = 0; i < _px.size(); i += 4) std::copy(o, o + 4, _px.begin() + i);
}

void ImageRGBA::definir_pixel(int x, int y, const Couleur& c) {
    if (x < 0 || y < 0 || x >= _l || y >= _h) return;
    std::uint8_t* p = &_px[(static_cast<std::size_t>(y) * _l + x) * 4];
    p[0] = c.r8();
    p[1] = c.g8();
    p[2] = c.b8();
    p[3] = c.a8();
}

Couleur ImageRGBA::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _l || y >= _h) return Couleur(0, 0, 0, 0);
    const std::uint8_t* p = &_px[(static_cast<std::size_t>(y) * _l + x) * 4];
    return Couleur::octets(p[0], p[1], p[2], p[3]);
}

std::uint32_t ImageRGBA::pixel_rgba(int x, int y) const {
    if (x < 0 || y < 0 || x >= _l || y >= _h) return 0;
    const std::uint8_t* p = &_px[(static_cast<std::size_t>(y) * _l + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Each target pixel maps back to a source pixel by truncating division: going from 2 columns to 4
// reads 0, 0, 1, 1. Truncation keeps the index below the source size.
ImageRGBA ImageRGBA::redimensionnee(int l, int h) const {
    ImageRGBA out(l, h);
    if (vide() || out.vide()) return out;
    for (int y = 0; y < out._h; ++y) {
        const int sy = static_cast<int>(static_cast<long long>(y) * _h / out._h);
        for (int x = 0; x < out._l; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * _l / out._l);
            const std::uint8_t* s = &_px[(static_cast<std::size_t>(sy) * _l + sx) * 4];
            std::copy(s, s + 4, &out._px[(static_cast<std::size_t>(y) * out._l + x) * 4]);
        }
    }
    return out;
}

void ImageRGBA::composer(const ImageRGBA& source, int x, int y) {
    // A negative offset skips the source rows that fall outside: y = -3 starts at sy = 3, landing
    // on row 0.
    for (int sy = std::max(0, -y); sy < source._h && y + sy < _h; ++sy)
        for (int sx = std::max(0, -x); sx < source._l && x + sx < _l; ++sx) {
            const std::uint8_t* s = &source._px[(static_cast<std::size_t>(sy) * source._l + sx) * 4];
            std::uint8_t* d = &_px[(static_cast<std::size_t>(y + sy) * _l + x + sx) * 4];
            const int sa = s[3], da = d[3];
            // Besides saving work, this keeps oa above zero, so the division below is defined even
            // on a transparent destination.
            if (sa == 0) continue;
            // Alpha résultant et couleurs pondérées, en entiers sur 255 × 255.
            const int oa = sa * 255 + da * (255 - sa);
            // Half of oa is added to round to nearest. White at alpha 128 over opaque black gives
            // oa = 65025, colour 128 and alpha 255.
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<std::uint8_t>((s[k] * sa * 255 + d[k] * da * (255 - sa) + oa / 2) / oa);
            d[3] = static_cast<std::uint8_t>((oa + 127) / 255);
        }
}

ImageRGBA ImageRGBA::depuis_surface(SDL_Surface* s) {
    ImageRGBA img;
    if (!s) return img;
    SDL_Surface* rgba =
        s->format->format == SDL_PIXELFORMAT_RGBA32 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return img;
    img.creer(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because the surface pitch may include padding, whereas this
    // buffer has none.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(img.donnees() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    // Only the converted copy is released here; the surface passed in still belongs to the caller.
    if (rgba != s) SDL_FreeSurface(rgba);
    return img;
}
