// Aperçu « demo » : l'écran de démonstration de la couche plateforme, un bouton survolé.
#include "presentation/demonstration.h"
#include "registre_apercus.h"

namespace {
void construire(Harnais& h) {
    Bouton* survole = construire_demonstration(h.racine());
    h.avancer(2);
    h.deplacer(survole->rect_global().centre());
}

const bool inscrit = RegistreApercus::inscrire({"demo", construire});
// Le même écran sur une sortie deux fois plus dense : le texte doit rester net.
const bool inscrit_2x = RegistreApercus::inscrire({"demo_2x", construire, 2560, 1440});
}  // namespace
