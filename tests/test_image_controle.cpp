// Image, aplat et séparateur : rectangles dessinés, proportions gardées, échantillonnage net.
#include <gtest/gtest.h>

#include "aide_images.h"
#include "moteur/systeme/harnais.h"
#include "moteur/controles/image_controle.h"
#include "moteur/controles/rectangle_couleur.h"
#include "moteur/controles/separateur.h"

namespace {
// Checks image, flat-colour and separator controls on a 1280x720 canvas, both by the rectangle
// each one reports and by counting exact colours in a capture. The image tests share this texture,
// red left of l / 2 and blue from there on, created with linear filtering. Rectangles and pixels
// are read only after h.avancer().
std::shared_ptr<Texture> rouge_bleu(int l, int h) {
    ImageRGBA img(l, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) img.definir_pixel(x, y, Couleur::rgb(x < l / 2 ? 0xff0000 : 0x0000ff));
    return Texture::depuis_image(std::move(img), Filtrage::Lineaire);
}
}  // namespace

TEST(ImageControle, ProportionsGardeesEtCentrees) {
    Harnais h(1280, 720);
    struct Cas { Vec2 controle; int tl, th; bool aspect; Rect attendu; };
    // With the aspect kept, the smaller ratio sets the scale: 20x10 in 100x300 gives min(5, 30) =
    // 5, so 100x50 at y = (300 - 50) / 2 = 125. The 101-wide case leaves one spare pixel, and the
    // expected x is 0, not 0.5.
    for (const Cas& c : {Cas{{200, 100}, 10, 10, true, Rect(50, 0, 100, 100)},
                         Cas{{100, 300}, 20, 10, true, Rect(0, 125, 100, 50)},
                         Cas{{90, 30}, 3, 1, true, Rect(0, 0, 90, 30)},
                         Cas{{101, 50}, 2, 1, true, Rect(0, 0, 100, 50)},
                         Cas{{200, 100}, 10, 10, false, Rect(0, 0, 200, 100)}}) {
        auto* img = h.ajouter(std::make_unique<ImageControle>(rouge_bleu(c.tl, c.th), c.controle));
        img->definir_garde_aspect(c.aspect);
        h.avancer();
        EXPECT_EQ(img->rect_image(), c.attendu) << c.controle.x << "x" << c.controle.y << " " << c.tl << "x" << c.th;
        img->liberer();
        h.avancer();
    }
    // Sans texture, rien ne casse.
    h.ajouter(std::make_unique<ImageControle>(nullptr, Vec2(10, 10)));
    h.avancer();
}

TEST(ImageControle, AuPlusProcheLesPixelsRestentFrancs) {
    Harnais h(1280, 720);
    auto* img = h.ajouter(std::make_unique<ImageControle>(rouge_bleu(2, 1), Vec2(200, 100)));
    img->definir_position(Vec2(10, 10));
    // Overrides the texture's linear filtering. Each texel then covers exactly 100x100 pixels;
    // blending around x = 110 would break the exact counts below.
    img->definir_filtrage(Filtrage::Proche);
    h.avancer();
    const ImageRGBA cap = h.capture();
    EXPECT_EQ(compter_pixels(cap, 0xff0000ffu, Rect(10, 10, 100, 100)), 100 * 100);
    EXPECT_EQ(compter_pixels(cap, 0x0000ffffu, Rect(110, 10, 100, 100)), 100 * 100);
}

TEST(ImageControle, AplatEtSeparateurs) {
    Harnais h(1280, 720);
    auto* fond = h.ajouter(std::make_unique<RectangleCouleur>(Couleur::rgb(0xfbf3e0)));
    fond->definir_plein_parent(true);
    auto* trait = h.ajouter(std::make_unique<Separateur>(false, 2, Couleur::rgb(0x8a7f66), 8));
    trait->definir_rect(Rect(100, 100, 300, 8));
    auto* vertical = h.ajouter(std::make_unique<Separateur>(true, 3, Couleur::rgb(0x2a9d8f)));
    vertical->definir_rect(Rect(600, 100, 7, 200));
    h.avancer();
    EXPECT_EQ(trait->taille_min_combinee(), Vec2(0, 8));
    // The line is centred across its thickness: (8 - 2) / 2 = 3 here, (7 - 3) / 2 = 2 for the
    // vertical one.
    EXPECT_EQ(trait->rect_trait(), Rect(0, 3, 300, 2));
    EXPECT_EQ(vertical->rect_trait(), Rect(2, 0, 3, 200));
    const ImageRGBA cap = h.capture();
    EXPECT_EQ(compter_pixels(cap, 0x8a7f66ffu), 600);
    // The same 600 as over the whole capture, so no pixel of the line falls outside this
    // rectangle.
    EXPECT_EQ(compter_pixels(cap, 0x8a7f66ffu, Rect(100, 103, 300, 2)), 600);
    EXPECT_EQ(compter_pixels(cap, 0x2a9d8fffu, Rect(602, 100, 3, 200)), 600);
    // The two lines take 600 pixels each; the background must show through the rest of the
    // separators' rectangles.
    EXPECT_EQ(compter_pixels(cap, 0xfbf3e0ffu), 1280 * 720 - 1200);
}
