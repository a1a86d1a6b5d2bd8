// Recherche : les contrôles d'un type (et d'un nom) dans un arbre, dans l'ordre de l'arbre.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "moteur/arbre/controle.h"

// Visite `racine` puis ses descendants, parent avant enfants, frères dans l'ordre du dessin, en
// sautant les sous-arbres en cours de libération ; s'arrête dès que `f` rend faux.
void parcourir_arbre(Controle& racine, const std::function<bool(Controle&)>& f);

// c vu comme un T de ce nom (tout nom si vide), ou nullptr.
template <class T>
T* comme(Controle& c, std::string_view nom) {
    auto* t = dynamic_cast<T*>(&c);
    return t && (nom.empty() || c.nom() == nom) ? t : nullptr;
}

// Les contrôles de type T sous `racine` (elle comprise), de ce nom s'il n'est pas vide.
template <class T = Controle>
std::vector<T*> tous_dans(Controle& racine, std::string_view nom = {}) {
    std::vector<T*> v;
    parcourir_arbre(racine, [&](Controle& c) {
        if (T* t = comme<T>(c, nom)) v.push_back(t);
        return true;
    });
    return v;
}

// Le premier de ces contrôles, ou nullptr.
template <class T = Controle>
T* trouver_dans(Controle& racine, std::string_view nom = {}) {
    T* trouve = nullptr;
    parcourir_arbre(racine, [&](Controle& c) {
        trouve = comme<T>(c, nom);
        return !trouve;
    });
    return trouve;
}
