// Aperçus du tri (au départ, avec des mots rangés, résolu), de la fiche de règle et du quiz.
#include "apercu_enigmes.h"
#include "jeux/jeux.h"
#include "jeux/tri.h"
#include "jeux/tuile.h"
#include "registre_apercus.h"

namespace {
// Range `n` mots (tous si n < 0) en pressant le bon panier.
void ranger(Harnais& h, Tri* tri, int n) {
    for (int i = 0; (n < 0 || i < n) && !tri->file_mots.empty(); ++i) {
        const Vec2 c = tri->paniers[static_cast<std::size_t>(tri->file_mots.front().second)]->rect_global().centre();
        h.cliquer(c);
        h.avancer(25);
    }
    h.deplacer(Vec2(5, 5));
    h.avancer(30);
}

const bool depart = RegistreApercus::inscrire({"tri_depart", [](Harnais& h) { poser_enigme(h, bloc_livre("tri")); }});
const bool comptes = RegistreApercus::inscrire({"tri_comptes", [](Harnais& h) {
    if (auto* t = dynamic_cast<Tri*>(poser_enigme(h, plus_grand_bloc_livre("tri")))) ranger(h, t, 3);
}});
const bool resolu = RegistreApercus::inscrire({"tri_resolu", [](Harnais& h) {
    if (auto* t = dynamic_cast<Tri*>(poser_enigme(h, bloc_livre("tri", 1)))) ranger(h, t, -1);
}});
const bool regle = RegistreApercus::inscrire({"regle_depart", [](Harnais& h) { poser_enigme(h, plus_grand_bloc_livre("regle")); }});
const bool regle_fin = RegistreApercus::inscrire({"regle_resolu", [](Harnais& h) {
    if (JeuBase* j = poser_enigme(h, bloc_livre("regle", 1)))
        if (Controle* b = j->trouver("bouton J'ai compris !")) {
            h.cliquer(b->rect_global().centre());
            h.avancer(10);
        }
}});
}  // namespace

// Le quiz aussi, au départ et résolu : le modèle des énigmes à choix.
namespace {
const bool quiz_depart = RegistreApercus::inscrire({"quiz_depart", [](Harnais& h) { poser_enigme(h, bloc_livre("quiz", 3)); }});
const bool quiz_resolu = RegistreApercus::inscrire({"quiz_resolu", [](Harnais& h) {
    const Bloc b = bloc_livre("quiz", 3);
    if (JeuBase* j = poser_enigme(h, b))
        for (Tuile* t : tuiles_de(j))
            if (t->valeur == Jeux::simple(Banque::val(b, "bon"))) {
                presser_tuile(h, t);
                h.avancer(40);
                h.deplacer(Vec2(5, 5));
                break;
            }
}});
}  // namespace
