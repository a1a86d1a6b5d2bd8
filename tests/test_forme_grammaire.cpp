// Les jetons de forme : ce qui en est un, ce qui y ressemble, le mot fautif nommé.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "contenu/forme.h"

TEST(FormeGrammaire, JetonsDeForme) {
    struct Cas { const char* texte; bool forme; };
    for (const Cas& c : {
             Cas{"rond", false},                 // un seul morceau : du texte
             {"rond-rond", true},
             {"rouge-bleu", false},              // aucun mot de forme
             {"rond-", false},                   // morceau vide
             {"-rond", false},
             {"rond--rouge", false},
             {"carre-vert-petit-haut", true},
             {"CaRRe-Vert-PETIT-hAUT", true},    // la casse ne compte pas
             {"  triangle-rouge-grand \t", true},  // rogné
             {"rond - rouge", false},            // les morceaux ne sont pas rognés
             {"étoile-rouge", false},            // le vocabulaire s'écrit sans accent
             {"fleche-gauche", true},
             {"lune-bas-petit-noir", true},
             {"", false},
         })
        EXPECT_EQ(Forme::est_forme(c.texte), c.forme) << c.texte;
}

TEST(FormeGrammaire, PresqueFormes) {
    struct Cas { const char* texte; bool presque; };
    for (const Cas& c : {
             Cas{"rond-rouje", true},
             {"carre-verre-petit-haut", true},
             {"CARRE-VERRE-petit-haut", true},
             {"lune-vret", true},                // deux substitutions : encore proche
             {"trianlge-rouge", false},          // aucun mot de forme exact
             {"rond-xyz", false},                // rien d'assez proche
             {"rond-rouge", false},              // c'est une forme, pas presque
             {"rond", false},
             {"rond-ba", false},                 // proche de « bas » seulement, trop court pour attirer
             {"rond-", false},                   // un morceau vide n'est proche de rien
             {"rond-rouje-xyz", false},          // tous les morceaux doivent être proches
             {"pomme-de-terre", false},
         })
        EXPECT_EQ(Forme::presque_forme(c.texte), c.presque) << c.texte;
    // Un morceau immense n'est proche de rien (et ne fige pas la vérification).
    EXPECT_FALSE(Forme::presque_forme("rond-" + std::string(200000, 'x')));
    EXPECT_TRUE(Forme::presque_forme("rond-rougeee"));   // deux insertions
    EXPECT_FALSE(Forme::presque_forme("rond-rougeeee"));  // trois
}

TEST(FormeGrammaire, DistanceDEditionEnCaracteres) {
    struct Cas { const char* a; const char* b; int d; };
    for (const Cas& c : {
             Cas{"", "", 0}, {"", "abc", 3}, {"chat", "chats", 1}, {"rouje", "rouge", 1},
             {"kitten", "sitting", 3}, {"vret", "vert", 2},  // pas de transposition
             {"é", "e", 1},                                  // un point de code, pas deux octets
             {"Rond", "rond", 1},                            // comparaison exacte
             {"cœur", "coeur", 2},
         }) {
        EXPECT_EQ(Forme::_distance(c.a, c.b), c.d) << c.a << " / " << c.b;
        EXPECT_EQ(Forme::_distance(c.b, c.a), c.d) << c.b << " / " << c.a;
    }
}

TEST(FormeGrammaire, VerifierNommeLePremierMotInconnu) {
    EXPECT_EQ(Forme::verifier("carre-verre-petit-haut"),
              "mot inconnu « verre » dans la forme « carre-verre-petit-haut »");
    EXPECT_EQ(Forme::verifier("Rond-VERRE-Gran"), "mot inconnu « verre » dans la forme « Rond-VERRE-Gran »");
    EXPECT_EQ(Forme::verifier("rond-"), "mot inconnu «  » dans la forme « rond- »");
    EXPECT_EQ(Forme::verifier("rond-rouge-grand"), "");
    EXPECT_EQ(Forme::verifier("rouge-bleu"), "");  // vocabulaire seul : rien d'inconnu
}

TEST(FormeGrammaire, Vocabulaire) {
    ASSERT_EQ(Forme::VOCABULAIRE.size(), 24u);
    EXPECT_EQ(Forme::VOCABULAIRE.front(), "rond");
    EXPECT_EQ(Forme::VOCABULAIRE[8], "rouge");
    EXPECT_EQ(Forme::VOCABULAIRE[18], "haut");
    EXPECT_EQ(Forme::VOCABULAIRE.back(), "grand");
    ASSERT_NE(Forme::couleur_de("vert"), nullptr);
    EXPECT_EQ(Forme::couleur_de("vert")->en_hex(), "2a9d4f");
    EXPECT_EQ(Forme::couleur_de("marron")->en_hex(), "8b5a2b");
    EXPECT_EQ(Forme::couleur_de("rond"), nullptr);
    ASSERT_NE(Forme::angle_de("gauche"), nullptr);
    EXPECT_FLOAT_EQ(*Forme::angle_de("gauche"), static_cast<float>(-std::numbers::pi / 2));
    EXPECT_FLOAT_EQ(*Forme::angle_de("bas"), static_cast<float>(std::numbers::pi));
    EXPECT_EQ(Forme::angle_de("rouge"), nullptr);
}
