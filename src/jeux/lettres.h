// Lettres : écrire un mot lettre par lettre.
#pragma once
#include <string>

#include "jeux/jeu_base.h"

class Lettres : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
};
