// Quiz : il faut une bonne réponse et au moins une mauvaise ; la question, puis les choix mélangés.
#include "jeux/quiz.h"

#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "moteur/arbre/rangee_flux.h"

std::string Quiz::verifier(const Bloc& b) {
    if (Banque::premiere_valeur(b, "bon").empty()) return "il manque la ligne « bon: »";
    if (Banque::nombre_morceaux(b, "faux") == 0) return "il manque la ligne « faux: » (au moins une mauvaise réponse)";
    return "";
}

void Quiz::lancer() {
    if (!Banque::texte_vide(e, "question")) grand_texte(Banque::texte(e, "question"), 50);
    std::vector<std::string> choix{v("bon")};
    for (const std::string& f : l("faux")) choix.push_back(f);
    const int taille = taille_pour(choix);
    _choix = rangee(26);
    poser_tuiles(_choix, melange(choix), taille, Vec2(150, 96), [this](Tuile* x) { _clic(x); });
}

void Quiz::_clic(Tuile* t) {
    if (t->valeur != Jeux::simple(v("bon"))) {
        erreur(t, true);  // reste « faux » : chaque mauvais choix compte une fois
        return;
    }
    bonne(t);
    eteindre(_choix);
    gagner();
}

namespace {
[[maybe_unused]] const bool inscrit = Jeux::inscrire<Quiz>("quiz");
}  // namespace
