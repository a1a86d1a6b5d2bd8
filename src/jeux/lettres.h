// Lettres : écrire un mot lettre par lettre.
#pragma once
#include <string>

#include "contenu/banque.h"

class Lettres {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
};
