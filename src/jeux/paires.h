// Paires : relier chaque élément à son partenaire.
#pragma once
#include <string>
#include <vector>

#include "jeux/jeu_base.h"

// Deux colonnes mélangées chacune de son côté : on choisit une tuile, puis on presse son
// partenaire dans l'autre colonne. Un mauvais partenaire compte comme une faute.
class Paires : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);

    void lancer() override;

    static constexpr float ECART_COLONNES = 120;
    static constexpr float ECART_TUILES = 16;

    Tuile* choisi = nullptr;
    int restantes = 0;

    // Le côté de la tuile (0 gauche, 1 droite, -1 si elle n'est pas de l'énigme).
    int cote(const Tuile* t) const;
    // La forme simple rognée de son partenaire, comparée à la `valeur` de l'autre tuile.
    const std::string& partenaire(const Tuile* t) const;

private:
    struct Marque {
        Tuile* tuile;
        int cote;
        std::string partenaire;
    };
    const Marque* _marque(const Tuile* t) const;
    void _clic(Tuile* t);
    void _deselectionner();

    std::vector<Marque> _marques;
};
