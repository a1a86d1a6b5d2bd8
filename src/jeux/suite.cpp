// Suite : au moins deux éléments, la bonne réponse et des mauvaises.
#include "jeux/suite.h"

std::string Suite::verifier(const Bloc& b) {
    if (Banque::liste(b, "suite").size() < 2) return "il faut au moins 2 éléments dans « suite: »";
    if (Banque::val(b, "bon").empty()) return "il manque la ligne « bon: »";
    if (Banque::liste(b, "faux").empty()) return "il manque la ligne « faux: »";
    return "";
}
