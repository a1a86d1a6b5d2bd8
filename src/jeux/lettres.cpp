// Lettres : un mot de 2 à 12 lettres, espaces non comptées.
#include "jeux/lettres.h"

#include <algorithm>

#include "jeux/jeux.h"
#include "moteur/systeme/utf8.h"

std::string Lettres::verifier(const Bloc& b) {
    std::string mot = Jeux::simple(Banque::premiere_valeur(b, "mot"));
    mot.erase(std::remove(mot.begin(), mot.end(), ' '), mot.end());
    const std::size_t n = Utf8::longueur(mot);
    if (n < 2) return "il manque « mot: » (au moins 2 lettres)";
    if (n > 12) return "« mot: » trop long (12 lettres maximum)";
    return "";
}
