// Règle : une fiche a besoin d'un titre ou d'un texte.
#include "jeux/regle.h"

#include "jeux/jeux.h"
#include "moteur/arbre/panneau.h"
#include "moteur/controles/bouton.h"
#include "presentation/ui.h"
#include "son/son.h"

std::string Regle::verifier(const Bloc& b) {
    if (Banque::premiere_valeur(b, "titre").empty() && Banque::texte_vide(b, "texte"))
        return "une règle a besoin d'un « titre: » ou d'un « texte: »";
    return "";
}

void Regle::lancer() {
    Son::jouer("livre");
    ajouter(UI::fiche(v("titre"), Banque::texte(e, "texte"), l("exemple")));
    Bouton* b = ajouter(UI::bouton("J'ai compris !"));
    b->definir_dim_h(Remplissage::Centre);
    b->appuye.connecter(this, [this] { _compris(); });
}

// Gagnée tout de suite, sans la pause des autres énigmes : il n'y a rien à célébrer.
void Regle::_compris() {
    if (fini) return;
    fini = true;
    gagne.emettre();
}

namespace {
[[maybe_unused]] const bool inscrit = Jeux::inscrire<Regle>("regle");
}  // namespace
