// Aperçus des énigmes à choix (trou, intrus, cocher, suite) tirées du contenu livré : au départ,
// puis résolues par des appuis sur les bonnes tuiles.
#include <algorithm>
#include <string>
#include <vector>

#include "apercu_enigmes.h"
#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "registre_apercus.h"

namespace {
void resoudre(Harnais& h, JeuBase* jeu) {
    const Bloc& b = jeu->e;
    std::vector<std::string> justes;
    if (b.type == "cocher") {
        for (const std::string& s : Banque::liste(b, "bons")) justes.push_back(Jeux::simple(s));
    } else {
        justes.push_back(Jeux::simple(Banque::val(b, b.type == "intrus" ? "intrus" : "bon")));
    }
    for (Tuile* t : tuiles_de(jeu)) {
        if (t->en_liberation() || !t->cliquable || std::find(justes.begin(), justes.end(), t->valeur) == justes.end())
            continue;
        presser_tuile(h, t);
        h.avancer(18);
    }
    h.avancer(60);  // rebonds finis, victoire annoncée
}

void inscrire(const std::string& type, const std::string& id) {
    const std::string nom = "enigme_" + type + "_" + id;
    RegistreApercus::inscrire({nom + "_depart", [id](Harnais& h) { poser_enigme(h, id); }});
    RegistreApercus::inscrire({nom + "_resolue", [id](Harnais& h) {
                                   if (JeuBase* j = poser_enigme(h, id)) resoudre(h, j);
                               }});
}

const bool inscrits = [] {
    inscrire("trou", "det-06");
    inscrire("intrus", "cat-07");
    inscrire("cocher", "cat-19");
    inscrire("cocher", "homo-et-06");  // la rangée la plus large du contenu
    inscrire("suite", "suite-fo-01");
    inscrire("suite", "suite-nb-06");  // le « ? » au milieu
    return true;
}();
}  // namespace
