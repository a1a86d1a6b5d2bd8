// Lancement du programme : arguments de l'utilisateur, --check, puis le jeu.
#pragma once
#include <string>
#include <vector>

// Les arguments de l'utilisateur : ceux après « -- » s'il y en a un, sinon tous.
std::vector<std::string> arguments_utilisateur(int argc, char** argv);
// Tout le programme ; rend le code de sortie.
int lancer_tirlivane(int argc, char** argv);
