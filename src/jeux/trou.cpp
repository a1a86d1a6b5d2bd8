// Trou : une phrase avec un seul trou, une bonne réponse et des mauvaises.
#include "jeux/trou.h"

#include <algorithm>

std::string Trou::verifier(const Bloc& b) {
    if (Banque::texte_vide(b, "phrase")) return "il manque la ligne « phrase: »";
    // Les trous de la phrase entière, ligne par ligne, sans la rassembler.
    std::ptrdiff_t trous = 0;
    for (const auto& ligne : *b.champs.trouver("phrase")) trous += std::count(ligne.begin(), ligne.end(), '_');
    if (trous != 1)
        return "la phrase doit contenir exactement un trou « _ » (ici " + std::to_string(trous) + ")";
    if (Banque::premiere_valeur(b, "bon").empty()) return "il manque la ligne « bon: »";
    if (Banque::nombre_morceaux(b, "faux") == 0) return "il manque la ligne « faux: »";
    return "";
}
