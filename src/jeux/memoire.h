// Mémoire : retrouver les paires de cartes retournées.
#pragma once
#include <string>
#include <vector>

#include "jeux/jeu_base.h"

class Grille;

// Toutes les cartes face cachée dans une grille ; on en retourne deux par essai, une paire trouvée
// reste face visible. Un essai manqué n'est jamais une faute.
class Memoire : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);

    void lancer() override;

    static constexpr float ECART = 18;
    // Deux cartes différentes restent montrées, puis le plateau attend encore un peu.
    static constexpr double DELAI_MONTREES = 1.0;
    static constexpr double DELAI_DEBLOQUE = 0.25;
    // Une paire trouvée passe au vert après ce délai.
    static constexpr double DELAI_TROUVEE = 0.25;

    // Sans `colonnes` : n cartes jusqu'à 4, 4 jusqu'à 8, 6 au-delà.
    static int colonnes_pour(int cartes);

    std::vector<Tuile*> ouvertes;
    int restantes = 0;
    bool bloque = false;
    Grille* grille = nullptr;

    // Le numéro de la paire de la carte (sa ligne « paire », à partir de 0), -1 hors de l'énigme.
    int paire_de(const Tuile* t) const;

private:
    struct Carte {
        Tuile* tuile;
        int paire;
    };
    void _clic(Tuile* t);

    std::vector<Carte> _cartes;
    // Paires trouvées dont le vert n'est pas encore venu : la victoire attend la dernière.
    int _en_attente = 0;
};
