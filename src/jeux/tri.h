// Tri : des mots à ranger dans deux à quatre paniers.
#pragma once
#include <string>

#include "jeux/jeu_base.h"

class Tri : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
};
