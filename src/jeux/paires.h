// Paires : relier chaque élément à son partenaire.
#pragma once
#include <string>

#include "jeux/jeu_base.h"

class Paires : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
};
