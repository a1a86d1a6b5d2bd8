// Quiz : une bonne réponse à choisir parmi des mauvaises.
#pragma once
#include <string>

#include "contenu/banque.h"

class Quiz {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
};
