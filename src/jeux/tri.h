// Tri : des mots à ranger dans deux à quatre paniers.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "jeux/jeu_base.h"

class Tri : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);

    void lancer() override;

    // Les mots qui restent à ranger, avec l'indice de leur panier ; le premier est le mot en cours.
    std::vector<std::pair<std::string, int>> file_mots;
    Tuile* actuel = nullptr;
    std::vector<Tuile*> paniers;
    std::vector<int> comptes;
    std::vector<std::string> noms;

private:
    void _clic(Tuile* t, int k);
    // Le nom du panier, puis une pastille par mot rangé (un rond vide tant qu'il n'en a aucun).
    void _maj_panier(int k);
};
