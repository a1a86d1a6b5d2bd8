// Le joueur scripté des paniers et des fiches : tri, regle.
#include "aide_jeux.h"
#include "jeux/tri.h"
#include "moteur/controles/bouton.h"

namespace {
bool resoudre_tri(Partie& p, int fautes) {
    auto* tri = dynamic_cast<Tri*>(p.jeu);
    if (!tri) return false;
    // Au plus un mot par panier, plus les fautes : jamais de boucle sans fin.
    for (int tours = 0; !tri->file_mots.empty() && tours < 200; ++tours) {
        const int juste = tri->file_mots.front().second;
        if (fautes > 0 && tri->paniers.size() > 1) {
            --fautes;
            const int faux = (juste + 1) % static_cast<int>(tri->paniers.size());
            if (!p.presser(tri->paniers[static_cast<std::size_t>(faux)])) return false;
            p.attendre(0.7);  // le panier faux revient
        }
        if (!p.presser(tri->paniers[static_cast<std::size_t>(juste)])) return false;
        p.attendre(0.35);  // le rebond du panier
    }
    return tri->file_mots.empty();
}

bool resoudre_regle(Partie& p, int) {
    for (Controle* c = p.jeu->trouver("bouton J'ai compris !"); c;) return p.presser(c);
    return false;
}

[[maybe_unused]] const bool inscrits[] = {
    inscrire_joueur("tri", &resoudre_tri),
    inscrire_joueur("regle", &resoudre_regle),
};
}  // namespace
