// Cocher : toutes les bonnes réponses à trouver parmi des mauvaises.
#pragma once
#include <set>
#include <string>

#include "jeux/jeu_base.h"

class Cocher : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);

    void lancer() override;

    // Les bonnes tuiles qui restent à presser.
    int restants = 0;

private:
    void _clic(Tuile* t);
    Controle* _choix = nullptr;       // grille de `colonnes` colonnes, ou rangée
    std::set<const Tuile*> _justes;   // les tuiles dont le texte est un des `bons`
};
