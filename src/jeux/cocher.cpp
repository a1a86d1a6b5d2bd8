// Cocher : des bonnes réponses et des mauvaises.
#include "jeux/cocher.h"

std::string Cocher::verifier(const Bloc& b) {
    if (Banque::nombre_morceaux(b, "bons") == 0) return "il manque la ligne « bons: »";
    if (Banque::nombre_morceaux(b, "faux") == 0) return "il manque la ligne « faux: »";
    return "";
}
