// Intrus : au moins deux mots et l'intrus lui-même, mêlés dans une rangée ; une tuile fausse
// revient 0,6 s plus tard et compte de nouveau.
#include "jeux/intrus.h"

#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "moteur/arbre/rangee_flux.h"

std::string Intrus::verifier(const Bloc& b) {
    if (Banque::nombre_morceaux(b, "mots") < 2) return "il faut au moins 2 éléments dans « mots: »";
    if (Banque::premiere_valeur(b, "intrus").empty()) return "il manque la ligne « intrus: »";
    return "";
}

void Intrus::lancer() {
    std::vector<std::string> choix = l("mots");
    choix.push_back(v("intrus"));
    _choix = rangee(26);
    poser_tuiles(_choix, melange(choix), taille_pour(choix), Vec2(140, 110), [this](Tuile* t) { _clic(t); });
}

void Intrus::_clic(Tuile* t) {
    if (t->valeur != Jeux::simple(v("intrus"))) {
        erreur(t);  // remise 0,6 s plus tard
        return;
    }
    bonne(t);
    eteindre(_choix);  // une tuile fausse qui attendait sa remise devient inactive et le reste
    gagner();
}

namespace {
[[maybe_unused]] const bool inscrit = Jeux::inscrire<Intrus>("intrus");
}  // namespace
