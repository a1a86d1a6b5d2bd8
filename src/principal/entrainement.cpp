// L'entraînement, sans fin, par famille ; la révision des énigmes ratées.
#include "principal/jeu_principal.h"

void JeuPrincipal::_revision() {}
void JeuPrincipal::_entrainement(const std::string&) {}
void JeuPrincipal::_entrainement_suivante() {}
