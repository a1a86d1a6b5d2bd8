// Forme (figure) : ce que fixe un jeton, points des formes, rotation, centre et rayon.
#include <gtest/gtest.h>

#include <numbers>

#include "contenu/forme.h"

namespace {
// Each axis is checked on its own, with a 1e-3 margin that absorbs the float rounding left by
// sines and cosines.
void expect_proche(Vec2 a, Vec2 b, const char* quoi) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << quoi;
    EXPECT_NEAR(a.y, b.y, 1e-3) << quoi;
}
}  // namespace

TEST(FormeFigure, CeQueFixeUnJeton) {
    // couleur_de gives a null pointer for a word that is not a colour, so only known colour names
    // may be dereferenced here.
    const Couleur rouge = *Forme::couleur_de("rouge"), bleu = *Forme::couleur_de("bleu");
    {
        Forme f("TRIANGLE-Rouge");
        Forme g("  triangle-rouge \t");
        EXPECT_EQ(f.type, "triangle");
        EXPECT_EQ(f.couleur, rouge);
        EXPECT_EQ(g.type, f.type);
        EXPECT_EQ(g.couleur, f.couleur);
    }
    // No shape word in the token: a new object falls back to "rond".
    Forme f("bleu-petit");
    EXPECT_EQ(f.type, "rond");
    EXPECT_EQ(f.couleur, bleu);
    EXPECT_EQ(f.echelle, 0.5f);
    // Reusing the same object shows what survives a second definir: "carre-grand" names no colour,
    // so the red set here stays.
    f.definir("rond-rouge");
    f.definir("carre-grand");
    EXPECT_EQ(f.type, "carre");
    EXPECT_EQ(f.couleur, rouge);
    EXPECT_EQ(f.echelle, 1.0f);
    f.definir("petit-fleche-droite-bleu");
    EXPECT_FLOAT_EQ(f.angle, std::numbers::pi_v<float> / 2);
    // Unlike colour, size and direction do not carry over: without a word for them, scale returns
    // to 0.8 and angle to 0.
    f.definir("rond-rouge");
    EXPECT_EQ(f.type, "rond");
    EXPECT_EQ(f.echelle, 0.8f);
    EXPECT_EQ(f.angle, 0.0f);
    f.definir("rond-carre-petit-grand");  // le dernier mot de chaque sorte l'emporte
    EXPECT_EQ(f.type, "carre");
    EXPECT_EQ(f.echelle, 1.0f);
    f.definir("triangle-rouje");  // hors vocabulaire : passé
    EXPECT_EQ(f.type, "triangle");
    EXPECT_EQ(f.couleur, rouge);
    Forme neuve("");
    EXPECT_EQ(neuve.type, "rond");
    EXPECT_EQ(neuve.couleur.en_hex(), "2b2a33");
}

TEST(FormeFigure, PointsDesFormes) {
    struct Cas { const char* type; std::size_t n; };
    // "rond" and "lune" have no outline, so code that reads points must accept an empty list.
    for (const Cas& c : {Cas{"carre", 4}, {"losange", 4}, {"triangle", 3}, {"etoile", 10}, {"coeur", 40},
                         {"fleche", 7}, {"rond", 0}, {"lune", 0}})
        EXPECT_EQ(Forme::points_unite(c.type).size(), c.n) << c.type;
    const auto etoile = Forme::points_unite("etoile");
    // y grows downwards, so -1 is the top.
    expect_proche(etoile[0], Vec2(0, -1), "pointe du haut");
    // Ten points put 36° between neighbours, tips alternating with hollows at radius 0.45: -90 +
    // 36 = -54°.
    expect_proche(etoile[1], Vec2(0.45f * std::cos(-54 * std::numbers::pi_v<float> / 180),
                                  0.45f * std::sin(-54 * std::numbers::pi_v<float> / 180)), "creux");
    const auto coeur = Forme::points_unite("coeur");
    expect_proche(coeur[0], Vec2(0, -5.0f / 17), "creux du cœur");
    // Index 20 is halfway round the 40 points, opposite the notch at index 0.
    expect_proche(coeur[20], Vec2(0, 17.0f / 17), "pointe du cœur, en bas");
}

TEST(FormeFigure, CentreRayonEtRotation) {
    Forme f("rond");
    f.definir_taille(Vec2(88, 60));
    // The shorter side rules: 60 / 2 = 30, times the default scale 0.8, gives 24.
    EXPECT_EQ(f.rayon(), 24);
    EXPECT_EQ(f.centre(), Vec2(44, 30));
    struct Cas { const char* code; Vec2 pointe; };
    // With scale 1 the radius is 50; a quarter turn takes the tip from (0, -1) to (1, 0), hence
    // (100, 50).
    for (const Cas& c : {Cas{"fleche-grand", Vec2(50, 0)}, {"fleche-grand-droite", Vec2(100, 50)},
                         {"fleche-grand-bas", Vec2(50, 100)}, {"fleche-grand-gauche", Vec2(0, 50)},
                         {"triangle-grand-droite", Vec2(100, 50)}}) {
        Forme g(c.code);
        g.definir_taille(Vec2(100, 100));
        expect_proche(g.points()[0], c.pointe, c.code);
    }
    // Petit carré : demi-côté 0,85 × 0,5 × 50.
    Forme carre("carre-petit");
    carre.definir_taille(Vec2(100, 100));
    // The first corner is the top left one, at 28.75 on both axes.
    expect_proche(carre.points()[0], Vec2(50 - 21.25f, 50 - 21.25f), "coin du petit carré");
    // La direction ne change rien aux disques.
    Forme lune("lune-gauche");
    // The angle is still stored, even though there are no points to turn.
    EXPECT_EQ(lune.angle, -std::numbers::pi_v<float> / 2);
    EXPECT_TRUE(lune.points().empty());
}
