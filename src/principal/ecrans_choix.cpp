// Les écrans de choix : les mondes, les niveaux d'un monde, le carnet des règles et une fiche du carnet.
#include "principal/jeu_principal.h"

void JeuPrincipal::_mondes() { mode = "titre"; }
void JeuPrincipal::_niveaux(int monde) { progression.monde_i = monde; }
int JeuPrincipal::_nb_fiches_vues(const std::vector<const Bloc*>& fiches) const {
    int n = 0;
    for (const Bloc* f : fiches) n += progression.regles_vues.count(f->id) ? 1 : 0;
    return n;
}
void JeuPrincipal::_carnet() {}
void JeuPrincipal::_fiche_carnet(const Bloc&) {}
