// L'écran d'énigme : en-tête selon le mode, consigne, énigme, indice ; fautes, victoire et suite.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "principal/ecrans/regles.h"

class JeuBase;
struct Bloc;
struct Contexte;

class EcranEnigme {
public:
    // gagne draws one at random when the puzzle has no "bravo" text of its own.
    static constexpr std::array<std::string_view, 7> BRAVOS = {"Bravo !",     "Super !",   "Génial !", "Bien joué !",
                                                              "Excellent !", "Parfait !", "Youpi !"};

    explicit EcranEnigme(Contexte& c) : _c(c), _regles(c) {}
    void montrer(const Bloc& b);

private:
    void rate(const Bloc& b);
    // Ignored unless jeu is still on screen; in a saving mode, a faultless win lowers the puzzle's
    // a_revoir count, erased at zero.
    void gagne(const Bloc& b, JeuBase* jeu);
    void bandeau(const std::string& texte);
    Contexte& _c;
    Regles _regles;
};
