// Jouer un niveau : ses pages et ses énigmes en séquence, puis le résultat et ses étoiles.
#include "principal/jeu_principal.h"

void JeuPrincipal::_jouer_niveau(int, int) {}
void JeuPrincipal::_page(const std::string&) {}
void JeuPrincipal::_resultat() {}
std::pair<int, int> JeuPrincipal::_niveau_suivant() const { return {-1, -1}; }
Tache JeuPrincipal::_revelation_etoiles(std::vector<PoigneeFaible<ImageControle>>, int, bool) { co_return; }
