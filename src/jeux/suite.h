// Suite : la suite logique dont il faut trouver l'élément manquant.
#pragma once
#include <string>
#include <string_view>

#include "jeux/jeu_base.h"

class Suite : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);

    // La pièce est le « ? » de la suite. Les auteurs l'écrivent comme en français, une espace
    // insécable devant (U+00A0 ou U+202F) : elle compte comme un blanc autour du « ? ».
    static bool est_inconnue(std::string_view piece);

    void lancer() override;

    // La tuile du « ? » ; après la bonne réponse, celle qui l'a remplacée.
    Tuile* trou = nullptr;

private:
    void _clic(Tuile* t);
    RangeeFlux* _suite = nullptr;
    RangeeFlux* _choix = nullptr;
};
