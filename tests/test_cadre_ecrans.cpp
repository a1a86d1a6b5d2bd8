// Le cadre des écrans : changement d'écran et garde des appuis, en-tête, marges, message bref,
// demande de retour et Échap, raccourci des développeurs.
#include <gtest/gtest.h>

#include <SDL.h>

#include "aide_ecrans.h"
#include "jeux/jeu_base.h"
#include "moteur/arbre/boite.h"
#include "moteur/arbre/marges.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/image_controle.h"
#include "presentation/decor.h"
#include "presentation/sprites.h"
#include "presentation/ui.h"
#include "son/son.h"

namespace {
// Un écran d'essai avec un en-tête et un bouton qui compte ses appuis.
struct Essai : JeuEssai {
    int appuis = 0, retours = 0;
    Bouton* compteur = nullptr;

    explicit Essai(double pas = 1.0 / 60) : JeuEssai(Options{.pas = pas}) {}
    void ecran_compteur(const std::string& decor = "jardin") {
        jeu->vider(decor);
        Boite* v = jeu->cadre().barre("Es/sai", "◀ Retour", [this] { ++retours; }, 4, 1);
        compteur = v->ajouter(UI::bouton("Compte"));
        Cadre::centrer(compteur);
        compteur->appuye.connecter([this] { ++appuis; });
        h.avancer();
    }
};
}  // namespace

TEST(CadreEcrans, LaGardeDesAppuisAvaleJusquA350Ms) {
    for (const auto& [attente, compte] : {std::pair{349, 0}, std::pair{350, 1}}) {
        Essai e(0.001);
        e.ecran_compteur();
        e.h.avancer(attente - 1);  // l'écran est né à la première image
        e.cliquer(e.compteur);
        EXPECT_EQ(e.appuis, compte) << attente;
    }
}

TEST(CadreEcrans, ChangerDEcranLibereLAncienEtRemetToutAZero) {
    Essai e;
    e.ecran_compteur();
    const PoigneeFaible<Controle> ancien = e.jeu->courant.ecran;
    EXPECT_EQ(e.jeu->courant.points_etoiles.size(), 4u);
    EXPECT_TRUE(e.jeu->courant.retour);
    bool minuterie = false;
    ancien->apres(0.1, [&] { minuterie = true; });
    Controle* nouvel = e.jeu->vider();
    EXPECT_FALSE(ancien);  // plus rien ne le désigne, même avant sa destruction
    EXPECT_FALSE(e.jeu->courant.retour);
    EXPECT_TRUE(e.jeu->courant.points_etoiles.empty());
    EXPECT_EQ(nouvel->opacite(), 0);
    e.attendre(0.5);
    EXPECT_FALSE(minuterie);
    EXPECT_FLOAT_EQ(nouvel->opacite(), 1);
    // Le fond change avec le nom ; le nom vide garde la musique.
    EXPECT_EQ(e.jeu->services.fond->type, "");
    e.jeu->vider("foret", true);
    EXPECT_EQ(e.jeu->services.fond->type, "foret");
    EXPECT_TRUE(e.jeu->services.fond->leger);
    EXPECT_EQ(e.jeu->services.son->piste(), "foret");
    e.jeu->vider("");
    EXPECT_EQ(e.jeu->services.son->piste(), "foret");
}

TEST(CadreEcrans, EnTeteEtMarges) {
    Essai e;
    e.ecran_compteur();
    e.attendre(0.5);
    // Sur ordinateur, pas de retrait : les marges sont exactement celles demandées.
    EXPECT_EQ(e.jeu->cadre().retrait_securite(), std::make_pair(0.f, 0.f));
    Controle* entete = e.h.trouver<Controle>("en-tête");
    ASSERT_NE(entete, nullptr);
    EXPECT_EQ(entete->rect_global().x, 48);
    EXPECT_EQ(entete->rect_global().y, 24);
    EXPECT_EQ(entete->rect_global().l, 1280 - 96);
    // Une étoile gagnée sur quatre.
    const auto& etoiles = e.jeu->courant.points_etoiles;
    ASSERT_EQ(etoiles.size(), 4u);
    EXPECT_EQ(etoiles[0]->texture(), Sprites::texture("etoile"));
    EXPECT_EQ(etoiles[1]->texture(), Sprites::texture("etoile_vide"));
    ASSERT_TRUE(e.cliquer("◀ Retour"));
    EXPECT_EQ(e.retours, 1);
    EXPECT_EQ(e.h.trouver<Etiquette>("titre")->texte_brut(), "Essai");
}

TEST(CadreEcrans, MessageBrefEnBasPuisEfface) {
    Essai e;
    e.ecran_compteur();
    e.jeu->cadre().message_bref("Bon/jour");
    e.h.avancer(2);
    Controle* m = e.h.trouver<Controle>("message bref");
    ASSERT_NE(m, nullptr);
    const Rect r = m->rect_global();
    EXPECT_NEAR(r.x + r.l / 2, 640, 1);
    EXPECT_NEAR(r.y + r.h, 720 - 90, 0.5);
    e.attendre(2.2);
    EXPECT_LT(e.h.trouver<Controle>("message bref")->opacite(), 1);
    e.attendre(0.5);
    EXPECT_EQ(e.h.trouver<Controle>("message bref"), nullptr);
    // Un changement d'écran l'emporte avec lui.
    e.jeu->cadre().message_bref("Bon/jour");
    e.jeu->vider();
    e.h.avancer(2);
    EXPECT_EQ(e.h.trouver<Controle>("message bref"), nullptr);
}

TEST(CadreEcrans, RetourEtEchap) {
    Essai e;
    // Au titre, sans action de retour : Échap ne fait rien, le retour quitte.
    e.jeu->titre();
    e.h.avancer();
    e.h.touche(Touche::Echap);
    EXPECT_FALSE(e.h.app().quitte());
    // Un écran avec une action de retour : les deux la lancent.
    e.ecran_compteur();
    e.h.touche(Touche::Echap);
    EXPECT_EQ(e.retours, 1);
    e.h.touche(Touche::Echap, false, true);  // une répétition ne compte pas
    EXPECT_EQ(e.retours, 1);
    e.h.retour();
    EXPECT_EQ(e.retours, 2);
    e.jeu->titre();
    e.h.avancer();
    e.h.retour();
    EXPECT_TRUE(e.h.app().quitte());
}
