// Intrus : au moins deux mots et l'intrus lui-même.
#include "jeux/intrus.h"

std::string Intrus::verifier(const Bloc& b) {
    if (Banque::nombre_morceaux(b, "mots") < 2) return "il faut au moins 2 éléments dans « mots: »";
    if (Banque::premiere_valeur(b, "intrus").empty()) return "il manque la ligne « intrus: »";
    return "";
}
