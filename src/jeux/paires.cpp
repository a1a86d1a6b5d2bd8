// Paires : au moins deux paires, chacune de deux éléments exactement.
#include "jeux/paires.h"

std::string Paires::verifier(const Bloc& b) {
    const auto* paires = b.champs.trouver("paire");
    const std::size_t n = paires ? paires->size() : 0;
    if (n < 2) return "il faut au moins 2 lignes « paire: a | b »";
    for (const auto& ligne : *paires)
        if (Banque::nombre_morceaux(ligne) != 2)
            return "« paire: " + ligne + " » doit avoir exactement 2 éléments séparés par |";
    return "";
}
