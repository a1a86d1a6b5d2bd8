// L'entraînement, sans fin, par famille ; la révision des énigmes ratées.
#include "principal/jeu_principal.h"

void JeuPrincipal::_revision() {
    // Le filtre tient jusqu'au prochain écran titre ou à la prochaine séance : l'entraînement
    // lancé ici ne doit pas l'effacer.
    tirage.filtre_revision = true;
    _entrainement("");
}

void JeuPrincipal::_entrainement(const std::string& famille) {
    mode = "entrainement";
    famille_entrainement = famille;
    reussies = 0;
    _entrainement_suivante();
}

void JeuPrincipal::_entrainement_suivante() {
    // 1-2. Sans famille choisie : logique après un nombre pair de réussites, ortho sinon. Une famille
    //      sans rien à tirer laisse la place à toutes : on le sait en tirant dans la même réserve
    //      que le tirage (une fiche de règle, jamais tirée, ne rend pas une famille jouable). Un
    //      tirage vide ne touche ni à `deja` ni au dernier type.
    const Bloc* b = nullptr;
    if (famille_entrainement.empty()) {
        b = _tirer(reussies % 2 == 0 ? "logique" : "ortho");
        if (!b) b = _tirer("");
    } else {
        b = _tirer(famille_entrainement);
    }
    // 3. Plus rien à tirer (la révision finie, des filtres trop étroits) : retour au titre.
    if (!b) {
        _titre();
        return;
    }
    // 4.
    sequence.seq = {Etape::d_enigme(*b)};
    sequence.seq_i = 0;
    _etape();
}
