// Carte : deux cadres (au repos, survolée) et une petite animation d'échelle.
#include "presentation/carte.h"

#include "presentation/pixel.h"
#include "presentation/ui.h"

// Prepares both frame styles once, then swaps them as the pointer enters and leaves, with a short
// scale animation whose handle is kept from one event to the next.
Carte::Carte(const Couleur& couleur, float largeur)
    : _normal(Pixel::cadre_marges(UI::CARTE, couleur.foncee(0.35f), 3, 22, 16)),
      _survol(Pixel::cadre_marges(SURVOL, couleur.foncee(0.35f), 3, 22, 16)) {
    definir_nom("carte");
    definir_style(_normal);
    definir_taille_min(Vec2(largeur, 0));
    definir_filtre_souris(FiltreSouris::Arreter);
    definir_curseur(Curseur::Main);
}

void Carte::_sur_evenement(Evenement& e) {
    if (e.type != TypeEvenement::Arrivee && e.type != TypeEvenement::Depart) return;
    const bool dessus = e.type == TypeEvenement::Arrivee;
    definir_style(dessus ? _survol : _normal);
    definir_pivot_centre(true);
    // Stops the running animation first, so that a quick entry and exit do not leave two driving
    // the scale.
    _tw.arreter();
    _tw = animer().echelle(dessus ? Vec2(1.03f, 1.03f) : Vec2(1, 1), 0.08).poignee();
}
