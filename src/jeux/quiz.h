// Quiz : une bonne réponse à choisir parmi des mauvaises.
#pragma once
#include <string>

#include "jeux/jeu_base.h"

class Quiz : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);

    void lancer() override;

private:
    void _clic(Tuile* t);
    RangeeFlux* _choix = nullptr;
};
