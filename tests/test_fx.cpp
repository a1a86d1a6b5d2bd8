// Fx : tables des émetteurs, mise à jour (amortissement, fin de vie), badges, étoile volante.
#include <gtest/gtest.h>

#include <cmath>

#include "presentation/fx.h"
#include "moteur/systeme/hasard.h"

namespace {
class FxTest : public ::testing::Test {
protected:
    void SetUp() override { Hasard::graine(7); }
    Fx fx;
};
}  // namespace

TEST(FxSansCouche, LesEmetteursNeFontRien) {
    ASSERT_EQ(Fx::courant(), nullptr);
    Controle proprietaire;
    int arrivees = 0;
    Fx::etincelles(Vec2(10, 10));
    Fx::nuage(Vec2(10, 10));
    Fx::confettis(100);
    Fx::badge("coche", Vec2(0, 0));
    Fx::etoile_volante(Vec2(0, 0), Vec2(1, 1), proprietaire, [&] { ++arrivees; });
    Fx::etincelles_autour(Rect(0, 0, 10, 10));
    // Rien n'a été gardé nulle part : une couche créée ensuite reste vide et l'étoile n'arrive jamais.
    Fx fx;
    for (int i = 0; i < 120; ++i) fx.avancer(1.0 / 60);
    EXPECT_TRUE(fx.vide());
    EXPECT_EQ(fx.nb_dessins(), 0);
    EXPECT_EQ(arrivees, 0);
}

TEST_F(FxTest, TablesDesEmetteurs) {
    EXPECT_EQ(Fx::courant(), &fx);
    Fx::etincelles(Vec2(100, 200), 16);
    ASSERT_EQ(fx.parts.size(), 16u);
    const char* teintes[4] = {"ffd54a", "fff3b0", "ffffff", "7cdc7c"};
    const int tailles[3] = {2, 2, 1};
    for (int i = 0; i < 16; ++i) {
        const ParticuleFx& p = fx.parts[i];
        EXPECT_EQ(p.couleur.en_hex(), teintes[i % 4]);
        EXPECT_EQ(p.taille, tailles[i % 3]);
        EXPECT_EQ(p.type, "etoile");
        EXPECT_EQ(p.gravite, 520);
        EXPECT_GE(p.duree, 0.45f);
        EXPECT_LE(p.duree, 0.75f);
        const float v = std::hypot(p.vit.x, p.vit.y + 80);  // 80 ajoutés vers le haut
        EXPECT_GE(v, 159.9f);
        EXPECT_LE(v, 340.1f);
    }
    ASSERT_EQ(fx.badges.size(), 1u);
    EXPECT_EQ(fx.badges[0].nom, "etincelle");
    EXPECT_EQ(fx.badges[0].echelle, 6);
    EXPECT_FLOAT_EQ(fx.badges[0].duree, 0.5f);

    fx.parts.clear();
    Fx::etincelles_autour(Rect(100, 100, 200, 80), 14);
    ASSERT_EQ(fx.parts.size(), 14u);
    const char* autour[3] = {"ffd54a", "ffffff", "7cdc7c"};
    for (int i = 0; i < 14; ++i) {
        const ParticuleFx& p = fx.parts[i];
        EXPECT_EQ(p.couleur.en_hex(), autour[i % 3]);
        EXPECT_EQ(p.taille, 2 + i % 2);
        // Sur le bord du rectangle.
        const bool sur_bord = std::fabs(p.pos.x - 100) < 0.01f || std::fabs(p.pos.x - 300) < 0.01f ||
                              std::fabs(p.pos.y - 100) < 0.01f || std::fabs(p.pos.y - 180) < 0.01f;
        EXPECT_TRUE(sur_bord) << p.pos.x << "," << p.pos.y;
    }

    fx.parts.clear();
    Fx::nuage(Vec2(50, 50));
    ASSERT_EQ(fx.parts.size(), 10u);
    for (const ParticuleFx& p : fx.parts) {
        EXPECT_EQ(p.type, "nuage");
        EXPECT_EQ(p.taille, 3);
        EXPECT_GT(p.vit.y, 0);  // toujours vers le bas
        EXPECT_EQ(p.pos.y, 50);
        EXPECT_NEAR(p.couleur.a, 0.7f, 1e-6);
    }

    fx.parts.clear();
    Fx::confettis(640, 70);
    ASSERT_EQ(fx.parts.size(), 70u);
    const char* confettis[6] = {"e63946", "ffd54a", "3da35d", "1d5bd8", "8e5bd6", "f28aa5"};
    for (int i = 0; i < 70; ++i) {
        const ParticuleFx& p = fx.parts[i];
        EXPECT_EQ(p.couleur.en_hex(), confettis[i % 6]);
        EXPECT_GE(p.pos.x, 0);
        EXPECT_LE(p.pos.x, 640);
        EXPECT_LE(p.pos.y, -10);
        EXPECT_GE(p.pos.y, -80);
    }
}

TEST_F(FxTest, AmortissementSaufConfettisEtFinDeVie) {
    ParticuleFx base;
    base.vit = Vec2(100, 0);
    base.duree = 1;
    for (const char* type : {"etoile", "nuage", "confetti"}) {
        fx.parts.clear();
        ParticuleFx p = base;
        p.type = type;
        fx.parts.push_back(p);
        fx.avancer(0.1);
        EXPECT_FLOAT_EQ(fx.parts[0].vit.x, std::string(type) == "confetti" ? 100.0f : 94.0f) << type;
        // Un pas plus long n'amortit pas plus : une fois par image.
        fx.avancer(0.3);
        EXPECT_FLOAT_EQ(fx.parts[0].vit.x, std::string(type) == "confetti" ? 100.0f : 94.0f * 0.94f) << type;
        fx.avancer(0.6);  // la vie atteint sa durée
        EXPECT_TRUE(fx.parts.empty()) << type;
    }
}

TEST_F(FxTest, OpaciteEtEchelleDuBadge) {
    Fx::badge("coche", Vec2(200, 200), 1.0f, 4);
    std::vector<TraitFx> t;
    struct Cas { float age; float opacite; int echelle; };
    // g = min(6k, 1) ; e = 4 (0,5 + 0,5 g)(1 + 0,15 sin gπ) arrondi.
    for (const Cas& c : {Cas{0.0f, 1, 2}, {0.5f / 6, 1, 3}, {0.5f, 1, 4}, {0.69f, 1, 4}, {0.85f, 0.5f, 4}}) {
        fx.badges[0].t = c.age;
        t.clear();
        fx.traits(t);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_NEAR(t[0].c.a, c.opacite, 1e-4) << c.age;
        EXPECT_EQ(t[0].r.l, 12 * c.echelle) << c.age;
        EXPECT_EQ(t[0].r.h, 10 * c.echelle) << c.age;
        EXPECT_EQ(std::fmod(t[0].r.x, 4.0f), 0) << c.age;
    }
    fx.badges[0].t = 0.95f;
    fx.avancer(0.06);
    EXPECT_TRUE(fx.badges.empty());
}

TEST_F(FxTest, EtoileVolanteArriveeUneSeuleFois) {
    int arrivees = 0;
    Controle ecran;
    Fx::etoile_volante(Vec2(100, 400), Vec2(600, 100), ecran, [&] {
        ++arrivees;
        Fx::etincelles(Vec2(600, 100), 8);  // une arrivée peut lancer d'autres effets
    });
    Fx::etoile_volante(Vec2(0, 0), Vec2(10, 10));  // sans action : disparaît, simplement
    for (int i = 0; i < 14; ++i) fx.avancer(0.05);  // 0,70 s
    EXPECT_EQ(arrivees, 0);
    EXPECT_EQ(fx.volants.size(), 2u);
    fx.avancer(0.0625);
    EXPECT_EQ(arrivees, 1);
    EXPECT_TRUE(fx.volants.empty());
    ASSERT_EQ(fx.parts.size(), 8u);
    EXPECT_EQ(fx.parts[0].vie, 0);  // pas encore mises à jour
    EXPECT_EQ(fx.badges.size(), 1u);
    EXPECT_EQ(fx.badges[0].t, 0);
    for (int i = 0; i < 120; ++i) fx.avancer(1.0 / 60);
    EXPECT_EQ(arrivees, 1);
    EXPECT_TRUE(fx.vide());
    EXPECT_FALSE(fx.avancer(1.0 / 60));
}

// L'action d'arrivée meurt avec l'écran qui l'a demandée, même quand l'étoile finit son vol.
TEST_F(FxTest, EtoileVolanteDontLeProprietaireEstLibere) {
    auto partant = std::make_unique<Controle>();
    auto restant = std::make_unique<Controle>();
    int arrivees_partant = 0, arrivees_restant = 0;
    auto temoin = std::make_shared<int>(0);  // capturé par l'action : doit être relâché
    Fx::etoile_volante(Vec2(0, 0), Vec2(10, 10), *partant, [&, temoin] { ++arrivees_partant; });
    // La première arrivée libère le propriétaire de la seconde, qui arrive à la même image.
    Fx::etoile_volante(Vec2(0, 0), Vec2(10, 10), *restant, [&] {
        ++arrivees_restant;
        partant->liberer();
    });
    std::swap(fx.volants[0], fx.volants[1]);
    fx.avancer(0.1);
    EXPECT_EQ(temoin.use_count(), 2);
    for (int i = 0; i < 20; ++i) fx.avancer(0.05);
    EXPECT_EQ(arrivees_restant, 1);
    EXPECT_EQ(arrivees_partant, 0);
    EXPECT_TRUE(fx.volants.empty());
    EXPECT_EQ(temoin.use_count(), 1);

    // Libéré en plein vol : l'action est jetée dès l'image suivante, l'étoile finit son vol.
    auto ecran = std::make_unique<Controle>();
    Fx::etoile_volante(Vec2(0, 0), Vec2(10, 10), *ecran, [&, temoin] { ++arrivees_partant; });
    fx.avancer(0.1);
    ecran.reset();
    fx.avancer(0.1);
    EXPECT_EQ(temoin.use_count(), 1);
    EXPECT_EQ(fx.volants.size(), 1u);
    for (int i = 0; i < 20; ++i) fx.avancer(0.05);
    EXPECT_EQ(arrivees_partant, 0);
}

TEST_F(FxTest, DessinDesParticulesCale) {
    ParticuleFx p;
    p.pos = Vec2(13.5f, 22.9f);
    p.duree = 1;
    p.type = "etoile";
    p.taille = 2;
    p.couleur = Couleur::rgb(0xffd54a);
    fx.parts.push_back(p);
    p.taille = 1;
    fx.parts.push_back(p);
    std::vector<TraitFx> t;
    fx.traits(t);
    ASSERT_EQ(t.size(), 4u);  // taille 2 : carré et deux côtés ; taille 1 : un carré seul
    EXPECT_EQ(t[0].r, Rect(12, 20, 8, 8));
    EXPECT_EQ(t[1].r, Rect(8, 22, 4, 4));
    EXPECT_EQ(t[2].r, Rect(20, 22, 4, 4));
    EXPECT_EQ(t[3].r, Rect(12, 20, 4, 4));
    // Étoile volante : échelle 5 au départ, 3 à l'arrivée, puis trois carrés de traînée.
    fx.parts.clear();
    Fx::etoile_volante(Vec2(100, 400), Vec2(600, 100));
    t.clear();
    fx.traits(t);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].r.l, 55);
    EXPECT_EQ(t[1].r.l, 12);
    EXPECT_EQ(t[2].r.l, 8);
    EXPECT_EQ(t[3].r.l, 4);
    EXPECT_NEAR(t[1].c.a, 0.5f, 1e-5);
    fx.volants[0].t = 0.75f;
    t.clear();
    fx.traits(t);
    EXPECT_EQ(t[0].r.l, 33);
    EXPECT_EQ(t[0].r.x, Fx::caler(600 - 16.5f));
}
