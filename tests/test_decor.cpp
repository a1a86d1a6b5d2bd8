// Decor : scènes reproductibles, moitié basse éclaircie, thèmes, particules et leur repli.
#include <gtest/gtest.h>

#include <cmath>

#include "moteur/dessin/polices.h"
#include "moteur/systeme/harnais.h"
#include "presentation/decor.h"
#include "presentation/demonstration.h"
#include "presentation/ui.h"

namespace {
struct Scene {
    ImageRGBA img;
    std::vector<ParticuleDecor> parts;
};
Scene peindre(const std::string& type, const std::string& theme = "", bool leger = false, int W = 320, int H = 180) {
    Scene s;
    Decor::peindre(type, theme, leger, W, H, s.img, s.parts);
    return s;
}
int compter(const std::vector<ParticuleDecor>& parts, const std::string& k) {
    int n = 0;
    for (const auto& p : parts) n += p.k == k;
    return n;
}
}  // namespace

TEST(DecorPeinture, MemeSceneMemeTailleMemesPixels) {
    for (auto type : Decor::TYPES)
        for (const char* theme : {"", "halloween", "noel"}) {
            const Scene a = peindre(std::string(type), theme, false, 333, 190);
            const Scene b = peindre(std::string(type), theme, false, 333, 190);
            EXPECT_TRUE(a.img == b.img) << type << " " << theme;
            ASSERT_EQ(a.parts.size(), b.parts.size());
            for (std::size_t i = 0; i < a.parts.size(); ++i) {
                EXPECT_EQ(a.parts[i].x, b.parts[i].x);
                EXPECT_EQ(a.parts[i].ph, b.parts[i].ph);
            }
        }
}

TEST(DecorPeinture, ParticulesDeChaqueScene) {
    struct Cas { const char* type; const char* theme; const char* sorte; int nombre; int total; };
    for (const Cas& c : {Cas{"bibliotheque", "", "poussiere", 18, 18}, {"jardin", "", "nuage", 3, 7},
                         {"jardin", "", "papillon", 4, 7}, {"foret", "", "luciole", 12, 18},
                         {"foret", "", "feuille", 6, 18}, {"tour", "", "flamme", 2, 2}, {"mer", "", "vagues", 1, 1},
                         {"nuit", "", "astre", 40, 40}, {"", "", "poussiere", 14, 14},
                         {"inconnu", "", "poussiere", 14, 14}, {"mer", "noel", "neige", 18, 18},
                         {"nuit", "halloween", "fantome", 2, 4}, {"", "halloween", "chauve_souris", 2, 4}}) {
        const Scene s = peindre(c.type, c.theme);
        EXPECT_EQ(compter(s.parts, c.sorte), c.nombre) << c.type << " " << c.theme << " " << c.sorte;
        EXPECT_EQ(static_cast<int>(s.parts.size()), c.total) << c.type << " " << c.theme;
    }
    // Les papillons 1 et 3 volent vers la gauche.
    const Scene j = peindre("jardin");
    std::vector<float> v;
    for (const auto& p : j.parts)
        if (p.k == "papillon") v.push_back(p.v);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_GT(v[0], 0);
    EXPECT_LT(v[1], 0);
    EXPECT_GT(v[2], 0);
    EXPECT_LT(v[3], 0);
}

TEST(DecorPeinture, LeThemeRemplaceLaSceneEtSaCouleur) {
    const Scene noel_mer = peindre("mer", "noel");
    const Scene noel_uni = peindre("", "noel");
    EXPECT_TRUE(noel_mer.img == noel_uni.img);
    EXPECT_EQ(compter(noel_mer.parts, "vagues"), 0);
    // Un point de fond au milieu : la couleur du thème.
    EXPECT_EQ(noel_mer.img.pixel(100, 60).en_hex(), "edf5f6");
    EXPECT_EQ(peindre("foret", "halloween").img.pixel(100, 60).en_hex(), "f5edf8");
    struct Cas { const char* type; const char* fond; };
    for (const Cas& c : {Cas{"tour", "f1edf4"}, {"mer", "eef6f6"}, {"nuit", "e9e6f5"}, {"jardin", "f6f4e2"},
                         {"foret", "f3f2df"}, {"bibliotheque", "fbf3e0"}, {"", "fbf3e0"}})
        EXPECT_EQ(Decor::couleur_fond(c.type, "").en_hex(), c.fond) << c.type;
}

TEST(DecorPeinture, PointsDuMotif) {
    const Scene s = peindre("");
    const Couleur fond = UI::PAPIER;
    const std::string point = fond.foncee(0.05f).en_hex();
    EXPECT_EQ(s.img.pixel(0, 3).en_hex(), point);
    EXPECT_EQ(s.img.pixel(12, 3).en_hex(), point);
    EXPECT_EQ(s.img.pixel(6, 3).en_hex(), "fbf3e0");
    EXPECT_EQ(s.img.pixel(6, 12).en_hex(), point);  // 12 div 9 impair : décalé de 6
    EXPECT_EQ(s.img.pixel(0, 12).en_hex(), "fbf3e0");
    EXPECT_EQ(s.img.pixel(0, 4).en_hex(), "fbf3e0");
}

TEST(DecorPeinture, MoitieBasseEclaircieDepuisLaLigneDuMilieu) {
    for (int H : {180, 181}) {
        const Scene plein = peindre("tour", "", false, 320, H);
        const Scene leger = peindre("tour", "", true, 320, H);
        const int mi = H / 2;
        for (int y = 0; y < mi; ++y) EXPECT_EQ(plein.img.pixel_rgba(0, y), leger.img.pixel_rgba(0, y)) << y;
        // Ligne du milieu : le fond à 0,55 sur la pierre.
        const Couleur fond = Decor::couleur_fond("tour", "");
        const Couleur avant = plein.img.pixel(0, mi);
        const Couleur apres = leger.img.pixel(0, mi);
        EXPECT_NE(avant, apres);
        EXPECT_NEAR(apres.r, fond.r * 0.55f + avant.r * 0.45f, 1.0f / 255);
        EXPECT_NEAR(apres.g, fond.g * 0.55f + avant.g * 0.45f, 1.0f / 255);
        // Dernière ligne : presque le fond (0,55 + 0,4 k avec k proche de 1).
        const Couleur bas = leger.img.pixel(0, H - 1);
        EXPECT_NEAR(bas.r, fond.r, 0.03f);
        EXPECT_EQ(bas.a, 1.0f);
    }
}

TEST(DecorParticules, FantomesPlusPalesSurFondEclairci) {
    const Scene s = peindre("", "halloween");
    const ParticuleDecor* f = nullptr;
    for (const auto& p : s.parts)
        if (p.k == "fantome") f = &p;
    ASSERT_NE(f, nullptr);
    for (bool leger : {false, true}) {
        std::vector<TraitDecor> t;
        Decor::traits(*f, 1.0, 320, 180, leger, t);
        ASSERT_EQ(t.size(), 9u);
        EXPECT_EQ(t[0].c.en_hex(), leger ? "e0d3ed" : "bca3ce");
        EXPECT_EQ(t.back().c.en_hex(), "513366");
    }
}

TEST(DecorParticules, ReplisApresUneHeure) {
    const double heure = 3600.37;
    ParticuleDecor poussiere{"poussiere", 100, 50, 1.3f, 0.5f};
    ParticuleDecor papillon{"papillon", 100, 140, -9.0f, 0.2f};
    ParticuleDecor feuille{"feuille", 3, 20, 7.0f, 1.0f};
    for (double t : {0.0, 1.7, heure, 2 * heure + 0.11}) {
        std::vector<TraitDecor> tr;
        Decor::traits(poussiere, t, 320, 180, false, tr);
        EXPECT_GE(tr[0].y, 0);
        EXPECT_LT(tr[0].y, 180 * 4);
        tr.clear();
        Decor::traits(papillon, t, 320, 180, false, tr);
        EXPECT_GE(tr[0].x, 0);  // le corps
        EXPECT_LT(tr[0].x, 320 * 4);
        tr.clear();
        Decor::traits(feuille, t, 320, 180, false, tr);
        EXPECT_GE(tr[0].x, 0);
        EXPECT_LT(tr[0].x, 320 * 4);
        EXPECT_GE(tr[0].y, -5 * 4);
        EXPECT_LT(tr[0].y, 185 * 4);
    }
    // La poussière monte : d'autant plus haut que le temps passe, jusqu'à revenir par le bas.
    std::vector<TraitDecor> a, b;
    Decor::traits(poussiere, 0, 320, 180, false, a);
    Decor::traits(poussiere, 1, 320, 180, false, b);
    EXPECT_LT(b[0].y, a[0].y);
}

TEST(DecorParticules, BlocsCalesEtFlamme) {
    // Bloc d'art en (10,7 ; 3,2) : l'écran commence à (40, 12), 4 × 4 pixels.
    ParticuleDecor astre{"astre", 10.7f, 3.2f, 0, 0};
    std::vector<TraitDecor> tr;
    Decor::traits(astre, 0, 320, 180, false, tr);
    ASSERT_EQ(tr.size(), 1u);  // a = 0,3 : pas de rayons
    EXPECT_EQ(tr[0].x, 40);
    EXPECT_EQ(tr[0].y, 12);
    EXPECT_EQ(tr[0].l, 4);
    EXPECT_NEAR(tr[0].c.a, 0.3f, 1e-5);
    tr.clear();
    Decor::traits(astre, std::asin(1.0) / 1.5, 320, 180, false, tr);  // au plus brillant : 1
    EXPECT_EQ(tr.size(), 5u);
    // Flamme : deux lueurs, trois blocs, un cœur ; la forme change huit fois par seconde.
    ParticuleDecor flamme{"flamme", 13, 80};
    for (int forme = 0; forme < 3; ++forme) {
        tr.clear();
        Decor::traits(flamme, forme / 8.0 + 0.01, 320, 180, false, tr);
        ASSERT_EQ(tr.size(), 6u);
        EXPECT_TRUE(tr[0].disque);
        EXPECT_EQ(tr[0].l, 36);
        EXPECT_EQ(tr[1].l, 24);
        EXPECT_EQ(tr[0].x, 54);
        EXPECT_EQ(tr[0].y, 316);
        const int hauts[3] = {2, 1, 3};
        EXPECT_EQ(tr[4].h, 4 * hauts[forme]);
        EXPECT_EQ(tr[5].c.en_hex(), "fff3b0");
    }
}

TEST(DecorControle, ConstruitAuBesoinSeulement) {
    Decor d;
    d.definir("jardin");  // pas encore de taille : rien
    EXPECT_EQ(d.nb_constructions(), 0);
    EXPECT_EQ(d.texture(), nullptr);
    d.definir_taille(Vec2(1281, 719));  // construit dès qu'il a sa taille
    EXPECT_EQ(d.nb_constructions(), 1);
    EXPECT_EQ(d.largeur_art(), 321);  // arrondi au-dessus
    EXPECT_EQ(d.hauteur_art(), 180);
    d.definir("jardin");
    d.definir("jardin", false);
    EXPECT_EQ(d.nb_constructions(), 1);
    d.definir("jardin", true);  // seul le drapeau change
    EXPECT_EQ(d.nb_constructions(), 2);
    d.definir("foret", true);
    EXPECT_EQ(d.nb_constructions(), 3);
    d.theme_visuel = "noel";
    d._construire();
    EXPECT_EQ(d.nb_constructions(), 4);
    EXPECT_EQ(d.texture()->image().pixel(100, 60).en_hex(), "edf5f6");
    // Trop étroit : l'ancienne image reste.
    const ImageRGBA avant = d.texture()->image();
    d.definir_taille(Vec2(7, 719));
    EXPECT_EQ(d.nb_constructions(), 4);
    EXPECT_TRUE(d.texture()->image() == avant);
    d.definir_taille(Vec2(1280, 720));
    EXPECT_EQ(d.nb_constructions(), 5);
    EXPECT_EQ(d.largeur_art(), 320);
}

TEST(DecorControle, HorlogeContinueEtArreteeSansParticules) {
    Decor d;
    d.definir_taille(Vec2(1280, 720));
    d.definir("bibliotheque");
    d.avancer_arbre(0.5);
    EXPECT_DOUBLE_EQ(d.horloge(), 0.5);
    d.definir("foret");  // une reconstruction garde l'horloge
    d.avancer_arbre(0.25);
    EXPECT_DOUBLE_EQ(d.horloge(), 0.75);
    // La tour a ses flammes ; un fond sans particule n'existe qu'à la main.
    Decor vide;
    vide.avancer_arbre(1.0);
    EXPECT_EQ(vide.horloge(), 0);
}

TEST(DecorControle, ImageAgrandieUneFoisParSceneEtParSortie) {
    // L'image agrandie à la sortie se refait quand la scène ou la sortie changent, jamais d'une
    // image stable à l'autre ; et la sortie montre la peinture agrandie quatre fois, pixel pour pixel.
    Harnais h;
    Decor* d = h.ajouter(std::make_unique<Decor>());
    d->definir("jardin");  // peint dès qu'il a sa taille, à la première image
    h.avancer(5);
    EXPECT_EQ(d->agrandie().nb_constructions(), 1);
    const ImageRGBA cap = h.capture(), &art = d->texture()->image();
    for (auto [x, y] : {std::pair{0, 0}, {1279, 719}, {641, 357}, {100, 650}, {1000, 90}})
        EXPECT_EQ(cap.pixel_rgba(x, y), art.pixel_rgba(x / 4, y / 4)) << x << "," << y;
    d->definir("foret");
    h.avancer(3);
    EXPECT_EQ(d->agrandie().nb_constructions(), 2);
    h.app().definir_taille_sortie(640, 360);
    h.avancer(3);
    EXPECT_EQ(d->agrandie().nb_constructions(), 3);
}

TEST(DecorControle, UneImageStableNEnvoieNiNeRefaitRien) {
    // Le fond animé sous l'écran de démonstration : ses particules bougent, mais aucune texture ne
    // repart au pilote, aucun texte ne se retrame, ni le fond agrandi ni les cadres posés ne se refont.
    Harnais h;
    Decor* d = h.ajouter(std::make_unique<Decor>());
    d->definir("foret");
    construire_demonstration(*h.racine().creer<Controle>());
    h.racine().enfants().back()->definir_plein_parent(true);
    h.avancer(3);
    const long long envois = Texture::nb_envois(), fonds = d->agrandie().nb_constructions();
    const std::uint64_t tramages = Polices::nb_tramages();
    const long long cadres = h.app().rendu()->cadres().pixels();
    EXPECT_EQ(fonds, 1);
    EXPECT_GT(cadres, 0);
    h.avancer(30);
    EXPECT_EQ(Texture::nb_envois(), envois);
    EXPECT_EQ(Polices::nb_tramages(), tramages);
    EXPECT_EQ(d->agrandie().nb_constructions(), fonds);
    EXPECT_EQ(h.app().rendu()->cadres().pixels(), cadres);
}
