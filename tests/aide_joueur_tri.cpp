// Le joueur scripté des paniers et des fiches : tri, regle.
#include "aide_jeux.h"

bool resoudre_tri(Partie&, int) { return false; }
bool resoudre_regle(Partie&, int) { return false; }
