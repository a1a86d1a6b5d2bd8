// Règle : une fiche de règle à lire.
#pragma once
#include <string>

#include "contenu/banque.h"

class Regle {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
};
