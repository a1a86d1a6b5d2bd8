// Suite : la suite logique dont il faut trouver l'élément manquant.
#pragma once
#include <string>

#include "jeux/jeu_base.h"

class Suite : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
};
