// Point d'entrée : lance le jeu avec les arguments de l'utilisateur.
#include "principal/ligne_commande.h"

int main(int argc, char** argv) { return lancer_tirlivane(argc, argv); }
