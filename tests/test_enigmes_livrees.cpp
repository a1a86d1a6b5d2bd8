// Chaque énigme livrée se crée, tient dans la place que lui laisse l'écran d'énigme (seule, puis sur
// le vrai écran) et se gagne par un joueur qui presse les bonnes tuiles (une faute glissée dans une
// énigme sur trois).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aide_ecrans.h"
#include "aide_jeux.h"
#include "jeux/jeux.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/hasard.h"

// Un test par type : CTest les lance en parallèle.
class EnigmesLivrees : public ::testing::TestWithParam<std::string> {};

TEST_P(EnigmesLivrees, ChacuneTientEtSeGagne) {
    Hasard::graine(11);
    Banque banque;
    banque.charger_dossier(Fichiers::racine_ressources() + "/enigmes");
    int n = 0;
    for (const Bloc& b : banque.blocs) {
        if (b.type != GetParam() || !Jeux::verifier(b).empty()) continue;
        Partie p(b);
        ASSERT_NE(p.jeu, nullptr) << b.source;
        p.attendre(1.0);
        EXPECT_TRUE(p.tout_tient()) << b.source;
        EXPECT_TRUE(resoudre(p, n % 3 == 0 ? 1 : 0)) << b.source;
        ++n;
    }
    EXPECT_GT(n, 0);
}

// Et sur le vrai écran d'énigme, dans un niveau, à 1280 × 720 : l'en-tête, la consigne et la ligne
// d'indice prennent leur place ; toutes les tuiles restent dans celle de l'énigme, et dans le canevas.
TEST_P(EnigmesLivrees, ChacuneTientSurLEcranDEnigmeEtSeGagne) {
    JeuEssai e;
    Hasard::graine(12);
    int n = 0;
    for (const Bloc* b : e.jeu->catalogue.valides) {
        if (b->type != GetParam()) continue;
        montrer_enigmes(*e.jeu, Mode::Niveau, 0, {b});
        e.h.avancer();
        Partie p(e.h, e.jeu->courant.jeu.get());
        ASSERT_NE(p.jeu, nullptr) << b->source;
        p.attendre(1.0);
        EXPECT_TRUE(p.tout_tient()) << b->source;
        const Rect canevas(Vec2(), e.h.app().taille_canevas());
        for (Tuile* t : p.tuiles()) {
            const Rect g = t->rect_global();
            EXPECT_TRUE(g.x >= 0 && g.y >= 0 && g.droite() <= canevas.l + 0.5f && g.bas() <= canevas.h + 0.5f)
                << b->source;
        }
        EXPECT_TRUE(resoudre(p, n % 3 == 1 ? 1 : 0)) << b->source;
        ++n;
    }
    EXPECT_GT(n, 0);
}

// Chaque type de la table : un type sans joueur scripté, ou sans énigme livrée, échoue ici.
INSTANTIATE_TEST_SUITE_P(Types, EnigmesLivrees,
                         ::testing::ValuesIn(std::vector<std::string>(Jeux::NOMS.begin(), Jeux::NOMS.end())));
