// Jouer un niveau : ses pages et ses énigmes en séquence, puis le résultat et ses étoiles.
#pragma once
#include <string>
#include <utility>

struct Contexte;

class EcransNiveau {
public:
    explicit EcransNiveau(Contexte& c) : _c(c) {}
    // Bâtit la séquence du niveau et la lance ; un monde qui n'existe pas mène à la liste des mondes.
    void jouer(int monde, int niveau);
    void page(const std::string& texte);
    void resultat();

private:
    // (monde, niveau) suivant, ou (-1, -1).
    std::pair<int, int> niveau_suivant() const;
    Contexte& _c;
};
