// Tri : deux à quatre paniers, chacun avec un nom en texte et au moins un mot.
#include "jeux/tri.h"

#include "contenu/forme.h"

std::string Tri::verifier(const Bloc& b) {
    const auto* paniers = b.champs.trouver("panier");
    if (!paniers || paniers->size() < 2 || paniers->size() > 4) return "il faut 2 à 4 lignes « panier: nom | mot | mot »";
    for (const auto& ligne : *paniers) {
        // Le nom et le nombre de morceaux suffisent : rien à copier.
        std::string_view nom;
        std::size_t n = 0;
        Banque::pour_chaque_morceau(std::string_view(ligne), [&](std::string_view m) {
            if (n++ == 0) nom = m;
            return n < 2;
        });
        if (n < 2) return "le panier « " + ligne + " » n'a aucun mot";
        // Le nom s'affiche en titre du panier : une figure n'y aurait pas de sens.
        if (Forme::est_forme(nom)) return "le nom du panier doit être un texte, pas une forme (« " + ligne + " »)";
    }
    return "";
}
