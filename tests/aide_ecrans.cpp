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

std::string ressources_essai(const std::vector<std::pair<std::string, std::string>>& fichiers) {
    static std::vector<std::unique_ptr<DossierTemp>> gardes;
    auto& d = gardes.emplace_back(std::make_unique<DossierTemp>());
    for (const auto& [chemin, contenu] : fichiers) d->ecrire(chemin, contenu);
    return d->chemin();
}
