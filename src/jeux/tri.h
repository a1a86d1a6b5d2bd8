// Tri : des mots à ranger dans deux à quatre paniers.
#pragma once
#include <string>

#include "contenu/banque.h"

class Tri {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
};
