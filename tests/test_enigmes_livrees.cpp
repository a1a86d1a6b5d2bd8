// Chaque énigme livrée se crée, tient dans la place que lui laisse l'écran d'énigme et se gagne
// par un joueur qui presse les bonnes tuiles (une faute glissée dans une énigme sur trois).
#include <gtest/gtest.h>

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

// Les types dont le joueur est écrit.
INSTANTIATE_TEST_SUITE_P(Types, EnigmesLivrees,
                         ::testing::Values("quiz", "trou", "ordre", "tri", "intrus", "cocher", "suite", "paires",
                                           "memoire", "lettres", "regle"));
