// Calque : un arbre de contrôles dessiné au-dessus (ou au-dessous) des écrans, dans le repère du canevas.
#pragma once
#include "moteur/arbre/controle.h"

// Les calques appartiennent à l'application ; ils couvrent tout le canevas et ne prennent pas
// le pointeur eux-mêmes. Plus le numéro est grand, plus haut il est dessiné : les calques
// négatifs sous la racine, les autres au-dessus (les effets au calque 5).
class Calque : public Controle {
public:
    explicit Calque(int numero) : _numero(numero) { definir_nom("calque " + std::to_string(numero)); }
    int numero() const { return _numero; }

private:
    int _numero;
};
