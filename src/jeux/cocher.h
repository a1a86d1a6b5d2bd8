// Cocher : toutes les bonnes réponses à trouver parmi des mauvaises.
#pragma once
#include <string>

#include "jeux/jeu_base.h"

class Cocher : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
};
