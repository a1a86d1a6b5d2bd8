// Le joueur scripté des énigmes à choix : quiz, trou, intrus, cocher, suite.
#include "aide_jeux.h"
#include "jeux/jeux.h"

namespace {
// Presse d'abord `fautes` tuiles fausses (chacune une fois), puis la bonne.
bool choisir(Partie& p, const std::string& bon, int fautes) {
    const std::string juste = Jeux::simple(bon);
    for (Tuile* t : p.tuiles()) {
        if (fautes <= 0) break;
        if (!t->cliquable || t->valeur == juste) continue;
        if (!p.presser(t)) return false;
        --fautes;
    }
    return p.presser(p.tuile(juste));
}
}  // namespace

bool resoudre_quiz(Partie& p, int fautes) { return choisir(p, Banque::val(p.jeu->e, "bon"), fautes); }
bool resoudre_trou(Partie&, int) { return false; }
bool resoudre_intrus(Partie&, int) { return false; }
bool resoudre_cocher(Partie&, int) { return false; }
bool resoudre_suite(Partie&, int) { return false; }
