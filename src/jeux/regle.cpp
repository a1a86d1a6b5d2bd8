// Règle : une fiche a besoin d'un titre ou d'un texte.
#include "jeux/regle.h"

std::string Regle::verifier(const Bloc& b) {
    if (Banque::premiere_valeur(b, "titre").empty() && Banque::texte_vide(b, "texte"))
        return "une règle a besoin d'un « titre: » ou d'un « texte: »";
    return "";
}
