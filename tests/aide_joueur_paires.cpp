// Le joueur scripté des énigmes de paires : paires, memoire.
#include "aide_jeux.h"

bool resoudre_paires(Partie&, int) { return false; }
bool resoudre_memoire(Partie&, int) { return false; }
