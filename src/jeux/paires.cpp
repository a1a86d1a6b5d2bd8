// Paires : au moins deux paires, chacune de deux éléments exactement.
#include "jeux/paires.h"

std::string Paires::verifier(const Bloc& b) {
    const auto lignes = Banque::vals(b, "paire");
    if (lignes.size() < 2) return "il faut au moins 2 lignes « paire: a | b »";
    for (const auto& ligne : lignes)
        if (Banque::decouper(ligne).size() != 2)
            return "« paire: " + ligne + " » doit avoir exactement 2 éléments séparés par |";
    return "";
}
