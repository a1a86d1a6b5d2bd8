// Ordre : des éléments à remettre dans l'ordre.
#pragma once
#include <string>

#include "jeux/jeu_base.h"

class Ordre : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
};
