// Aperçu « liaison » : une page d'histoire avec deux liaisons, la lettre qui se dit dans la couleur du
// mot suivant et le petit arc dessous.
#include <memory>

#include "moteur/systeme/hasard.h"
#include "principal/jeu_principal.h"
#include "registre_apercus.h"

namespace {
void construire(Harnais& h) {
    JeuPrincipal* j = h.ajouter(std::make_unique<JeuPrincipal>());
    h.avancer();
    Hasard::graine(7);
    j->jouer_niveau(0, 0);
    j->sequence.seq = {Etape::de_page("Vu/raz/ ou/vre les/~yeux/. Dans/ le/ jar/din/, les/~oi/seaux/ chan/t(ent) dé/jà/.")};
    j->sequence.seq_i = 0;
    j->etape();
    h.avancer_ms(500);
}

const bool inscrit = RegistreApercus::inscrire({"liaison", construire});
}  // namespace
