// Trou : une phrase à compléter, le trou « _ » à remplir avec la bonne réponse.
#pragma once
#include <string>

#include "jeux/jeu_base.h"

class Trou : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);

    void lancer() override;

    Etiquette* phrase_lbl = nullptr;

private:
    void _clic(Tuile* t);
    RangeeFlux* _choix = nullptr;
};
