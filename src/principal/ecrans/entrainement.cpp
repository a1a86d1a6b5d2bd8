// L'entraînement, sans fin, par famille ; la révision des énigmes ratées.
#include "principal/ecrans/cadre.h"
#include "principal/ecrans/contexte.h"
#include "principal/ecrans/entrainement.h"

void Entrainement::revision() {
    // Le filtre tient jusqu'au prochain écran titre ou à la prochaine séance : l'entraînement
    // lancé ici ne doit pas l'effacer.
    _c.tirage.filtre_revision = true;
    lancer("");
}

void Entrainement::lancer(const std::string& famille) {
    _c.partie.mode = Mode::Entrainement;
    _c.partie.famille_entrainement = famille;
    _c.partie.reussies = 0;
    suivante();
}

void Entrainement::suivante() {
    // 1-2. Sans famille choisie : logique après un nombre pair de réussites, ortho sinon. Une famille
    //      sans rien à tirer laisse la place à toutes : on le sait en tirant dans la même réserve
    //      que le tirage (une fiche de règle, jamais tirée, ne rend pas une famille jouable). Un
    //      tirage vide ne touche ni à `deja` ni au dernier type.
    const Bloc* b = nullptr;
    if (_c.partie.famille_entrainement.empty()) {
        b = _c.tirer(_c.partie.reussies % 2 == 0 ? "logique" : "ortho");
        if (!b) b = _c.tirer("");
    } else {
        b = _c.tirer(_c.partie.famille_entrainement);
    }
    // 3. Plus rien à tirer (la révision finie, des filtres trop étroits) : retour au titre.
    if (!b) {
        _c.aller.titre();
        return;
    }
    // 4.
    _c.sequence.seq = {Etape::d_enigme(*b)};
    _c.sequence.seq_i = 0;
    _c.aller.etape();
}
