// Polices : textes tramés une seule fois, à l'échelle réelle, avec leur contour.
#include <gtest/gtest.h>

#include <SDL.h>

#include "moteur/polices.h"

namespace {

// Un rendu logiciel sur une surface : pas de fenêtre, les vraies textures SDL.
struct RenduLogiciel {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* rendu = SDL_CreateSoftwareRenderer(surface);
    ~RenduLogiciel() {
        Polices::oublier_rendu(rendu);
        SDL_DestroyRenderer(rendu);
        SDL_FreeSurface(surface);
    }
};

int largeur_px(SDL_Texture* t) {
    int l = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &l, &h);
    return l;
}

}  // namespace

TEST(Polices, UnTexteTrameUneFoisPuisServiDuCache) {
    RenduLogiciel r;
    ASSERT_NE(r.rendu, nullptr);
    const Couleur blanc = Couleur::rgb(0xffffff);
    const std::uint64_t avant = Polices::nb_tramages();
    const TexteTrame& a = Polices::trame(r.rendu, Polices::GRASSE, 34, "Jouer  ▶", blanc);
    ASSERT_NE(a.texture, nullptr);
    EXPECT_EQ(Polices::nb_tramages(), avant + 1);
    EXPECT_EQ(Polices::trame(r.rendu, Polices::GRASSE, 34, "Jouer  ▶", blanc).texture, a.texture);
    EXPECT_EQ(Polices::nb_tramages(), avant + 1) << "même texte, même style : rien de plus à tramer";

    // Chaque élément de la clé compte.
    Polices::trame(r.rendu, Polices::REGULIERE, 34, "Jouer  ▶", blanc);
    Polices::trame(r.rendu, Polices::GRASSE, 36, "Jouer  ▶", blanc);
    Polices::trame(r.rendu, Polices::GRASSE, 34, "Jouer  ▶", Couleur::rgb(0x2b2a33));
    Polices::trame(r.rendu, Polices::GRASSE, 34, "Jouer  ▶", blanc, 5, Couleur::rgb(0x103030));
    Polices::trame(r.rendu, Polices::GRASSE, 34, "Jouer", blanc);
    EXPECT_EQ(Polices::nb_tramages(), avant + 6);

    // Rien à tramer pour un texte vide.
    EXPECT_EQ(Polices::trame(r.rendu, Polices::GRASSE, 34, "", blanc).texture, nullptr);
}

TEST(Polices, TrameALEchelleReelleEtMesureEnPixelsLogiques) {
    RenduLogiciel r;
    const Couleur c = Couleur::rgb(0x2b2a33);
    const TexteTrame& x1 = Polices::trame(r.rendu, Polices::REGULIERE, 30, "éléphant", c, 0, Couleur(), 1.0f);
    const TexteTrame& x2 = Polices::trame(r.rendu, Polices::REGULIERE, 30, "éléphant", c, 0, Couleur(), 2.0f);
    ASSERT_NE(x2.texture, nullptr);
    EXPECT_NE(x1.texture, x2.texture);
    // Deux fois plus de pixels réels, la même place logique (à l'arrondi des glyphes près).
    EXPECT_NEAR(largeur_px(x2.texture), 2 * largeur_px(x1.texture), 4);
    EXPECT_NEAR(x2.largeur, x1.largeur, 2.0f);
    EXPECT_NEAR(x1.largeur, Polices::largeur(Polices::REGULIERE, 30, "éléphant"), 1.0f);

    // Le contour agrandit le texte de son épaisseur de chaque côté.
    const TexteTrame& o = Polices::trame(r.rendu, Polices::GRASSE, 30, "Suite", c, 5, Couleur::rgb(0xffffff));
    const TexteTrame& n = Polices::trame(r.rendu, Polices::GRASSE, 30, "Suite", c);
    EXPECT_NEAR(o.largeur, n.largeur + 10, 1.0f);
    EXPECT_FLOAT_EQ(o.contour, 5.0f);
}

TEST(Polices, UneFaceAbsenteNeFaitRienTomber) {
    RenduLogiciel r;
    EXPECT_EQ(Polices::fonte("fonts/absente.ttf", 30), nullptr);
    EXPECT_EQ(Polices::trame(r.rendu, "fonts/absente.ttf", 30, "chat", Couleur()).texture, nullptr);
    const MetriquesPolice m = Polices::metriques("fonts/absente.ttf", 30);
    EXPECT_EQ(m.hauteur, 30);
}
