// Rendu hors écran : pixels du rendu logiciel (agrandissement net, opacité, échelle, neuf tranches).
#include <gtest/gtest.h>

#include "moteur/harnais.h"
#include "moteur/rendu.h"
#include "moteur/texture.h"

namespace {
// Dessine une fonction de dessin comme contrôle plein écran.
class Dessin : public Controle {
public:
    explicit Dessin(std::function<void(Rendu&)> f) : _f(std::move(f)) { definir_plein_parent(true); }

protected:
    void _dessiner(Rendu& r) override { _f(r); }

private:
    std::function<void(Rendu&)> _f;
};
}  // namespace

TEST(Rendu, AgrandissementAuPlusProcheGardeLesBordsNets) {
    Harnais h(64, 36);
    ImageRGBA img(2, 1);
    img.definir_pixel(0, 0, Couleur::rgb(0xff0000));
    img.definir_pixel(1, 0, Couleur::rgb(0x0000ff));
    auto tex = Texture::depuis_image(img, Filtrage::Proche);
    h.ajouter(std::make_unique<Dessin>([&](Rendu& r) { r.texture(*tex, Rect(0, 0, 16 * 20, 8 * 20)); }));
    h.avancer();
    const ImageRGBA cap = h.capture();
    // Canevas 1280 × 720 sur 64 × 36 pixels : échelle 1/20 ; la texture couvre 16 × 8 pixels.
    for (int x = 0; x < 16; ++x) EXPECT_EQ(cap.pixel_rgba(x, 3), x < 8 ? 0xff0000ffu : 0x0000ffffu) << x;
    EXPECT_EQ(cap.pixel_rgba(16, 3), 0x000000ffu);
}
