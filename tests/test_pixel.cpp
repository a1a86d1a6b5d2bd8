// Pixel : l'image des cadres pixel par pixel, la remontée du texte, la pointe de bulle.
#include <gtest/gtest.h>

#include "presentation/pixel.h"

namespace {
// The two colours differ in every channel, and no two channels within one colour are equal, so
// swapping fill with border, or red with blue, cannot pass unnoticed.
const Couleur FOND = Couleur::rgb(0x2a9d8f);
const Couleur BORD = Couleur::rgb(0x123456);

// Ce que doit montrer la case (x, y) d'un cadre de relief r, d'après son plan ligne par ligne.
char attendu(int x, int y, int r, bool lisere) {
    // The top and bottom rows are tested before the side columns, otherwise the four transparent
    // corners would be read as border.
    const bool bord_col = x == 0 || x == 11;
    const int bas = 11 + r;
    if (y == 0 || y == bas) return (x == 0 || x == 11) ? '.' : 'B';
    if (bord_col) return 'B';
    if (y == 1) return (x == 1 || x == 10) ? 'B' : (lisere ? 'H' : 'F');
    // Without relief there is no shadow band. With r = 2 the rows run from 0 to 13: row 10 is fill
    // with a shadow pixel at each end, row 11 is all shadow between the borders, row 12 is shadow
    // closed by border corners, and row 13 is the bottom edge.
    if (r == 0) {
        if (y == 10) return (x == 1 || x == 10) ? 'B' : 'F';
        if (y == 2 && x == 1) return lisere ? 'h' : 'F';
        return 'F';
    }
    if (y == 10 + r) return (x == 1 || x == 10) ? 'B' : 'S';
    if (y == 2 && x == 1) return lisere ? 'h' : 'F';
    if (y <= 9) return 'F';
    if (y == 10) return (x == 1 || x == 10) ? 'S' : 'F';
    return 'S';
}

// Red goes in the top byte and alpha in the lowest. Casting before the shift keeps a red of 128 or
// more out of an int's sign bit.
std::uint32_t rgba(const Couleur& c) {
    return (std::uint32_t(c.r8()) << 24) | (std::uint32_t(c.g8()) << 16) | (std::uint32_t(c.b8()) << 8) | c.a8();
}
}  // namespace

TEST(PixelCadre, ImageLigneParLigneSelonLeRelief) {
    // Lookups use at(), which throws on an unlisted letter instead of quietly comparing against
    // zero.
    const std::map<char, std::uint32_t> teintes = {
        {'.', 0u}, {'B', rgba(BORD)}, {'F', rgba(FOND)}, {'S', rgba(FOND.foncee(0.22f))},
        {'H', rgba(FOND.eclaircie(0.45f))}, {'h', rgba(FOND.eclaircie(0.3f))}};
    for (bool lisere : {true, false})
        for (int r = 0; r <= 3; ++r) {
            const ImageRGBA img = Pixel::image_cadre(FOND, BORD, r, lisere);
            // The sizes are asserted first because the loops below read pixels within these
            // bounds.
            ASSERT_EQ(img.largeur(), 12);
            ASSERT_EQ(img.hauteur(), 12 + r);
            for (int y = 0; y < img.hauteur(); ++y)
                for (int x = 0; x < 12; ++x)
                    EXPECT_EQ(img.pixel_rgba(x, y), teintes.at(attendu(x, y, r, lisere)))
                        << "relief " << r << " liseré " << lisere << " en (" << x << ", " << y << ")";
        }
}

TEST(PixelCadre, RemonteeArrondieAuPlusProche) {
    struct Cas { int taille; float remontee; };
    // The pairs 6/7 and 30/32 straddle the points where the result steps up. The negative size
    // mirrors 7: adding a half and truncating would give 0 there.
    for (const Cas& c : {Cas{22, 2}, {24, 2}, {28, 2}, {30, 2}, {32, 3}, {34, 3}, {36, 3}, {40, 3}, {60, 5},
                         {0, 0}, {6, 0}, {7, 1}, {-7, -1}})
        EXPECT_EQ(Pixel::remontee(c.taille), c.remontee) << c.taille;
}

TEST(PixelPointe, LignesDeLaPointe) {
    // Par ligne : colonnes transparentes, puis deux de bord, puis le fond jusqu'au bout.
    const char* lignes[7] = {"......BBF", "....BBFFF", "..BBFFFFF", "BBFFFFFFF",
                             "..BBFFFFF", "....BBFFF", "......BBF"};
    const ImageRGBA img = Pixel::image_pointe(FOND, BORD);
    ASSERT_EQ(img.largeur(), 9);
    ASSERT_EQ(img.hauteur(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            const char c = lignes[y][x];
            EXPECT_EQ(img.pixel_rgba(x, y), c == '.' ? 0u : rgba(c == 'B' ? BORD : FOND)) << x << "," << y;
        }
}

TEST(PixelCache, MemesArgumentsMemeCadreEtMarges) {
    // Addresses are compared, not contents: equal arguments must return the very same object.
    const StyleCadre& a = Pixel::cadre(FOND, BORD, 2, true);
    EXPECT_EQ(&a, &Pixel::cadre(FOND, BORD, 2, true));
    EXPECT_NE(&a, &Pixel::cadre(FOND.avec_alpha(0.5f), BORD, 2, true));  // l'alpha compte
    EXPECT_NE(&a, &Pixel::cadre(FOND, BORD.avec_alpha(0.99f), 2, true));
    EXPECT_NE(&a, &Pixel::cadre(FOND, BORD, 2, false));
    EXPECT_NE(&a, &Pixel::cadre(FOND, BORD, 1, true));
    struct Cas { int relief; int haut_image; float bas_contenu; int bas_tranche; };
    // Everything scales by four. With relief 2 the height is (12 + 2) × 4 = 56, the bottom slice
    // (4 + 2) × 4 = 24, and the bottom margin 8 + 2 × 4 = 16.
    for (const Cas& c : {Cas{0, 48, 8, 16}, {1, 52, 12, 20}, {2, 56, 16, 24}, {3, 60, 20, 28}}) {
        const StyleCadre& s = Pixel::cadre(FOND, BORD, c.relief);
        EXPECT_EQ(s.texture->largeur(), 48);
        EXPECT_EQ(s.texture->hauteur(), c.haut_image);
        EXPECT_EQ(s.tranches, (Tranches{16, 16, 16, c.bas_tranche}));
        EXPECT_EQ(s.contenu, (ValeursMarges{12, 8, 12, c.bas_contenu}));
        // L'image agrandie quatre fois, au plus proche.
        EXPECT_TRUE(s.texture->image() == Pixel::image_cadre(FOND, BORD, c.relief, true).redimensionnee(48, c.haut_image));
    }
}

TEST(PixelCache, CopiesAMargesEtTexteRemonte) {
    // Taken by value, so the margins can be edited. The bottom one is 10 plus 4 for one step of
    // relief.
    StyleCadre m = Pixel::cadre_marges(FOND, BORD, 1, 30, 10);
    EXPECT_EQ(m.contenu, (ValeursMarges{30, 10, 30, 14}));
    EXPECT_EQ(m.texture, Pixel::cadre(FOND, BORD, 1).texture);  // l'image est partagée
    m.contenu.haut = 99;  // changer la copie ne touche à rien d'autre
    EXPECT_EQ(Pixel::cadre(FOND, BORD, 1).contenu, (ValeursMarges{12, 8, 12, 12}));
    EXPECT_EQ(Pixel::cadre_marges(FOND, BORD, 1, 30, 10).contenu.haut, 10);
    struct Cas { float v; int taille; float haut, bas; };
    // The text lift moves from the top margin to the bottom one, keeping their sum. Size 60 lifts
    // by 5, so 6 becomes 1 above and 6 + 8 + 5 below; with only 2 available, the lift stops at 2
    // and the top stays at 0.
    for (const Cas& c : {Cas{6, 60, 1, 6 + 8 + 5}, {2, 60, 0, 2 + 8 + 2}, {8, 34, 5, 8 + 8 + 3}})
        EXPECT_EQ(Pixel::cadre_texte(FOND, BORD, 2, 30, c.v, c.taille).contenu, (ValeursMarges{30, c.haut, 30, c.bas}))
            << c.v << " " << c.taille;
}

TEST(PixelCache, PointeEtSpriteAgrandi) {
    const auto p = Pixel::pointe_bulle(FOND, BORD);
    EXPECT_EQ(p, Pixel::pointe_bulle(FOND, BORD));
    EXPECT_EQ(p->largeur(), 36);
    EXPECT_EQ(p->hauteur(), 28);
    const auto e = Pixel::texture_agrandie("etoile", 3);
    EXPECT_EQ(e, Pixel::texture_agrandie("etoile", 3));
    EXPECT_NE(e, Pixel::texture_agrandie("etoile", 2));
    EXPECT_EQ(e->largeur(), 33);
    // At scale 3, column 16 falls in source column 16 / 3 = 5.
    EXPECT_EQ(e->image().pixel_rgba(16, 0), Pixel::texture_agrandie("etoile", 1)->image().pixel_rgba(5, 0));
    // Les trois sortes de clés ne se confondent pas, même avec des noms qui y ressemblent.
    EXPECT_NE(Pixel::_cle_agrandie("x", 1), Pixel::_cle_pointe(FOND, BORD));
    // The first six characters must already differ, whatever colours follow in the key.
    EXPECT_NE(Pixel::_cle_cadre(FOND, BORD, 2, true).substr(0, 6), Pixel::_cle_pointe(FOND, BORD).substr(0, 6));
}
