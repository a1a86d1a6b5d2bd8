// Le joueur scripté des énigmes à remettre dans l'ordre : ordre, lettres.
#include "aide_jeux.h"

bool resoudre_ordre(Partie&, int) { return false; }
bool resoudre_lettres(Partie&, int) { return false; }
