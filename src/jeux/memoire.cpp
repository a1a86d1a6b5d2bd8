// Mémoire : deux à huit paires, le plateau ne tiendrait pas plus de seize cartes.
#include "jeux/memoire.h"

std::string Memoire::verifier(const Bloc& b) {
    const auto lignes = Banque::vals(b, "paire");
    if (lignes.size() < 2 || lignes.size() > 8) return "il faut 2 à 8 lignes « paire: a | b »";
    for (const auto& ligne : lignes)
        if (Banque::decouper(ligne).size() != 2)
            return "« paire: " + ligne + " » doit avoir 2 éléments séparés par |";
    return "";
}
