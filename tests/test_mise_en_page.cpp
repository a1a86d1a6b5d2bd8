// Mise en page : rectangles exacts des boîtes, grilles, rangées, marges, panneaux, hauteur pour largeur.
#include <gtest/gtest.h>

#include "moteur/boite.h"
#include "moteur/centreur.h"
#include "moteur/espaceur.h"
#include "moteur/grille.h"
#include "moteur/harnais.h"
#include "moteur/marges.h"
#include "moteur/panneau.h"
#include "moteur/rangee_flux.h"

namespace {
std::unique_ptr<Controle> bloc(float l, float h) {
    auto c = std::make_unique<Controle>();
    c->definir_taille_min(Vec2(l, h));
    return c;
}

void attendre_rect(const Controle* c, Rect r) {
    EXPECT_EQ(c->rect(), r) << c->nom() << " : " << c->rect().x << "," << c->rect().y << " " << c->rect().l << "x"
                            << c->rect().h;
}
}  // namespace

TEST(MiseEnPage, BoitesImbriqueesAvecEcartsEtExtension) {
    Harnais h(1280, 720);
    auto* v = h.ajouter(std::make_unique<BoiteVerticale>(10));
    v->definir_plein_parent(true);
    auto* haut = v->ajouter(bloc(100, 50));
    auto* ligne = v->ajouter(std::make_unique<BoiteHorizontale>(20));
    ligne->definir_dim_v(Remplissage::Remplir, true);
    auto* a = ligne->ajouter(bloc(100, 40));
    auto* b = ligne->ajouter(bloc(60, 30));
    b->definir_dim_h(Remplissage::Remplir, true);
    b->definir_dim_v(Remplissage::Centre);
    h.avancer();
    attendre_rect(v, Rect(0, 0, 1280, 720));
    attendre_rect(haut, Rect(0, 0, 1280, 50));
    attendre_rect(ligne, Rect(0, 60, 1280, 660));
    attendre_rect(a, Rect(0, 0, 100, 660));
    attendre_rect(b, Rect(120, 315, 1160, 30));
}
