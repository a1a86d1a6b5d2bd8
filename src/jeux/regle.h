// Règle : une fiche de règle à lire.
#pragma once
#include <string>

#include "jeux/jeu_base.h"

class Regle : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);

    void lancer() override;

private:
    void _compris();
};
