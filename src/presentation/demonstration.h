// Écran de démonstration des pièces de la boîte à outils, faites par UI (le jeu le montre tant que l'écran titre manque).
#pragma once

#include "moteur/controles/bouton.h"
#include "moteur/arbre/controle.h"

// Construit l'écran sous `racine` ; rend le bouton à survoler pour montrer l'état « survol ».
Bouton* construire_demonstration(Controle& racine);
