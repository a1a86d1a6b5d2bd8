// Cocher : des bonnes réponses et des mauvaises.
#include "jeux/cocher.h"

std::string Cocher::verifier(const Bloc& b) {
    if (Banque::liste(b, "bons").empty()) return "il manque la ligne « bons: »";
    if (Banque::liste(b, "faux").empty()) return "il manque la ligne « faux: »";
    return "";
}
