// Sprites : construction des images depuis les grilles, une seule fois par nom.
#include "presentation/sprites.h"

namespace {
// The first row sets the width, so a longer row further down would write outside the image. An
// empty grid gives a 0 × 0 image.
ImageRGBA construire(const std::vector<std::string>& grille) {
    ImageRGBA img(grille.empty() ? 0 : static_cast<int>(grille[0].size()), static_cast<int>(grille.size()));
    for (std::size_t y = 0; y < grille.size(); ++y)
        for (std::size_t x = 0; x < grille[y].size(); ++x) {
            const auto it = Sprites::PALETTE.find(grille[y][x]);
            if (it != Sprites::PALETTE.end()) img.definir_pixel(static_cast<int>(x), static_cast<int>(y), it->second);
        }
    return img;
}
}  // namespace

const ImageRGBA& Sprites::image(const std::string& nom) {
    static std::map<std::string, ImageRGBA> cache;
    static const ImageRGBA vide;
    const auto deja = cache.find(nom);
    if (deja != cache.end()) return deja->second;
    const auto g = GRILLES.find(nom);
    // An unknown name is not stored: all of them share the same empty image.
    if (g == GRILLES.end()) return vide;
    // Map nodes do not move, so references handed out earlier survive later insertions.
    return cache.emplace(nom, construire(g->second)).first->second;
}

int Sprites::largeur(const std::string& nom) { return image(nom).largeur(); }
int Sprites::hauteur(const std::string& nom) { return image(nom).hauteur(); }

namespace {
std::map<std::string, std::shared_ptr<Texture>>& textures() {
    static std::map<std::string, std::shared_ptr<Texture>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<Texture> Sprites::texture(const std::string& nom) {
    // operator[] inserts a null pointer for a new name, filled just below. Unknown names get an
    // entry too, and nb_textures counts it.
    auto& t = textures()[nom];
    if (!t) t = Texture::depuis_image(image(nom), Filtrage::Proche);
    return t;
}

std::size_t Sprites::nb_textures() { return textures().size(); }
