// Mise en page : rectangles exacts des boîtes, grilles, rangées, marges, panneaux, hauteur pour largeur.
#include <gtest/gtest.h>

#include "aide_controles.h"
#include "moteur/arbre/boite.h"
#include "moteur/arbre/centreur.h"
#include "moteur/arbre/espaceur.h"
#include "moteur/arbre/grille.h"
#include "moteur/systeme/harnais.h"
#include "moteur/arbre/marges.h"
#include "moteur/arbre/panneau.h"
#include "moteur/arbre/rangee_flux.h"

namespace {
std::string texte(const Rect& r) {
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.l)) + "x" + std::to_string(static_cast<int>(r.h));
}
std::string texte(Vec2 v) {
    return std::to_string(static_cast<int>(v.x)) + "x" + std::to_string(static_cast<int>(v.y));
}
#define ATTENDRE_RECT(c, ...) EXPECT_EQ(texte((c)->rect()), texte(Rect(__VA_ARGS__))) << (c)->nom()
}  // namespace

TEST(MiseEnPage, BoitesImbriqueesAvecEcartsEtExtension) {
    Harnais h;
    auto* v = h.racine().creer<BoiteVerticale>({.ecart = 10, .place = {.plein_parent = true}});
    auto* haut = v->ajouter(bloc(100, 50, "haut"));
    auto* ligne = v->creer<BoiteHorizontale>({.ecart = 20, .place = {.v = {.etendre = true}}});
    auto* a = ligne->ajouter(bloc(100, 40, "a"));
    auto* b = placer(ligne->ajouter(bloc(60, 30, "b")), {.h = {.etendre = true}, .v = {Remplissage::Centre}});
    h.avancer();
    ATTENDRE_RECT(v, 0, 0, 1280, 720);
    ATTENDRE_RECT(haut, 0, 0, 1280, 50);
    ATTENDRE_RECT(ligne, 0, 60, 1280, 660);
    ATTENDRE_RECT(a, 0, 0, 100, 660);
    ATTENDRE_RECT(b, 120, 315, 1160, 30);
}

TEST(MiseEnPage, ExtensionSelonLesRatiosEtEcartNegatif) {
    Harnais h;
    auto* ligne = h.ajouter(std::make_unique<BoiteHorizontale>(-12));
    ligne->definir_plein_parent(true);
    auto* a = ligne->ajouter(bloc(100, 10, "a"));
    auto* b = ligne->ajouter(bloc(100, 10, "b"));
    auto* c = ligne->ajouter(bloc(200, 10, "c"));
    a->definir_dim_h(Remplissage::Remplir, true, 1);
    b->definir_dim_h(Remplissage::Remplir, true, 3);
    h.avancer();
    // 1280 + 2 × 12 − 200 = 1104 à partager, un quart et trois quarts ; les cases se chevauchent de 12.
    ATTENDRE_RECT(a, 0, 0, 276, 720);
    ATTENDRE_RECT(b, 264, 0, 828, 720);
    ATTENDRE_RECT(c, 1080, 0, 200, 720);
}

TEST(MiseEnPage, RepartitionNeDescendJamaisSousLeMinimum) {
    struct Cas {
        std::vector<float> mins, ratios;
        float place;
        std::vector<float> attendu;
    };
    const Cas cas[] = {
        {{100, 100}, {1, 1}, 400, {200, 200}},
        {{400, 100}, {1, 3}, 1280, {400, 880}},  // la part de 320 serait sous 400
        {{100, 100, 50}, {1, 0, 1}, 450, {175, 100, 175}},
        {{300, 300}, {1, 1}, 400, {300, 300}},  // trop peu de place : chacun garde son minimum
        {{10, 20}, {0, 0}, 1000, {10, 20}},     // personne ne s'étend
    };
    for (const Cas& c : cas) EXPECT_EQ(repartir_extension(c.mins, c.ratios, c.place), c.attendu) << c.place;
}

TEST(MiseEnPage, AlignementDeLaPileEtPlacementEnTravers) {
    struct Cas {
        Alignement alignement;
        float y0, y1;
    };
    for (const Cas& cas :
         {Cas{Alignement::Debut, 0, 110}, Cas{Alignement::Centre, 280, 390}, Cas{Alignement::Fin, 560, 670}}) {
        Harnais h;
        auto* v = h.racine().creer<BoiteVerticale>(
            {.ecart = 10, .alignement = cas.alignement, .place = {.plein_parent = true}});
        auto* a = v->ajouter(bloc(100, 100, "a"));
        auto* b = v->ajouter(bloc(100, 50, "b"));
        h.avancer();
        EXPECT_EQ(a->position().y, cas.y0);
        EXPECT_EQ(b->position().y, cas.y1);
        // Un enfant qui s'étend prend la place libre : l'alignement n'a plus rien à décaler.
        b->definir_dim_v(Remplissage::Remplir, true);
        h.avancer();
        ATTENDRE_RECT(a, 0, 0, 1280, 100);
        ATTENDRE_RECT(b, 0, 110, 1280, 610);
    }
    struct Travers {
        Remplissage mode;
        float x, l;
    };
    for (const Travers& t : {Travers{Remplissage::Remplir, 0, 1280}, Travers{Remplissage::Debut, 0, 100},
                             Travers{Remplissage::Centre, 590, 100}, Travers{Remplissage::Fin, 1180, 100}}) {
        Harnais h;
        auto* v = h.ajouter(std::make_unique<BoiteVerticale>());
        v->definir_plein_parent(true);
        auto* a = v->ajouter(bloc(100, 100, "a"));
        a->definir_dim_h(t.mode);
        h.avancer();
        ATTENDRE_RECT(a, t.x, 0, t.l, 100);
    }
}

TEST(MiseEnPage, GrilleAvecDerniereRangeeIncomplete) {
    Harnais h;
    auto* g = h.ajouter(std::make_unique<Grille>(3, 18, 12));
    g->definir_position(Vec2(10, 20));
    const Vec2 tailles[] = {{100, 50}, {80, 60}, {120, 40}, {90, 70}, {110, 30}, {60, 20}, {130, 45}};
    std::vector<Controle*> c;
    for (Vec2 t : tailles) c.push_back(g->ajouter(bloc(t.x, t.y)));
    c[5]->definir_dim_h(Remplissage::Centre);
    c[5]->definir_dim_v(Remplissage::Centre);
    h.avancer();
    // Colonnes de 130, 110, 120 ; rangées de 60, 70, 45.
    ATTENDRE_RECT(g, 10, 20, 396, 199);
    ATTENDRE_RECT(c[0], 0, 0, 130, 60);
    ATTENDRE_RECT(c[1], 148, 0, 110, 60);
    ATTENDRE_RECT(c[2], 276, 0, 120, 60);
    ATTENDRE_RECT(c[3], 0, 72, 130, 70);
    ATTENDRE_RECT(c[4], 148, 72, 110, 70);
    ATTENDRE_RECT(c[5], 306, 97, 60, 20);
    ATTENDRE_RECT(c[6], 0, 154, 130, 45);
}

TEST(MiseEnPage, RangeeFluxPasseALaLigneEtCentreSesLignes) {
    Harnais h;
    auto* f = h.ajouter(std::make_unique<RangeeFlux>(26, 14));
    f->definir_rect(Rect(0, 0, 510, 0));
    std::vector<Controle*> c;
    for (int i = 0; i < 6; ++i) c.push_back(f->ajouter(bloc(150, 96)));
    c.push_back(f->ajouter(bloc(100, 60)));
    h.avancer();
    // Trois par ligne (502 sur 510, 4 de chaque côté), la dernière seule et centrée.
    ATTENDRE_RECT(f, 0, 0, 510, 280);
    ATTENDRE_RECT(c[0], 4, 0, 150, 96);
    ATTENDRE_RECT(c[2], 356, 0, 150, 96);
    ATTENDRE_RECT(c[3], 4, 110, 150, 96);
    ATTENDRE_RECT(c[6], 205, 220, 100, 60);
    // Plus large : cinq sur la première ligne, deux sur la seconde.
    f->definir_rect(Rect(0, 0, 1000, 0));
    h.avancer();
    ATTENDRE_RECT(f, 0, 0, 1000, 206);
    ATTENDRE_RECT(c[0], 73, 0, 150, 96);
    ATTENDRE_RECT(c[4], 777, 0, 150, 96);
    ATTENDRE_RECT(c[5], 362, 110, 150, 96);
    ATTENDRE_RECT(c[6], 538, 110, 100, 96);
    f->definir_alignement(Alignement::Debut);
    h.avancer();
    ATTENDRE_RECT(c[0], 0, 0, 150, 96);
    ATTENDRE_RECT(c[5], 0, 110, 150, 96);
}

TEST(MiseEnPage, MargesPanneauxEtCentreur) {
    Harnais h;
    auto* m = h.racine().creer<Marges>({.marges = {40, 30, 40, 30}, .place = {.plein_parent = true}});
    auto* v = m->creer<BoiteVerticale>(8);
    StyleCadre style;
    style.contenu = {22, 16, 22, 16};
    auto* p = v->creer<Panneau>({.style = style, .place = {.h = {Remplissage::Centre}}});
    auto* dedans = p->ajouter(bloc(200, 50, "dedans"));
    auto* centreur = v->creer<Centreur>({.v = {.etendre = true}});
    auto* centre = centreur->ajouter(bloc(200, 100, "centre"));
    centre->definir_dim_h(Remplissage::Remplir, true);  // le centreur n'en tient pas compte
    h.avancer();
    ATTENDRE_RECT(v, 40, 30, 1200, 660);
    ATTENDRE_RECT(p, 478, 0, 244, 82);
    ATTENDRE_RECT(dedans, 22, 16, 200, 50);
    ATTENDRE_RECT(centreur, 0, 90, 1200, 570);
    ATTENDRE_RECT(centre, 500, 235, 200, 100);
    // Le style est une valeur : le changer change les marges du contenu.
    style.contenu = {4, 4, 4, 4};
    p->definir_style(style);
    h.avancer();
    ATTENDRE_RECT(p, 496, 0, 208, 58);
    ATTENDRE_RECT(dedans, 4, 4, 200, 50);
}

TEST(MiseEnPage, HauteurPourLargeurDansChaqueConteneur) {
    Harnais h;
    // Boîte verticale : le texte reçoit toute la largeur (300, soit 30 signes par ligne).
    auto* v = h.ajouter(std::make_unique<BoiteVerticale>());
    v->definir_rect(Rect(0, 0, 300, 0));
    auto* t = v->ajouter(std::make_unique<TexteFactice>(100));
    auto* dessous = v->ajouter(bloc(10, 10, "dessous"));
    // Boîte horizontale : le texte s'étend sur 400, la hauteur de la ligne suit la sienne.
    auto* ligne = h.ajouter(std::make_unique<BoiteHorizontale>());
    ligne->definir_rect(Rect(0, 400, 500, 0));
    auto* t2 = ligne->ajouter(std::make_unique<TexteFactice>(100));
    t2->definir_dim_h(Remplissage::Remplir, true);
    auto* voisin = ligne->ajouter(bloc(100, 30, "voisin"));
    // Marges : la largeur intérieure compte.
    auto* m = h.ajouter(std::make_unique<Marges>(10, 5, 10, 5));
    m->definir_rect(Rect(600, 0, 220, 0));
    auto* t3 = m->ajouter(std::make_unique<TexteFactice>(100));
    h.avancer();
    ATTENDRE_RECT(t, 0, 0, 300, 80);
    ATTENDRE_RECT(dessous, 0, 80, 300, 10);
    ATTENDRE_RECT(v, 0, 0, 300, 90);
    ATTENDRE_RECT(t2, 0, 0, 400, 60);
    ATTENDRE_RECT(voisin, 400, 0, 100, 60);
    ATTENDRE_RECT(m, 600, 0, 220, 110);
    ATTENDRE_RECT(t3, 10, 5, 200, 100);
    // Le texte grandit : tout se refait à l'image suivante, de bas en haut.
    t->definir_caracteres(200);
    h.avancer();
    ATTENDRE_RECT(t, 0, 0, 300, 140);
    ATTENDRE_RECT(dessous, 0, 140, 300, 10);
    ATTENDRE_RECT(v, 0, 0, 300, 150);
}

TEST(MiseEnPage, LaHauteurMinimaleSeMesureALaLargeurQueLeConteneurDonneraVraiment) {
    // Plus large que son contenu, un conteneur mesure ses textes à sa propre largeur minimale : une
    // carte de 420 de large centrée à l'écran ne compte pas ses textes à 50 de large (1200 de haut).
    Harnais h;
    auto* c = h.racine().creer<Centreur>({.plein_parent = true});
    auto* carte = c->creer<Marges>({.marges = {10, 10, 10, 10}, .place = {.taille_min = {420, 0}}});
    auto* v = carte->ajouter(std::make_unique<BoiteVerticale>(10));
    auto* t = v->ajouter(std::make_unique<TexteFactice>(600));
    auto* pied = v->ajouter(bloc(100, 20, "pied"));
    h.avancer();
    EXPECT_EQ(texte(carte->taille_min_combinee()), texte(Vec2(420, 350)));
    ATTENDRE_RECT(c, 0, 0, 1280, 720);
    ATTENDRE_RECT(carte, 430, 185, 420, 350);
    ATTENDRE_RECT(v, 10, 10, 400, 330);
    ATTENDRE_RECT(t, 0, 0, 400, 300);
    ATTENDRE_RECT(pied, 0, 310, 400, 20);
    // Le texte raccourcit : la mesure en cache suit.
    t->definir_caracteres(200);
    h.avancer();
    EXPECT_EQ(texte(carte->taille_min_combinee()), texte(Vec2(420, 150)));
    ATTENDRE_RECT(carte, 430, 285, 420, 150);
    ATTENDRE_RECT(pied, 0, 110, 400, 20);

    // La même règle pour une boîte qui porte elle-même la largeur, et pour une étiquette factice :
    // la hauteur minimale est celle à la largeur minimale combinée.
    BoiteVerticale large(0);
    large.definir_taille_min(Vec2(300, 0));
    large.ajouter(std::make_unique<TexteFactice>(600));
    EXPECT_EQ(texte(large.taille_min_combinee()), texte(Vec2(300, 400)));
    TexteFactice seul(600);
    seul.definir_taille_min(Vec2(200, 0));
    EXPECT_EQ(texte(seul.taille_min_combinee()), texte(Vec2(200, 600)));
    seul.definir_taille_min(Vec2(200, 700));
    EXPECT_EQ(texte(seul.taille_min_combinee()), texte(Vec2(200, 700))) << "la hauteur propre l'emporte";
}

TEST(MiseEnPage, UneImageOuRienNeChangeNeMetRienEnPage) {
    Harnais h;
    auto* v = h.ajouter(std::make_unique<BoiteVerticale>(10));
    v->definir_plein_parent(true);
    auto* pa = v->ajouter(std::make_unique<Marges>(5, 5, 5, 5));
    auto* a = pa->ajouter(bloc(100, 40, "a"));
    auto* pb = v->ajouter(std::make_unique<Marges>(5, 5, 5, 5));
    auto* b = pb->ajouter(bloc(100, 40, "b"));
    h.avancer(2);
    const long long avant = Controle::compteur_mises_en_page();
    h.avancer(10);
    EXPECT_EQ(Controle::compteur_mises_en_page(), avant);
    // Une feuille change : seuls elle et ses ancêtres se refont ; le voisin descend sans se refaire.
    a->definir_taille_min(Vec2(100, 60));
    h.avancer();
    EXPECT_EQ(Controle::compteur_mises_en_page() - avant, 4);  // racine, boîte, marges de a, a
    ATTENDRE_RECT(pb, 0, 80, 1280, 50);
    ATTENDRE_RECT(b, 5, 5, 1270, 40);
    const long long apres = Controle::compteur_mises_en_page();
    h.avancer(5);
    EXPECT_EQ(Controle::compteur_mises_en_page(), apres);
}

TEST(MiseEnPage, EnfantsCachesOuLiberesSortentDeLaPile) {
    Harnais h;
    auto* v = h.ajouter(std::make_unique<BoiteVerticale>(10));
    v->definir_plein_parent(true);
    v->ajouter(bloc(10, 100, "a"));
    auto* b = v->ajouter(bloc(10, 100, "b"));
    auto* c = v->ajouter(bloc(10, 100, "c"));
    h.avancer();
    EXPECT_EQ(c->position().y, 220);
    b->definir_visible(false);
    h.avancer();
    EXPECT_EQ(c->position().y, 110);
    b->definir_visible(true);
    h.avancer();
    EXPECT_EQ(c->position().y, 220);
    const PoigneeFaible<Controle> pb(b);
    b->liberer();
    EXPECT_FALSE(pb);                // la poignée se vide tout de suite
    EXPECT_EQ(v->nb_enfants(), 3u);  // la destruction attend la fin de la mise à jour
    h.avancer();
    EXPECT_EQ(v->nb_enfants(), 2u);
    EXPECT_EQ(c->position().y, 110);
}

TEST(MiseEnPage, LeCanevasSEtendAuFormatDeLaSortie) {
    struct Cas {
        int l, h;
        float canevas_l, canevas_h, echelle;
    };
    for (const Cas& cas : {Cas{1280, 720, 1280, 720, 1}, Cas{1920, 1080, 1280, 720, 1.5f}, Cas{1600, 720, 1600, 720, 1},
                           Cas{1024, 768, 1280, 960, 0.8f}, Cas{2400, 1080, 1600, 720, 1.5f}}) {
        Harnais h(cas.l, cas.h);
        auto* plein = h.ajouter(bloc(0, 0, "plein"));
        plein->definir_plein_parent(true);
        h.avancer();
        EXPECT_EQ(h.app().taille_canevas(), Vec2(cas.canevas_l, cas.canevas_h)) << cas.l << "x" << cas.h;
        EXPECT_FLOAT_EQ(h.app().echelle_pixels(), cas.echelle);
        ATTENDRE_RECT(plein, 0, 0, cas.canevas_l, cas.canevas_h);
    }
}

namespace {
// Ne connaît sa hauteur qu'une fois sa largeur reçue (comme un texte mesuré après coup).
class HauteurApresCoup : public Controle {
protected:
    void _redimensionne() override { definir_taille_min(Vec2(0, std::floor(64000 / taille().x))); }
};
}  // namespace

TEST(MiseEnPage, UneTailleMinimaleChangeeEnPleineDispositionEstRattrapeeDansLImage) {
    Harnais h;
    auto* v = h.ajouter(std::make_unique<BoiteVerticale>());
    v->definir_plein_parent(true);
    auto* a = v->ajouter(std::make_unique<HauteurApresCoup>());
    auto* b = v->ajouter(bloc(10, 10, "b"));
    h.avancer();
    ATTENDRE_RECT(a, 0, 0, 1280, 50);
    ATTENDRE_RECT(b, 0, 50, 1280, 10);
    const long long avant = Controle::compteur_mises_en_page();
    h.avancer(3);
    EXPECT_EQ(Controle::compteur_mises_en_page(), avant);  // et l'image suivante est calme
}

namespace {
// Compte ses entrées dans l'arbre et ce qu'il y trouve alors sous lui.
class Arrivant : public Controle {
public:
    int entrees = 0;
    std::size_t enfants_vus = 0;

protected:
    void _rattache() override {
        ++entrees;
        enfants_vus = 0;
        for (const auto& e : enfants()) enfants_vus += e->dans_arbre() ? 1 : 0;
    }
};
}  // namespace

TEST(Arbre, EntreeDansLArbrePossessionEtOrdre) {
    Harnais h;
    auto a = std::make_unique<Arrivant>();
    a->definir_nom("a");
    auto* brut = a.get();
    brut->ajouter(bloc(1, 1, "x"));
    brut->ajouter(bloc(1, 1, "y"));
    EXPECT_EQ(brut->entrees, 0);  // hors de l'application : rien
    h.ajouter(std::move(a));
    EXPECT_EQ(brut->entrees, 1);
    EXPECT_EQ(brut->enfants_vus, 2u);  // ses enfants sont déjà rattachés quand il est prévenu
    EXPECT_EQ(h.racine().trouver("y"), brut->enfant(1));
    // L'ordre du dessin : le dernier est devant.
    Controle* x = brut->trouver("x");
    x->mettre_devant();
    EXPECT_EQ(x->indice(), 1);
    brut->deplacer_enfant(x, 0);
    EXPECT_EQ(x->indice(), 0);
    // Retirer rend la propriété : le contrôle vit encore, hors de l'arbre, puis revient.
    std::unique_ptr<Controle> repris = h.racine().retirer(brut);
    const PoigneeFaible<Controle> p(brut);
    EXPECT_TRUE(p);
    EXPECT_FALSE(brut->dans_arbre());
    EXPECT_FALSE(x->dans_arbre());
    h.ajouter(std::move(repris));
    EXPECT_EQ(brut->entrees, 2);
    h.racine().retirer(brut);  // jeté : la poignée se vide
    EXPECT_FALSE(p);
}
