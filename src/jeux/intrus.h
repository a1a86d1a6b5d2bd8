// Intrus : le mot qui n'est pas comme les autres.
#pragma once
#include <string>

#include "contenu/banque.h"

class Intrus {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
};
