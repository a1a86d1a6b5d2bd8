// Suite : au moins deux éléments, la bonne réponse et des mauvaises.
#include "jeux/suite.h"

std::string Suite::verifier(const Bloc& b) {
    if (Banque::nombre_morceaux(b, "suite") < 2) return "il faut au moins 2 éléments dans « suite: »";
    if (Banque::premiere_valeur(b, "bon").empty()) return "il manque la ligne « bon: »";
    if (Banque::nombre_morceaux(b, "faux") == 0) return "il manque la ligne « faux: »";
    return "";
}
