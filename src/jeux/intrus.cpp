// Intrus : au moins deux mots et l'intrus lui-même.
#include "jeux/intrus.h"

std::string Intrus::verifier(const Bloc& b) {
    if (Banque::liste(b, "mots").size() < 2) return "il faut au moins 2 éléments dans « mots: »";
    if (Banque::val(b, "intrus").empty()) return "il manque la ligne « intrus: »";
    return "";
}
