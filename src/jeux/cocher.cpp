// Cocher : des bonnes réponses et des mauvaises, mêlées dans une grille ou une rangée ; gagné
// quand toutes les bonnes sont pressées.
#include "jeux/cocher.h"

#include <algorithm>

#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "moteur/arbre/rangee_flux.h"

std::string Cocher::verifier(const Bloc& b) {
    if (Banque::nombre_morceaux(b, "bons") == 0) return "il manque la ligne « bons: »";
    if (Banque::nombre_morceaux(b, "faux") == 0) return "il manque la ligne « faux: »";
    return "";
}

void Cocher::lancer() {
    const std::vector<std::string> bons = l("bons");
    std::vector<std::string> choix = bons;
    for (const std::string& f : l("faux")) choix.push_back(f);
    const int taille = taille_pour(choix);
    _choix = grille_ou_rangee(22);
    // La marque vient du texte tel qu'écrit : une tuile juste est faite d'un des `bons`.
    for (Tuile* t : poser_tuiles(_choix, melange(choix), taille, Vec2(140, 100), [this](Tuile* x) { _clic(x); }))
        if (std::find(bons.begin(), bons.end(), t->texte) != bons.end()) _justes.insert(t);
    restants = static_cast<int>(bons.size());
}

void Cocher::_clic(Tuile* t) {
    if (!_justes.count(t)) {
        erreur(t);  // remise 0,6 s plus tard
        return;
    }
    bonne(t);
    if (--restants > 0) return;
    eteindre(_choix);
    gagner();
}

namespace {
[[maybe_unused]] const bool inscrit = Jeux::inscrire<Cocher>("cocher");
}  // namespace
