// Les règles : celle d'une énigme, montrée par-dessus ou sur un écran à elle, et ce qui a été vu.
#include "principal/jeu_principal.h"

FicheRegle JeuPrincipal::_regle_de(const Bloc&) const { return {}; }
void JeuPrincipal::_noter_regle(const FicheRegle&) {}
void JeuPrincipal::_marquer_vue(const std::vector<std::string>& tags) { tags_vus.insert(tags.begin(), tags.end()); }
void JeuPrincipal::_ouvrir_regle(const Bloc&) {}
void JeuPrincipal::_afficher_regle(const FicheRegle&) {}
