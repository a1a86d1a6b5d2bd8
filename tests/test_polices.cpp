// Polices : textes tramés une seule fois, à l'échelle réelle, avec leur contour.
#include <gtest/gtest.h>

#include "moteur/polices.h"

TEST(Polices, UnTexteTrameUneFoisPuisServiDuCache) {
    const Couleur blanc = Couleur::rgb(0xffffff);
    const std::uint64_t avant = Polices::nb_tramages();
    const TexteTrame a = Polices::trame(Polices::GRASSE, 34, "Jouer  ▶", blanc);
    ASSERT_NE(a.texture, nullptr) << "police introuvable sous " << Polices::GRASSE;
    EXPECT_EQ(Polices::nb_tramages(), avant + 1);
    EXPECT_EQ(Polices::trame(Polices::GRASSE, 34, "Jouer  ▶", blanc).texture, a.texture);
    EXPECT_EQ(Polices::nb_tramages(), avant + 1) << "même texte, même style : rien de plus à tramer";

    // Chaque élément de la clé compte.
    Polices::trame(Polices::REGULIERE, 34, "Jouer  ▶", blanc);
    Polices::trame(Polices::GRASSE, 36, "Jouer  ▶", blanc);
    Polices::trame(Polices::GRASSE, 34, "Jouer  ▶", Couleur::rgb(0x2b2a33));
    Polices::trame(Polices::GRASSE, 34, "Jouer  ▶", blanc, 5, Couleur::rgb(0x103030));
    Polices::trame(Polices::GRASSE, 34, "Jouer  ▶", blanc, 5, Couleur::rgb(0x000000));
    Polices::trame(Polices::GRASSE, 34, "Jouer  ▶", blanc, 0, Couleur(), 2.0f);
    Polices::trame(Polices::GRASSE, 34, "Jouer", blanc);
    EXPECT_EQ(Polices::nb_tramages(), avant + 8);

    // Rien à tramer pour un texte vide.
    EXPECT_EQ(Polices::trame(Polices::GRASSE, 34, "", blanc).texture, nullptr);
}

TEST(Polices, TrameALEchelleReelleEtMesureEnPixelsLogiques) {
    const Couleur c = Couleur::rgb(0x2b2a33);
    const TexteTrame x1 = Polices::trame(Polices::REGULIERE, 30, "éléphant", c, 0, Couleur(), 1.0f);
    const TexteTrame x2 = Polices::trame(Polices::REGULIERE, 30, "éléphant", c, 0, Couleur(), 2.0f);
    ASSERT_NE(x2.texture, nullptr);
    EXPECT_NE(x1.texture, x2.texture);
    // Deux fois plus de pixels réels, la même place logique (à l'arrondi des glyphes près).
    EXPECT_NEAR(x2.texture->largeur(), 2 * x1.texture->largeur(), 4);
    EXPECT_NEAR(x2.largeur, x1.largeur, 2.0f);
    EXPECT_NEAR(x1.largeur, Polices::largeur(Polices::REGULIERE, 30, "éléphant"), 1.0f);
    EXPECT_EQ(x1.texture->filtrage(), Filtrage::Lineaire);

    // Le contour agrandit le texte de son épaisseur de chaque côté, et se voit sous le texte.
    const TexteTrame o = Polices::trame(Polices::GRASSE, 30, "Suite", Couleur::rgb(0xffffff), 5, Couleur::rgb(0xff0000));
    const TexteTrame n = Polices::trame(Polices::GRASSE, 30, "Suite", Couleur::rgb(0xffffff));
    EXPECT_NEAR(o.largeur, n.largeur + 10, 1.0f);
    EXPECT_FLOAT_EQ(o.contour, 5.0f);
    int rouges = 0, blancs = 0;
    const ImageRGBA& img = o.texture->image();
    for (int y = 0; y < img.hauteur(); ++y)
        for (int x = 0; x < img.largeur(); ++x) {
            const std::uint32_t p = img.pixel_rgba(x, y);
            rouges += p == 0xff0000ffu;
            blancs += p == 0xffffffffu;
        }
    EXPECT_GT(rouges, 100);
    EXPECT_GT(blancs, 100);
}

TEST(Polices, UneFaceAbsenteNeFaitRienTomber) {
    EXPECT_EQ(Polices::fonte("fonts/absente.ttf", 30), nullptr);
    EXPECT_EQ(Polices::trame("fonts/absente.ttf", 30, "chat", Couleur()).texture, nullptr);
    EXPECT_EQ(Polices::metriques("fonts/absente.ttf", 30).hauteur, 30);
}
