// Trou : une phrase à compléter, le trou « _ » à remplir avec la bonne réponse.
#pragma once
#include <string>

#include "contenu/banque.h"

class Trou {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
};
