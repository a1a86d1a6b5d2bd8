// Le jeu entier dans un harnais.
#include "aide_ecrans.h"

JeuEssai::JeuEssai(Options o) : h(1280, 720, o.pas) {
    h.definir_dessin(o.dessin);
    if (!o.reprendre.empty()) donnees.ecrire(std::string(JeuPrincipal::SAUVEGARDE), o.reprendre);
    auto j = std::make_unique<JeuPrincipal>(o.arguments, o.ressources);
    j->progression.sous_harnais_aussi = o.sauvegarde;
    jeu = h.ajouter(std::move(j));
    h.avancer();
}

Bouton* JeuEssai::bouton(const std::string& legende) {
    for (Bouton* b : h.tous<Bouton>("bouton " + legende))
        if (b->visible_dans_arbre()) return b;
    return nullptr;
}
