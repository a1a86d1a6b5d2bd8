// Ordre : au moins deux éléments, sinon il n'y a rien à ranger.
#include "jeux/ordre.h"

std::string Ordre::verifier(const Bloc& b) {
    if (Banque::nombre_morceaux(b, "elements") < 2) return "il faut au moins 2 éléments dans « elements: a | b | c »";
    return "";
}
