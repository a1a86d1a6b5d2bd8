// Pixel : le cache unique des cadres, pointes et sprites agrandis, et les copies à marges.
#include "presentation/pixel.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <variant>

#include "moteur/controles/image_controle.h"
#include "presentation/sprites.h"

namespace {
using Piece = std::variant<StyleCadre, std::shared_ptr<Texture>>;

// Frames and textures live in one map, so the prefix written by the _cle_ functions decides which
// type std::get may ask for; the wrong one throws. Map nodes stay in place when others are
// inserted, and no code here erases, so references returned by cadre stay valid.
std::map<std::string, Piece>& cache() {
    static std::map<std::string, Piece> c;
    return c;
}

std::string octets(const Couleur& c) {
    char b[16];
    std::snprintf(b, sizeof b, "%02x%02x%02x%02x", c.r8(), c.g8(), c.b8(), c.a8());
    return b;
}

std::shared_ptr<Texture> agrandie(const ImageRGBA& img, int k) {
    return Texture::depuis_image(img.redimensionnee(img.largeur() * k, img.hauteur() * k), Filtrage::Proche);
}
}  // namespace

std::string Pixel::_cle_cadre(const Couleur& fond, const Couleur& bord, int relief, bool lisere) {
    return "cadre:" + octets(fond) + ":" + octets(bord) + ":" + std::to_string(relief) + (lisere ? ":l" : ":-");
}

std::string Pixel::_cle_pointe(const Couleur& fond, const Couleur& bord) {
    return "pointe:" + octets(fond) + ":" + octets(bord);
}

std::string Pixel::_cle_agrandie(const std::string& nom, int echelle) {
    return "sprite:" + std::to_string(echelle) + ":" + nom;
}

const StyleCadre& Pixel::cadre(const Couleur& fond, const Couleur& bord, int relief, bool lisere) {
    // Clamped before the key is built, so reliefs -3 and 0 share one entry.
    relief = std::max(0, relief);
    const std::string cle = _cle_cadre(fond, bord, relief, lisere);
    auto it = cache().find(cle);
    if (it == cache().end()) {
        StyleCadre s;
        s.texture = agrandie(image_cadre(fond, bord, relief, lisere), PX);
        // In screen pixels: with relief 2 the 12 × 14 image becomes 48 × 56. Edges of 16, and 24
        // at the bottom to hold the shadow band, leave a 16 × 16 centre to stretch.
        s.tranches = Tranches{4 * PX, 4 * PX, 4 * PX, (4 + relief) * PX};
        s.contenu = ValeursMarges{3.0f * PX, 2.0f * PX, 3.0f * PX, static_cast<float>((2 + relief) * PX)};
        it = cache().emplace(cle, std::move(s)).first;
    }
    return std::get<StyleCadre>(it->second);
}

StyleCadre Pixel::cadre_marges(const Couleur& fond, const Couleur& bord, int relief, float h, float v) {
    StyleCadre s = cadre(fond, bord, relief, true);
    // The clamp is repeated because cadre only corrects its own copy of relief; a relief of -1
    // would otherwise take 4 pixels off the bottom.
    s.contenu = ValeursMarges{h, v, h, v + static_cast<float>(std::max(0, relief) * PX)};
    return s;
}

StyleCadre Pixel::cadre_texte(const Couleur& fond, const Couleur& bord, int relief, float h, float v,
                              int taille_police) {
    StyleCadre s = cadre_marges(fond, bord, relief, h, v);
    // What leaves the top goes to the bottom, so the total height is unchanged. Size 34 with v = 8
    // and relief 2 moves 3 pixels: 5 above, 19 below. The cap at v keeps the top margin from going
    // negative.
    const float d = std::min(remontee(taille_police), v);
    s.contenu.haut -= d;
    s.contenu.bas += d;
    return s;
}

std::shared_ptr<Texture> Pixel::pointe_bulle(const Couleur& fond, const Couleur& bord) {
    const std::string cle = _cle_pointe(fond, bord);
    auto it = cache().find(cle);
    if (it == cache().end()) it = cache().emplace(cle, agrandie(image_pointe(fond, bord), PX)).first;
    return std::get<std::shared_ptr<Texture>>(it->second);
}

std::shared_ptr<Texture> Pixel::texture_agrandie(const std::string& nom, int echelle) {
    echelle = std::max(1, echelle);
    const std::string cle = _cle_agrandie(nom, echelle);
    auto it = cache().find(cle);
    // The pixels come from the sprite's own texture, so a first call here also adds that name to
    // the texture cache in Sprites.
    if (it == cache().end()) it = cache().emplace(cle, agrandie(Sprites::texture(nom)->image(), echelle)).first;
    return std::get<std::shared_ptr<Texture>>(it->second);
}

std::unique_ptr<ImageControle> Pixel::icone(const std::string& nom, int echelle) {
    // Reuses the shared unscaled texture and enlarges through the control's size: the 11 × 11 star
    // at scale 3 asks for 33 × 33.
    const auto tex = Sprites::texture(nom);
    auto i = std::make_unique<ImageControle>(
        tex, Vec2(static_cast<float>(tex->largeur() * echelle), static_cast<float>(tex->hauteur() * echelle)));
    i->definir_nom("icone " + nom);
    i->definir_garde_aspect(true);
    i->definir_filtrage(Filtrage::Proche);
    i->definir_filtre_souris(FiltreSouris::Ignorer);
    return i;
}

std::size_t Pixel::nb_en_cache() { return cache().size(); }
