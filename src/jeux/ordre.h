// Ordre : des éléments à remettre dans l'ordre.
#pragma once
#include <string>

#include "contenu/banque.h"

class Ordre {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
};
