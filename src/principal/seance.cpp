// La séance du jour : six énigmes, les énigmes à revoir d'abord, puis une note en étoiles.
#include "principal/jeu_principal.h"

void JeuPrincipal::_seance() {}
void JeuPrincipal::_fin_seance() {}
