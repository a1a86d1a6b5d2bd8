// Entrées : survol, filtres stop/pass/ignore, le plus haut d'abord, transformations, filtre global, touches, retour.
#include <gtest/gtest.h>

#include <SDL.h>

#include "aide_controles.h"
#include "moteur/systeme/harnais.h"

namespace {
using Journal = std::vector<std::string>;

// Un écouteur posé à un rectangle donné.
Ecouteur* poser(Controle& parent, const std::string& nom, Journal& j, Rect r, FiltreSouris f = FiltreSouris::Arreter) {
    auto* e = parent.ajouter(std::make_unique<Ecouteur>(nom, j, f));
    e->definir_rect(r);
    return e;
}
}  // namespace

TEST(Entrees, EntreeEtSortieDuPointeur) {
    Harnais h;
    Journal j;
    poser(h.racine(), "a", j, Rect(0, 0, 100, 100));
    poser(h.racine(), "b", j, Rect(200, 0, 100, 100));
    h.avancer();
    h.deplacer(Vec2(50, 50));
    h.deplacer(Vec2(60, 50));  // reste dedans : rien de neuf
    h.deplacer(Vec2(250, 50));
    h.deplacer(Vec2(500, 500));
    EXPECT_EQ(j, (Journal{"a:arrivee", "a:depart", "b:arrivee", "b:depart"}));
    // Un contrôle qui vient se placer sous un pointeur immobile est survolé à l'image suivante.
    j.clear();
    auto* c = poser(h.racine(), "c", j, Rect(450, 450, 100, 100));
    h.avancer();
    EXPECT_TRUE(c->survole());
    h.sortir();
    EXPECT_EQ(j, (Journal{"c:arrivee", "c:depart"}));
}

TEST(Entrees, ArreterPasserIgnorer) {
    struct Cas {
        FiltreSouris filtre_haut;
        bool haut_gere;
        Journal attendu;
    };
    const Cas cas[] = {
        {FiltreSouris::Arreter, false, {"haut:appui"}},
        {FiltreSouris::Passer, false, {"haut:appui", "bas:appui"}},
        {FiltreSouris::Passer, true, {"haut:appui"}},  // marqué géré : plus personne après
        {FiltreSouris::Ignorer, false, {"bas:appui"}},
    };
    for (const Cas& c : cas) {
        Harnais h;
        Journal j;
        poser(h.racine(), "bas", j, Rect(0, 0, 200, 200));
        auto* haut = poser(h.racine(), "haut", j, Rect(50, 50, 100, 100), c.filtre_haut);
        if (c.haut_gere) haut->gerer = {TypeEvenement::Appui};
        h.avancer();
        h.deplacer(Vec2(100, 100));
        j.clear();
        h.appuyer(Vec2(100, 100));
        EXPECT_EQ(j, c.attendu) << static_cast<int>(c.filtre_haut) << c.haut_gere;
    }
}

TEST(Entrees, LeSurvolSArreteAuPremierQuiArrete) {
    Harnais h;
    Journal j;
    poser(h.racine(), "fond", j, Rect(0, 0, 400, 400));
    auto* carte = poser(h.racine(), "carte", j, Rect(50, 50, 200, 200));
    // Le texte d'une carte laisse passer : la carte reçoit le survol avec lui.
    poser(*carte, "texte", j, Rect(10, 10, 50, 20), FiltreSouris::Passer);
    h.avancer();
    h.deplacer(Vec2(70, 70));
    EXPECT_EQ(j, (Journal{"texte:arrivee", "carte:arrivee"}));
}

TEST(Entrees, LePlusHautGagneEtMettreDevantChangeLOrdre) {
    Harnais h;
    Journal j;
    auto* a = poser(h.racine(), "a", j, Rect(0, 0, 100, 100));
    poser(h.racine(), "b", j, Rect(50, 50, 100, 100));
    h.avancer();
    h.appuyer(Vec2(75, 75));
    h.appuyer(Vec2(25, 25));
    a->mettre_devant();
    h.appuyer(Vec2(75, 75));
    Journal appuis;
    for (const std::string& s : j)
        if (s.ends_with(":appui")) appuis.push_back(s);
    EXPECT_EQ(appuis, (Journal{"b:appui", "a:appui", "a:appui"}));
    // Les calques : au-dessus de la racine ils sont touchés d'abord, au-dessous en dernier.
    j.clear();
    poser(h.app().calque(5), "effet", j, Rect(0, 0, 60, 60));
    poser(h.app().calque(-1), "fond", j, Rect(0, 0, 1280, 720));
    h.avancer();
    h.appuyer(Vec2(10, 10));
    h.appuyer(Vec2(600, 600));
    h.appuyer(Vec2(75, 75));
    EXPECT_EQ(j, (Journal{"a:depart", "effet:arrivee", "effet:appui", "effet:depart", "fond:arrivee", "fond:appui",
                          "fond:depart", "a:arrivee", "a:appui"}));
}

TEST(Entrees, LesControlesAgrandisSontTouchesOuIlsSontDessines) {
    Harnais h;
    Journal j;
    auto* parent = h.racine().creer<Controle>();
    parent->definir_rect(Rect(100, 100, 300, 300));
    auto* c = poser(*parent, "c", j, Rect(100, 100, 100, 100));
    c->definir_pivot_centre();
    c->definir_echelle(Vec2(2, 2));  // dessiné de 150 à 350 dans le canevas
    h.avancer();
    struct Cas {
        Vec2 p;
        bool touche;
        Vec2 locale;
    };
    for (const Cas& cas : {Cas{{160, 160}, true, {5, 5}}, Cas{{340, 340}, true, {95, 95}}, Cas{{145, 250}, false, {}},
                           Cas{{355, 250}, false, {}}}) {
        j.clear();
        h.appuyer(cas.p);
        EXPECT_EQ(!j.empty() && j.back() == "c:appui", cas.touche) << cas.p.x << "," << cas.p.y;
        if (cas.touche) {
            EXPECT_EQ(c->dernier.position_locale, cas.locale);
        }
    }
    // L'échelle du parent compte aussi, et le décalage de dessin.
    // Dans le parent, c décalé de 40 va de 90 à 290 ; le parent réduit de moitié autour de son
    // coin le met de 145 à 245 dans le canevas.
    parent->definir_echelle(Vec2(0.5f, 0.5f));
    c->definir_decalage(Vec2(40, 0));
    h.avancer();
    for (const Cas& cas : {Cas{{146, 200}, true, {}}, Cas{{244, 200}, true, {}}, Cas{{143, 200}, false, {}},
                           Cas{{247, 200}, false, {}}}) {
        j.clear();
        h.appuyer(cas.p);
        EXPECT_EQ(!j.empty() && j.back() == "c:appui", cas.touche) << cas.p.x << "," << cas.p.y;
    }
}

TEST(Entrees, LeFiltreDeLApplicationAvaleLesAppuis) {
    Harnais h;
    Journal j;
    auto* c = poser(h.racine(), "c", j, Rect(0, 0, 100, 100));
    h.avancer();
    int vus = 0;
    h.app().filtre_entrees = [&](Evenement& e) {
        ++vus;
        if (e.type == TypeEvenement::Appui) e.marquer_gere();
    };
    h.appuyer(Vec2(50, 50));
    h.relacher(Vec2(50, 50));
    EXPECT_EQ(j, (Journal{"c:arrivee", "c:relache"}));  // le survol et le relâché passent
    EXPECT_EQ(vus, 3);                                 // mouvement, appui, relâché
    EXPECT_TRUE(c->survole());
}

TEST(Entrees, DoubleClicDeSDLEtDoubleAppuiDuDoigt) {
    Harnais h;
    Journal j;
    auto* c = poser(h.racine(), "c", j, Rect(0, 0, 200, 200));
    h.avancer();
    h.appuyer(Vec2(50, 50));
    EXPECT_FALSE(c->dernier.double_clic);
    h.appuyer(Vec2(50, 50), BoutonSouris::Gauche, true);
    EXPECT_TRUE(c->dernier.double_clic);
    EXPECT_EQ(c->dernier.bouton, BoutonSouris::Gauche);
    h.appuyer(Vec2(50, 50), BoutonSouris::Droit);
    EXPECT_EQ(c->dernier.bouton, BoutonSouris::Droit);
    // Le doigt : deux appuis proches dans le temps font un double appui, un troisième repart de zéro.
    h.avancer_ms(500);
    bool doubles[3];
    for (bool& d : doubles) {
        SDL_Event e{};
        e.type = SDL_FINGERDOWN;
        e.tfinger.x = 100.0f / 1280;
        e.tfinger.y = 100.0f / 720;
        h.injecter(e);
        d = c->dernier.double_clic;
        EXPECT_TRUE(c->dernier.tactile);
        e.type = SDL_FINGERUP;
        h.injecter(e);
        h.avancer(6);
    }
    EXPECT_FALSE(doubles[0]);
    EXPECT_TRUE(doubles[1]);
    EXPECT_FALSE(doubles[2]);
}

TEST(Entrees, LeDoigtEstLePointeur) {
    Harnais h(640, 360);  // la moitié du canevas : les doigts sont normalisés, pas en pixels
    Journal j;
    auto* c = poser(h.racine(), "c", j, Rect(600, 300, 100, 100));
    h.avancer();
    h.toucher(Vec2(650, 350));
    EXPECT_EQ(j, (Journal{"c:arrivee", "c:appui", "c:relache", "c:depart"}));
    EXPECT_EQ(c->dernier.position, Vec2(650, 350));
    EXPECT_FALSE(h.app().entrees().pointeur_present());
}

TEST(Entrees, LeRelacheRevientAQuiAPrisLAppui) {
    Harnais h;
    Journal j;
    poser(h.racine(), "a", j, Rect(0, 0, 100, 100));
    poser(h.racine(), "b", j, Rect(200, 0, 100, 100));
    h.avancer();
    h.appuyer(Vec2(50, 50));
    h.deplacer(Vec2(250, 50));
    h.relacher(Vec2(250, 50));
    EXPECT_EQ(j, (Journal{"a:arrivee", "a:appui", "a:depart", "b:arrivee", "a:relache", "b:relache"}));
}

TEST(Entrees, UnControleSeLibereDansSonPropreRappel) {
    Harnais h;
    Journal j;
    poser(h.racine(), "dessous", j, Rect(0, 0, 100, 100));
    auto* c = poser(h.racine(), "c", j, Rect(0, 0, 100, 100), FiltreSouris::Passer);
    c->evenements.connecter([c](Evenement& e) {
        if (e.type == TypeEvenement::Appui) c->liberer();
    });
    h.avancer();
    const PoigneeFaible<Controle> p(c);
    h.appuyer(Vec2(50, 50));
    EXPECT_FALSE(p);
    EXPECT_EQ(j.back(), "c:appui");  // l'appui s'arrête à celui qui vient de partir
    h.avancer();
    EXPECT_EQ(h.racine().nb_enfants(), 1u);
    h.appuyer(Vec2(50, 50));
    EXPECT_EQ(j.back(), "dessous:appui");
}

TEST(Entrees, CurseurDuControleSousLePointeur) {
    Harnais h;
    Journal j;
    auto* c = poser(h.racine(), "c", j, Rect(0, 0, 100, 100));
    c->definir_curseur(Curseur::Main);
    auto* texte = poser(*c, "texte", j, Rect(0, 0, 50, 50), FiltreSouris::Ignorer);
    texte->definir_curseur(Curseur::Fleche);  // ignore le pointeur : ne décide pas du curseur
    h.avancer();
    h.deplacer(Vec2(20, 20));
    EXPECT_EQ(h.app().entrees().curseur(), Curseur::Main);
    EXPECT_EQ(h.app().entrees().sous_pointeur(), c);
    h.deplacer(Vec2(300, 300));
    EXPECT_EQ(h.app().entrees().curseur(), Curseur::Fleche);
}

TEST(Entrees, ToucheLibresFocusEtPleinEcran) {
    Harnais h;
    Journal j;
    std::vector<Evenement> libres;
    h.app().touche_libre = [&](const Evenement& e) { libres.push_back(e); };
    h.touche(Touche::N, true);
    h.touche(Touche::A, false, true);
    ASSERT_EQ(libres.size(), 2u);
    EXPECT_EQ(libres[0].touche, Touche::N);
    EXPECT_TRUE(libres[0].ctrl);
    EXPECT_FALSE(libres[0].repetition);
    EXPECT_TRUE(libres[1].repetition);
    // Un contrôle qui a le focus voit la touche d'abord ; s'il la prend, l'application ne la voit pas.
    auto* c = poser(h.racine(), "c", j, Rect(0, 0, 100, 100));
    c->definir_prend_focus(true);
    c->gerer = {TypeEvenement::Touche};
    h.avancer();
    h.appuyer(Vec2(50, 50));
    EXPECT_TRUE(c->a_le_focus());
    h.touche(Touche::Entree);
    EXPECT_EQ(j.back(), "c:touche");
    EXPECT_EQ(libres.size(), 2u);
    h.appuyer(Vec2(500, 500));  // appui ailleurs : le focus s'en va
    EXPECT_FALSE(c->a_le_focus());
    h.touche(Touche::Tab);  // Tab le ramène au seul candidat
    EXPECT_TRUE(c->a_le_focus());
    c->definir_visible(false);  // caché : la touche va à l'application
    h.touche(Touche::Echap);
    EXPECT_EQ(libres.back().touche, Touche::Echap);
    // F11 et Alt+Entrée basculent le plein écran ; l'Entrée ne va à personne, répétitions comprises.
    libres.clear();
    h.touche(Touche::F11);
    EXPECT_TRUE(h.app().plein_ecran());
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.mod = KMOD_LALT;
    h.injecter(e);
    EXPECT_FALSE(h.app().plein_ecran());
    e.key.repeat = 1;
    e.key.keysym.mod = 0;  // Alt déjà relâchée, Entrée encore tenue
    h.injecter(e);
    e.type = SDL_KEYUP;
    h.injecter(e);
    EXPECT_TRUE(libres.empty());
    h.touche(Touche::Entree);
    ASSERT_EQ(libres.size(), 1u);
    EXPECT_EQ(libres[0].touche, Touche::Entree);
}

// Les codes du système deviennent des touches nommées : les deux Entrée n'en font qu'une, une
// touche sans nom arrive comme Autre, et le harnais presse ce que le clavier presserait.
TEST(Entrees, LesCodesDuSystemeDeviennentDesTouches) {
    Harnais h;
    std::vector<Touche> libres;
    h.app().touche_libre = [&](const Evenement& e) { libres.push_back(e.touche); };
    struct Cas {
        SDL_Keycode code;
        Touche touche;
    };
    for (const Cas& c : {Cas{SDLK_RETURN, Touche::Entree}, {SDLK_KP_ENTER, Touche::Entree}, {SDLK_ESCAPE, Touche::Echap},
                         {SDLK_SPACE, Touche::Espace}, {SDLK_a, Touche::A}, {SDLK_n, Touche::N}, {SDLK_z, Touche::Z},
                         {SDLK_F5, Touche::Autre}, {SDLK_LEFT, Touche::Autre}}) {
        libres.clear();
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.code;
        h.injecter(e);
        ASSERT_EQ(libres.size(), 1u) << SDL_GetKeyName(c.code);
        EXPECT_EQ(libres[0], c.touche) << SDL_GetKeyName(c.code);
        if (c.touche == Touche::Autre) continue;
        libres.clear();
        h.touche(c.touche);
        ASSERT_EQ(libres.size(), 1u) << SDL_GetKeyName(c.code);
        EXPECT_EQ(libres[0], c.touche) << SDL_GetKeyName(c.code);
    }
}

TEST(Entrees, DemandeDeRetourDuSysteme) {
    Harnais h;
    int retours = 0;
    std::vector<Touche> touches;
    h.app().demande_retour = [&] { ++retours; };
    h.app().touche_libre = [&](const Evenement& e) { touches.push_back(e.touche); };
    h.retour();
    h.touche(Touche::Echap);  // Échap reste une touche
    EXPECT_EQ(retours, 1);
    EXPECT_EQ(touches, std::vector<Touche>{Touche::Echap});
    EXPECT_FALSE(h.app().quitte());
    // Le filtre voit aussi le retour et peut le garder.
    h.app().filtre_entrees = [](Evenement& e) {
        if (e.type == TypeEvenement::Retour) e.marquer_gere();
    };
    h.retour();
    EXPECT_EQ(retours, 1);
    // Sans crochet, le retour termine l'application normalement.
    h.app().filtre_entrees = nullptr;
    h.app().demande_retour = nullptr;
    h.retour();
    EXPECT_TRUE(h.app().quitte());
    EXPECT_EQ(h.app().statut(), 0);
}

TEST(Entrees, CoordonneesDuCanevasSurUneSortieAgrandie) {
    Harnais h(1920, 1080);  // échelle 1,5
    Journal j;
    auto* c = poser(h.racine(), "c", j, Rect(100, 100, 100, 100));
    h.avancer();
    h.appuyer(Vec2(150, 120));
    EXPECT_EQ(c->dernier.position, Vec2(150, 120));
    EXPECT_EQ(c->dernier.position_locale, Vec2(50, 20));
}
