// Recherche : le parcours en profondeur d'abord, sur une pile.
#include "moteur/arbre/recherche.h"

void parcourir_arbre(Controle& racine, const std::function<bool(Controle&)>& f) {
    std::vector<Controle*> pile{&racine};
    while (!pile.empty()) {
        Controle* c = pile.back();
        pile.pop_back();
        if (c->en_liberation()) continue;
        if (!f(*c)) return;
        for (std::size_t i = c->nb_enfants(); i-- > 0;) pile.push_back(c->enfant(i));
    }
}
