// Quiz : il faut une bonne réponse et au moins une mauvaise.
#include "jeux/quiz.h"

std::string Quiz::verifier(const Bloc& b) {
    if (Banque::premiere_valeur(b, "bon").empty()) return "il manque la ligne « bon: »";
    if (Banque::nombre_morceaux(b, "faux") == 0) return "il manque la ligne « faux: » (au moins une mauvaise réponse)";
    return "";
}
