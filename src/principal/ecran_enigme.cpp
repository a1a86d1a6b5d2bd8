// L'écran d'énigme : en-tête selon le mode, consigne, énigme, indice ; fautes, victoire et suite.
#include "principal/jeu_principal.h"

void JeuPrincipal::_enigme(const Bloc&) {}
void JeuPrincipal::_rate(const Bloc&) {}
void JeuPrincipal::_ajuster_indice() {}
void JeuPrincipal::_gagne(const Bloc&, JeuBase*) {}
void JeuPrincipal::_bravo(const std::string&) {}
void JeuPrincipal::_apres_enigme() {}
