// Mémoire : deux à huit paires, le plateau ne tiendrait pas plus de seize cartes.
#include "jeux/memoire.h"

std::string Memoire::verifier(const Bloc& b) {
    const auto* paires = b.champs.trouver("paire");
    const std::size_t n = paires ? paires->size() : 0;
    if (n < 2 || n > 8) return "il faut 2 à 8 lignes « paire: a | b »";
    for (const auto& ligne : *paires)
        if (Banque::nombre_morceaux(ligne) != 2)
            return "« paire: " + ligne + " » doit avoir 2 éléments séparés par |";
    return "";
}
