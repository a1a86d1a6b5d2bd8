// Le joueur scripté des énigmes à choix : quiz, trou, intrus, cocher, suite.
#include <algorithm>

#include "aide_jeux.h"
#include "jeux/jeux.h"

namespace {
// Le temps qu'un enfant laisse entre deux appuis : la secousse ou le rebond finis.
constexpr double ENTRE_APPUIS = 0.3;

bool parmi(const std::vector<std::string>& justes, const std::string& v) {
    return std::find(justes.begin(), justes.end(), v) != justes.end();
}

// Presse d'abord `fautes` tuiles fausses (chacune une fois), puis chaque bonne. Seules les tuiles
// qui se pressent comptent : la rangée d'une suite peut montrer la bonne réponse sans la prendre.
bool presser_justes(Partie& p, const std::vector<std::string>& bons, int fautes) {
    std::vector<std::string> justes;
    for (const std::string& b : bons) justes.push_back(Jeux::simple(b));
    for (Tuile* t : p.tuiles()) {
        if (fautes <= 0) break;
        if (!t->cliquable || parmi(justes, t->valeur)) continue;
        if (!p.presser(t)) return false;
        p.attendre(ENTRE_APPUIS);
        --fautes;
    }
    for (const std::string& juste : justes) {
        const auto tuiles = p.tuiles();
        const auto it = std::find_if(tuiles.begin(), tuiles.end(),
                                     [&](Tuile* t) { return t->cliquable && t->valeur == juste; });
        if (it == tuiles.end() || !p.presser(*it)) return false;
        p.attendre(ENTRE_APPUIS);
    }
    return true;
}

bool choisir(Partie& p, const char* cle, int fautes) {
    return presser_justes(p, {Banque::val(p.jeu->e, cle)}, fautes);
}

bool resoudre_quiz(Partie& p, int fautes) { return choisir(p, "bon", fautes); }
bool resoudre_trou(Partie& p, int fautes) { return choisir(p, "bon", fautes); }
bool resoudre_intrus(Partie& p, int fautes) { return choisir(p, "intrus", fautes); }
bool resoudre_cocher(Partie& p, int fautes) { return presser_justes(p, Banque::liste(p.jeu->e, "bons"), fautes); }
bool resoudre_suite(Partie& p, int fautes) { return choisir(p, "bon", fautes); }

[[maybe_unused]] const bool inscrits[] = {
    inscrire_joueur("quiz", &resoudre_quiz),
    inscrire_joueur("trou", &resoudre_trou),
    inscrire_joueur("intrus", &resoudre_intrus),
    inscrire_joueur("cocher", &resoudre_cocher),
    inscrire_joueur("suite", &resoudre_suite),
};
}  // namespace
