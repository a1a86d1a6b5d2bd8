// Aperçus d'un niveau du contenu livré : une page avec Vazuvodod, une longue page réduite pour tenir,
// le résultat à une, deux et trois étoiles et le monde terminé, pris après la révélation des étoiles.
#include <memory>
#include <string>

#include "moteur/systeme/hasard.h"
#include "principal/jeu_principal.h"
#include "registre_apercus.h"

namespace {
// Le vrai jeu dans le harnais, à l'écran titre, le hasard fixé pour des images qui ne bougent pas.
JeuPrincipal* jeu(Harnais& h) {
    JeuPrincipal* j = h.ajouter(std::make_unique<JeuPrincipal>());
    h.avancer();
    Hasard::graine(7);
    return j;
}

// Le premier niveau, montré à l'étape `i` de sa séquence.
void page(Harnais& h, int i) {
    JeuPrincipal* j = jeu(h);
    j->jouer_niveau(0, 0);
    j->sequence.seq_i = i;
    j->etape();
    h.avancer_ms(500);
}

void page_longue(Harnais& h) {
    JeuPrincipal* j = jeu(h);
    j->jouer_niveau(0, 0);
    std::string texte;
    for (int i = 0; i < 12; ++i)
        texte += "Va/zu/vo/dod() a/ trou/vé u/ne car/te. El/le mè/ne au/ cof/fre aux/ (h)is/toi/res, "
                 "tout/ au/ fond/ de/ la/ mer/. ";
    j->sequence.seq = {Etape::de_page(texte)};
    j->sequence.seq_i = 0;
    j->etape();
    h.avancer_ms(500);
}

// Le résultat d'un niveau du premier monde avec ces erreurs, après la fanfare ; `dernier` : son
// dernier niveau, les autres déjà réussis, pour que le monde s'achève.
void resultat(Harnais& h, int erreurs, bool dernier = false) {
    JeuPrincipal* j = jeu(h);
    int n = 0;
    if (dernier && !j->catalogue.mondes.empty()) {
        n = static_cast<int>(j->catalogue.mondes[0].niveaux.size()) - 1;
        for (int i = 0; i < n; ++i) j->progression.etoiles[Progression::_cle(j->catalogue, 0, i)] = 2;
    }
    j->jouer_niveau(0, n);
    j->sequence.seq_i = static_cast<int>(j->sequence.seq.size()) - 1;
    j->partie.erreurs_niveau = erreurs;
    j->etape();
    h.avancer_ms(2000);
}

const bool inscrits = [] {
    RegistreApercus::inscrire({"page_vazuvodod", [](Harnais& h) { page(h, 1); }});
    RegistreApercus::inscrire({"page_longue", page_longue});
    // Quatre énigmes tirées et une incluse qui comptent : neuf erreurs donnent une étoile, deux en donnent deux.
    RegistreApercus::inscrire({"resultat_1_etoile", [](Harnais& h) { resultat(h, 9); }});
    RegistreApercus::inscrire({"resultat_2_etoiles", [](Harnais& h) { resultat(h, 2); }});
    RegistreApercus::inscrire({"resultat_3_etoiles", [](Harnais& h) { resultat(h, 0); }});
    RegistreApercus::inscrire({"resultat_monde_termine", [](Harnais& h) { resultat(h, 1, true); }});
    return true;
}();
}  // namespace
