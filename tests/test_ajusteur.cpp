// Ajusteur : réduction juste suffisante, jamais d'agrandissement, appuis là où c'est dessiné, hauteur pour largeur.
#include <gtest/gtest.h>

#include "aide_controles.h"
#include "moteur/arbre/ajusteur.h"
#include "moteur/arbre/boite.h"
#include "moteur/systeme/harnais.h"

namespace {
using Journal = std::vector<std::string>;

// Les noms des contrôles qui ont reçu un appui, dans l'ordre.
Journal appuis(const Journal& j) {
    Journal a;
    for (const std::string& e : j)
        if (e.size() > 6 && e.ends_with(":appui")) a.push_back(e.substr(0, e.size() - 6));
    return a;
}

// Un ajusteur posé en `place` qui tient une rangée de 4 cartes de 340 × 200 écartées de 22 : 1426 de large.
struct RangeeAjustee {
    Harnais h;
    Journal j;
    Ajusteur* aj;
    BoiteHorizontale* r;

    explicit RangeeAjustee(Rect place) {
        aj = h.racine().creer<Ajusteur>();
        aj->definir_rect(place);
        r = aj->creer<BoiteHorizontale>(22);
        for (int i = 0; i < 4; ++i) ajouter_carte();
        h.avancer();
    }
    void ajouter_carte() {
        r->creer<Ecouteur>("carte" + std::to_string(r->nb_enfants()), j)->definir_taille_min(Vec2(340, 200));
    }
};
}  // namespace

TEST(Ajusteur, UneRangeeTropLargeEstReduiteEtChaqueCarteSeToucheOuElleEstDessinee) {
    RangeeAjustee s(Rect(48, 100, 1184, 400));
    Harnais& h = s.h;
    Journal& j = s.j;
    Ajusteur* aj = s.aj;
    BoiteHorizontale* r = s.r;
    EXPECT_EQ(aj->taille_min_combinee(), Vec2()) << "aucune taille minimale à lui";
    const float k = 1184.0f / 1426;
    EXPECT_NEAR(r->echelle().x, k, 1.0f / 1426);
    EXPECT_EQ(r->echelle().x, r->echelle().y);
    const Rect dessine = r->rect_global();
    EXPECT_NEAR(dessine.x, 48, 1);
    EXPECT_NEAR(dessine.l, 1184, 1);
    EXPECT_LE(dessine.bas(), 500.5f);
    // Sans réduction, la dernière carte serait centrée à x = 48 + 1256 = 1304, hors du canevas.
    for (int i = 0; i < 4; ++i) {
        j.clear();
        h.cliquer(Vec2(48 + (i * 362 + 170) * k, 300));
        EXPECT_EQ(appuis(j), Journal{"carte" + std::to_string(i)}) << i;
    }
    // Entre deux cartes dessinées, rien.
    j.clear();
    h.cliquer(Vec2(48 + 351 * k, 300));
    EXPECT_TRUE(appuis(j).empty());
}

TEST(Ajusteur, JamaisAgranditEtToujoursCentre) {
    struct Cas {
        Remplissage mode;
        Rect attendu;  // dans le canevas
    };
    for (const Cas& cas : {Cas{Remplissage::Centre, Rect(540, 250, 200, 100)},
                           Cas{Remplissage::Remplir, Rect(48, 100, 1184, 400)}}) {
        Harnais h;
        auto* aj = h.racine().creer<Ajusteur>();
        aj->definir_rect(Rect(48, 100, 1184, 400));
        Controle* petit = aj->ajouter(bloc(200, 100, "petit"));
        petit->definir_dim_h(cas.mode);
        petit->definir_dim_v(cas.mode);
        h.avancer();
        EXPECT_EQ(petit->echelle(), Vec2(1, 1)) << static_cast<int>(cas.mode);
        EXPECT_EQ(petit->rect_global(), cas.attendu) << static_cast<int>(cas.mode);
    }
}

TEST(Ajusteur, UneColonneTropHauteEstReduiteEtSonBoutonDuBasResteTouchable) {
    Harnais h;
    Journal j;
    auto* aj = h.racine().creer<Ajusteur>();
    aj->definir_plein_parent(true);
    auto* page = aj->creer<BoiteVerticale>(20);
    for (int i = 0; i < 5; ++i) page->ajouter(bloc(600, 150));
    auto* suite = page->creer<Ecouteur>("suite", j);
    suite->definir_taille_min(Vec2(200, 80));
    suite->definir_dim_h(Remplissage::Centre);
    h.avancer();
    // 5 × 150 + 80 + 5 × 20 = 930 de haut dans 720.
    const float k = 720.0f / 930;
    EXPECT_NEAR(page->echelle().x, k, 1.0f / 930);
    EXPECT_LE(page->rect_global().bas(), 720.5f);
    EXPECT_LE(page->rect_global().l, 1280.5f);
    h.cliquer(Vec2(640, 890 * k));
    EXPECT_EQ(appuis(j), Journal{"suite"});
}

TEST(Ajusteur, UnTexteReduitPasseALaLigneSurLaLargeurGagnee) {
    // 200 signes de 10 sur des lignes de 20 : à 400 de large, 5 lignes (100 de haut) pour 60 de place.
    // Réduit à 0,6 il tiendrait, mais il gagne alors de la largeur : à 0,75 (533 de large, 4 lignes,
    // 80 de haut) il tient encore.
    Harnais h;
    auto* aj = h.racine().creer<Ajusteur>();
    aj->definir_rect(Rect(0, 0, 400, 60));
    auto* t = aj->creer<TexteFactice>(200);
    h.avancer();
    EXPECT_NEAR(t->echelle().x, 0.75f, 0.002f);
    EXPECT_EQ(t->taille().y, 80);
    const Rect d = t->rect_global();
    EXPECT_LE(d.l, 400.5f);
    EXPECT_LE(d.h, 60.5f);
    // Assez de place : à l'échelle 1, sur toute la largeur.
    aj->definir_rect(Rect(0, 0, 400, 100));
    h.avancer();
    EXPECT_EQ(t->echelle(), Vec2(1, 1));
    EXPECT_EQ(t->rect_global(), Rect(0, 0, 400, 100));
}

TEST(Ajusteur, UnePlaceQuiChangeDonneUneNouvelleEchelle) {
    RangeeAjustee s(Rect(0, 0, 1184, 400));
    Harnais& h = s.h;
    Ajusteur* aj = s.aj;
    BoiteHorizontale* r = s.r;
    EXPECT_NEAR(r->echelle().x, 1184.0f / 1426, 1.0f / 1426);
    struct Cas {
        Vec2 place;
        float k;
    };
    for (const Cas& cas : {Cas{{713, 400}, 0.5f}, Cas{{1500, 400}, 1}, Cas{{1500, 100}, 0.5f}, Cas{{0, 400}, 0}}) {
        aj->definir_rect(Rect(Vec2(), cas.place));
        h.avancer();
        EXPECT_NEAR(r->echelle().x, cas.k, 1.0f / 1426) << cas.place.x << "×" << cas.place.y;
    }
    // Une carte de plus : la rangée grandit, l'échelle suit.
    aj->definir_rect(Rect(0, 0, 1184, 400));
    s.ajouter_carte();
    h.avancer();
    EXPECT_NEAR(r->echelle().x, 1184.0f / 1788, 1.0f / 1788);
}
