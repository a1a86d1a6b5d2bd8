// Placement : seuls les champs donnés changent le contrôle.
#include "moteur/arbre/placement.h"

// Copies onto the control only the fields that differ from their defaults, so a placement can
// switch plein_parent on but not back off.
void placer(Controle& c, const Placement& p) {
    if (!p.nom.empty()) c.definir_nom(p.nom);
    if (p.h != Dimension{}) c.definir_dim_h(p.h.mode, p.h.etendre, p.h.ratio);
    if (p.v != Dimension{}) c.definir_dim_v(p.v.mode, p.v.etendre, p.v.ratio);
    if (p.taille_min != Vec2()) c.definir_taille_min(p.taille_min);
    if (p.plein_parent) c.definir_plein_parent(true);
    if (p.filtre) c.definir_filtre_souris(*p.filtre);
}
