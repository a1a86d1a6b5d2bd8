// Les paniers (tri) et la fiche de règle (regle), joués par le vrai chemin des entrées.
#include <gtest/gtest.h>

#include "aide_jeux.h"
#include "contenu/forme.h"
#include "jeux/jeux.h"
#include "jeux/regle.h"
#include "jeux/tri.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/hasard.h"

namespace {
const std::string TRI =
    "=== tri\nfamille: ortho\npanier: mas/cu/lin | le/ chat/ | le/ loup/\npanier: fé/mi/nin | la/ va/che\n";

// Le texte du panier : son nom, puis la ligne des pastilles.
std::string lignes(const Tuile* t) { return t->label ? t->label->texte_brut() : ""; }
Tuile* panier_juste(Tri* tri) { return tri->paniers[static_cast<std::size_t>(tri->file_mots.front().second)]; }
Tuile* panier_faux(Tri* tri) { return tri->paniers[static_cast<std::size_t>(1 - tri->file_mots.front().second)]; }
}  // namespace

TEST(Tri, RangerLesMotsDansLesPaniers) {
    Hasard::graine(5);
    Partie p(TRI);
    auto* tri = dynamic_cast<Tri*>(p.jeu);
    ASSERT_NE(tri, nullptr);
    EXPECT_EQ(tri->consigne_defaut(), "Range chaque mot dans le bon panier.");
    ASSERT_EQ(tri->paniers.size(), 2u);
    ASSERT_EQ(tri->file_mots.size(), 3u);
    EXPECT_EQ(lignes(tri->paniers[0]), "masculin\n○");
    EXPECT_EQ(lignes(tri->paniers[1]), "féminin\n○");
    EXPECT_EQ(tri->paniers[0]->valeur, "masculin");
    EXPECT_FALSE(tri->actuel->cliquable);
    EXPECT_EQ(tri->actuel->valeur, Jeux::simple(tri->file_mots.front().first));
    p.attendre(1.0);
    EXPECT_TRUE(p.tout_tient());

    // Un panier faux : « faux » 0,6 s, sans appui pendant ce temps ; le mot reste.
    const std::string mot = tri->actuel->valeur;
    Tuile* faux = panier_faux(tri);
    ASSERT_TRUE(p.presser(faux));
    EXPECT_EQ(p.rate, 1);
    EXPECT_EQ(faux->etat, "faux");
    p.attendre(0.3);
    p.presser(faux);
    EXPECT_EQ(p.rate, 1);
    p.attendre(0.4);
    EXPECT_EQ(faux->etat, "normal");
    EXPECT_EQ(tri->actuel->valeur, mot);

    while (!tri->file_mots.empty()) {
        ASSERT_TRUE(p.presser(panier_juste(tri)));
        p.attendre(0.35);
    }
    // Les pastilles : une par mot rangé, et jamais d'état « ok » pour un bon panier avant la fin.
    EXPECT_EQ(lignes(tri->paniers[0]), "masculin\n●●");
    EXPECT_EQ(lignes(tri->paniers[1]), "féminin\n●");
    EXPECT_EQ(tri->actuel->valeur, "Bravo !");
    EXPECT_EQ(tri->actuel->etat, "ok");
    for (Tuile* t : tri->paniers) EXPECT_EQ(t->etat, "ok");
    p.attendre(0.8);
    EXPECT_EQ(p.gagne, 1);
    EXPECT_EQ(p.rate, 1);
    for (Tuile* t : tri->paniers) EXPECT_FALSE(p.presser(t) && t->cliquable);
}

TEST(Tri, MotsEnFormes) {
    Partie p("=== tri\nfamille: logique\npanier: ronds | rond-rouge | rond-bleu\npanier: carrés | carre-vert\n");
    auto* tri = dynamic_cast<Tri*>(p.jeu);
    ASSERT_NE(tri, nullptr);
    EXPECT_NE(tri->actuel->forme, nullptr);
    EXPECT_EQ(tri->actuel->label, nullptr);
}

TEST(Regle, LaFicheSeFermeUneFois) {
    Partie p("=== regle\nfamille: ortho\ntexte: On/ é/crit « m » de/vant m, b, p.\n");
    auto* r = dynamic_cast<Regle*>(p.jeu);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->consigne_defaut(), "");
    EXPECT_NE(r->trouver("fiche"), nullptr);
    EXPECT_EQ(r->trouver("titre"), nullptr);  // sans titre
    Controle* b = r->trouver("bouton J'ai compris !");
    ASSERT_NE(b, nullptr);
    p.attendre(0.5);
    ASSERT_TRUE(p.presser(b));
    EXPECT_EQ(p.gagne, 1);  // tout de suite, sans la pause de 0,7 s
    EXPECT_TRUE(r->fini);
    p.attendre(0.5);
    p.presser(b);
    p.attendre(1.0);
    EXPECT_EQ(p.gagne, 1);
}
