// Sprites : grilles bien formées, tailles des dessins, pixels transparents hors palette.
#include <gtest/gtest.h>

#include <set>

#include "presentation/sprites.h"

// Each grid is a list of rows with one char per pixel, so equal row lengths make the drawing a
// full rectangle.
TEST(Sprites, GrillesBienFormees) {
    EXPECT_EQ(Sprites::PALETTE.size(), 36u);
    for (const auto& [nom, grille] : Sprites::GRILLES) {
        // Fatal on purpose: grille[0] is read below and does not exist in an empty grid. The first
        // empty grid therefore ends the whole test.
        ASSERT_FALSE(grille.empty()) << nom;
        for (std::size_t y = 0; y < grille.size(); ++y) {
            EXPECT_EQ(grille[y].size(), grille[0].size()) << nom << " ligne " << y;
            // The dot marks a transparent pixel and is accepted without a palette entry; any other
            // char needs one, since its colour is looked up there.
            for (char c : grille[y]) EXPECT_TRUE(c == '.' || Sprites::PALETTE.count(c)) << nom << " : " << c;
        }
    }
}

TEST(Sprites, TaillesEtLettresDeChaqueDessin) {
    // l counts columns and h rows; lettres lists each char used once, in ascending order and
    // without the dot.
    struct Cas { const char* nom; int l, h; const char* lettres; };
    const Cas cas[] = {
        {"vuraz", 24, 24, "BCFGKLOWYbcly"},
        {"vuraz_cligne", 24, 24, "BCFGLOYbcly"},
        {"vuraz_parle", 24, 24, "BCFGKLOWYbcly"},
        {"vuraz_contente", 24, 24, "BCFGLOYbcly"},
        {"vuraz_oups", 24, 24, "BCDFGKLOWYbcly"},
        {"vazuvodod", 20, 25, "KOPRSTVWprt"},
        {"vazuvodod_clin", 20, 25, "KOPRSTVWprt"},
        {"vazuvodod_halloween", 20, 25, "FKOPSTVWpt"},
        {"vazuvodod_halloween_clin", 20, 25, "FKOPSTVWpt"},
        {"vazuvodod_noel", 20, 25, "KOPRTVWprt"},
        {"vazuvodod_noel_clin", 20, 25, "KOPRTVWprt"},
        {"etoile", 11, 11, "HOSs"},
        {"etoile_vide", 11, 11, "EOe"},
        {"coche", 12, 10, "OQq"},
        {"croix", 10, 10, "OXx"},
        {"livre", 12, 10, "MNOUu"},
        {"coeur", 9, 8, "MOZ"},
        {"etincelle", 7, 7, "HS"},
        {"etincelle2", 7, 7, "HS"},
    };
    // With distinct names in the table, equal sizes plus the lookup below mean both hold the same
    // drawings. A new drawing fails here until it gets a row.
    EXPECT_EQ(Sprites::GRILLES.size(), std::size(cas));
    for (const Cas& c : cas) {
        // Stops before at(), which throws on a missing name.
        ASSERT_TRUE(Sprites::GRILLES.count(c.nom)) << c.nom;
        EXPECT_EQ(Sprites::largeur(c.nom), c.l) << c.nom;
        EXPECT_EQ(Sprites::hauteur(c.nom), c.h) << c.nom;
        std::set<char> vues;
        for (const auto& ligne : Sprites::GRILLES.at(c.nom))
            for (char ch : ligne)
                if (ch != '.') vues.insert(ch);
        // The set drops duplicates and sorts by char code, capitals before small letters in ASCII:
        // etoile gives "HOSs".
        EXPECT_EQ(std::string(vues.begin(), vues.end()), c.lettres) << c.nom;
    }
}

TEST(Sprites, ImagesOpaquesOuTransparentesEtGardees) {
    const ImageRGBA& v = Sprites::image("vuraz");
    // Addresses are compared, not pixels: a second request must return the very same image.
    EXPECT_EQ(&v, &Sprites::image("vuraz"));
    const auto& g = Sprites::GRILLES.at("vuraz");
    for (int y = 0; y < v.hauteur(); ++y)
        for (int x = 0; x < v.largeur(); ++x) {
            // The grid is indexed row first, while the pixel calls take x first.
            const char c = g[y][x];
            // Zero covers all four channels, so a transparent pixel must carry no leftover colour
            // either.
            if (c == '.') EXPECT_EQ(v.pixel_rgba(x, y), 0u);
            else EXPECT_EQ(v.pixel(x, y), Couleur::octets(Sprites::PALETTE.at(c).r8(), Sprites::PALETTE.at(c).g8(),
                                                           Sprites::PALETTE.at(c).b8()));
        }
    // Haut et bas vides, comme les variantes qui se remplacent au même endroit.
    for (int x = 0; x < 24; ++x) {
        EXPECT_EQ(v.pixel_rgba(x, 0), 0u);
        // Row 23 is the last of the 24.
        EXPECT_EQ(v.pixel_rgba(x, 23), 0u);
    }
    // An unknown name yields an empty image, not an error.
    EXPECT_TRUE(Sprites::image("inconnu").vide());
}

TEST(Sprites, UneTextureParNomPourToutLaPartie) {
    // Repeated requests for one name must share a texture, while two names of equal size must not.
    const auto t = Sprites::texture("etoile");
    EXPECT_EQ(t, Sprites::texture("etoile"));
    EXPECT_NE(t, Sprites::texture("etoile_vide"));
    EXPECT_EQ(t->largeur(), 11);
    EXPECT_EQ(t->filtrage(), Filtrage::Proche);
    EXPECT_TRUE(t->image() == Sprites::image("etoile"));
}
