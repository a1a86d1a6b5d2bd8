// Trou : une phrase avec un seul trou, une bonne réponse et des mauvaises.
#include "jeux/trou.h"

#include <algorithm>

std::string Trou::verifier(const Bloc& b) {
    const std::string phrase = Banque::texte(b, "phrase");
    if (phrase.empty()) return "il manque la ligne « phrase: »";
    const auto trous = std::count(phrase.begin(), phrase.end(), '_');
    if (trous != 1)
        return "la phrase doit contenir exactement un trou « _ » (ici " + std::to_string(trous) + ")";
    if (Banque::premiere_valeur(b, "bon").empty()) return "il manque la ligne « bon: »";
    if (Banque::nombre_morceaux(b, "faux") == 0) return "il manque la ligne « faux: »";
    return "";
}
