// Vuraz : l'image montrée à chaque instant, les états et leur fin, l'agrandissement et le placement.
#include <gtest/gtest.h>

#include "presentation/vuraz.h"

namespace {
struct Theme {
    explicit Theme(const char* t) { Vuraz::theme_visuel = t; }
    ~Theme() { Vuraz::theme_visuel = ""; }
};
}  // namespace

TEST(Vuraz, ImageSelonEtatEtHorloge) {
    struct Cas { const char* perso; const char* etat; double t; const char* theme; const char* image; };
    for (const Cas& c : {
             Cas{"vuraz", "repos", 0.10, "", "vuraz_cligne"},
             {"vuraz", "repos", 0.20, "", "vuraz"},
             {"vuraz", "repos", 3.75, "", "vuraz_cligne"},
             {"vuraz", "repos", 3.85, "", "vuraz"},
             {"vuraz", "parle", 0.10, "", "vuraz_parle"},
             {"vuraz", "parle", 0.20, "", "vuraz"},
             {"vuraz", "parle", 0.40, "", "vuraz_parle"},
             {"vuraz", "content", 0.10, "", "vuraz_contente"},
             {"vuraz", "oups", 0.10, "", "vuraz_oups"},
             {"vuraz", "repos", 0.10, "noel", "vuraz_cligne"},  // Vuraz ne change pas avec le thème
             {"vazuvodod", "repos", 0.10, "", "vazuvodod_clin"},
             {"vazuvodod", "repos", 0.50, "", "vazuvodod"},
             {"vazuvodod", "content", 2.70, "", "vazuvodod_clin"},
             {"vazuvodod", "oups", 1.00, "halloween", "vazuvodod_halloween"},
             {"vazuvodod", "repos", 5.30, "halloween", "vazuvodod_halloween_clin"},
             {"vazuvodod", "parle", 1.00, "noel", "vazuvodod_noel"},
             {"vazuvodod", "repos", 0.00, "noel", "vazuvodod_noel_clin"},
         }) {
        Theme th(c.theme);
        Vuraz v(160, c.perso);
        v.definir_horloge(0);
        const std::string etat = c.etat;
        if (etat == "parle") v.parler(100);
        if (etat == "content") v.content(100);
        if (etat == "oups") v.oups(100);
        v.definir_horloge(c.t);
        EXPECT_EQ(v.image_courante(), c.image) << c.perso << " " << c.etat << " " << c.t << " " << c.theme;
    }
}

TEST(Vuraz, EtatsEtLeurFin) {
    Vuraz v;
    v.definir_horloge(10);
    v.oups();
    EXPECT_EQ(v.etat(), "oups");
    v.avancer(0.1);
    EXPECT_NE(v.secousse(), 0);
    v.content();  // remplace tout de suite, le saut commence
    EXPECT_EQ(v.etat(), "content");
    EXPECT_EQ(v.image_courante(), "vuraz_contente");
    v.avancer(0.05);
    EXPECT_LT(v.saut(), 0);
    EXPECT_GE(v.saut(), -3);
    EXPECT_EQ(v.secousse(), 0);
    v.avancer(1.2);
    EXPECT_EQ(v.etat(), "repos");
    EXPECT_EQ(v.saut(), 0);
    // Une durée nulle finit à l'image suivante.
    v.parler(0);
    EXPECT_EQ(v.etat(), "parle");
    v.avancer(1.0 / 60);
    EXPECT_EQ(v.etat(), "repos");
    // Le tremblement s'éteint sur la dernière seconde.
    v.oups(2.0);
    v.definir_horloge(v.fin_etat() - 0.001);
    v.avancer(0);
    EXPECT_LT(std::abs(v.secousse()), 0.01f);
}

TEST(Vuraz, AgrandissementEtPlacement) {
    struct Cas { float largeur; const char* perso; int px; Rect sprite; };
    for (const Cas& c : {Cas{176, "vuraz", 7, Rect(4, 8, 168, 168)}, {110, "vazuvodod", 5, Rect(5, 12.5f, 100, 125)},
                         {10, "vuraz", 1, Rect(-7, -14, 24, 24)}}) {
        Vuraz v(c.largeur, c.perso);
        v.definir_taille(v.taille_min());
        v.definir_horloge(0.5);  // repos, yeux ouverts, premier demi-souffle
        EXPECT_EQ(v.agrandissement(), c.px) << c.largeur;
        const Rect r = v.rect_sprite();
        EXPECT_EQ(r.l, c.sprite.l) << c.largeur;
        EXPECT_EQ(r.h, c.sprite.h) << c.largeur;
        EXPECT_EQ(r.x, std::floor((v.taille().x - r.l) / 2)) << c.largeur;
        EXPECT_EQ(r.y + r.h, v.taille().y) << c.largeur;
        // Ombre : 0,6 de la largeur dessinée, un pixel d'art de haut, en bas.
        const Rect o = v.rect_ombre();
        EXPECT_FLOAT_EQ(o.l, r.l * 0.6f);
        EXPECT_EQ(o.h, c.px);
        EXPECT_EQ(o.y + o.h, v.taille().y);
    }
    // Taille minimale : carrée pour Vuraz, 1,25 fois plus haute pour Vazuvodod.
    EXPECT_EQ(Vuraz(104).taille_min(), Vec2(104, 104));
    EXPECT_EQ(Vuraz(80, "vazuvodod").taille_min(), Vec2(80, 100));
    // Souffle : un pixel d'art plus bas dans la seconde moitié de chaque cycle de 1,6 s.
    Vuraz v(176);
    v.definir_taille(v.taille_min());
    v.definir_horloge(1.0);
    EXPECT_EQ(v.rect_sprite().y, 8 + 7);
    // Au sommet d'un saut : trois pixels d'art plus haut, ombre à 0,48.
    v.content(10);
    v.definir_horloge(1.125 - 1.0 / 60);
    v.avancer(1.0 / 60);
    EXPECT_FLOAT_EQ(v.saut(), -3);
    EXPECT_EQ(v.rect_sprite().y, 8 - 21);
    EXPECT_FLOAT_EQ(v.rect_ombre().l, 168 * 0.48f);
}
