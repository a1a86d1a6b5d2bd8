// Placement : comment un contrôle se range dans son conteneur, en une valeur pour les options des contrôles.
#pragma once
#include <optional>
#include <string>

#include "moteur/arbre/controle.h"

// Tout ce qui est laissé à sa valeur par défaut ne change rien au contrôle : un nom vide garde
// le sien, une taille minimale nulle aussi. Les options de chaque contrôle courant finissent par
// un champ `place` de ce type :
//     creer<Etiquette>(texte, {.taille = 28, .centre = true, .place = {.nom = "titre"}})
struct Placement {
    std::string nom = {};
    Dimension h = {};  // remplissage et extension en largeur…
    Dimension v = {};  // … et en hauteur
    Vec2 taille_min = {};
    bool plein_parent = false;
    std::optional<FiltreSouris> filtre = std::nullopt;
};

// Applique le placement à c.
void placer(Controle& c, const Placement& p);
// La même chose pour un contrôle qui sort d'une fabrique : placer(v->ajouter(UI::titre(t)), {.nom = "titre"}).
template <class T>
T* placer(T* c, const Placement& p) {
    placer(*c, p);
    return c;
}
