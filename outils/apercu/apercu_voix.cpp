// Aperçus de la voix : une page dont un mot se dit (surligné), un mot appuyé dont la deuxième syllabe
// s'allume, l'écran titre et son option « Voix ».
#include <memory>
#include <string>

#include "moteur/controles/etiquette.h"
#include "moteur/systeme/hasard.h"
#include "principal/ecrans/parole.h"
#include "principal/jeu_principal.h"
#include "registre_apercus.h"
#include "voix/mots_voix.h"
#include "voix/voix.h"

namespace {
constexpr const char* PAGE = "Vu/raz ou/vre le/ grand/ li/vre de/ l'é/co/le. Les/ mots/ s'en/vo/lent com/me des/ "
                             "moi/neaux !";

JeuPrincipal* jeu(Harnais& h) {
    JeuPrincipal* j = h.ajouter(std::make_unique<JeuPrincipal>());
    h.avancer();
    Hasard::graine(7);
    return j;
}

Etiquette* page(Harnais& h, JeuPrincipal* j) {
    j->jouer_niveau(0, 0);
    j->sequence.seq = {Etape::de_page(PAGE)};
    j->sequence.seq_i = 0;
    j->etape();
    h.avancer(20);
    return h.trouver<Etiquette>("texte de la page");
}

// La page qui se dit : avancer jusqu'à ce que la voix en soit au mot `mot`. Sans voix, le surlignage
// est posé à la main, là où il serait.
void voix_page(Harnais& h) {
    JeuPrincipal* j = jeu(h);
    Etiquette* l = page(h, j);
    if (!l) return;
    constexpr int MOT = 4;  // « livre »
    int vu = -1;
    if (Voix* v = Voix::courante()) v->mot_dit.connecter(v, [&vu](const MotDit& m) { vu = m.mot; });
    for (int i = 0; i < 60 * 10 && vu < MOT && Voix::parle(); ++i) h.avancer();
    if (vu != MOT) {
        const MotVoix m = MotsVoix::decouper(PAGE)[MOT];
        const auto p = Parole::places_montrees(PAGE, l->texte_brut());
        l->definir_surlignage(p[static_cast<std::size_t>(m.debut)].first,
                              p[static_cast<std::size_t>(m.fin - 1)].second, Parole::SURLIGNAGE);
    }
}

// « moi/neaux » appuyé : sa deuxième syllabe allumée.
void voix_mot(Harnais& h) {
    JeuPrincipal* j = jeu(h);
    Etiquette* l = page(h, j);
    if (!l) return;
    int mot = 0;
    for (const MotVoix& m : MotsVoix::decouper(PAGE))
        if (m.simple == "moineaux") mot = m.index;
    int syllabe = -1;
    if (Voix* v = Voix::courante())
        v->syllabe_dite.connecter(v, [&syllabe](const SyllabeDite& s) { syllabe = s.syl_debut; });
    Parole::dire_mot(l, PAGE, mot);
    for (int i = 0; i < 60 * 5 && syllabe < 1 && Voix::parle(); ++i) h.avancer();
    if (syllabe != 1) {
        const MotVoix m = MotsVoix::decouper(PAGE)[static_cast<std::size_t>(mot)];
        const auto p = Parole::places_montrees(PAGE, l->texte_brut());
        l->definir_surlignage(p[static_cast<std::size_t>(m.debut + 3)].first,
                              p[static_cast<std::size_t>(m.fin - 1)].second, Parole::SURLIGNAGE);
    }
}

const bool inscrits = [] {
    RegistreApercus::inscrire({"voix_page", voix_page});
    RegistreApercus::inscrire({"voix_mot", voix_mot});
    RegistreApercus::inscrire({"titre_voix", [](Harnais& h) {
                                   jeu(h);
                                   h.avancer(20);
                               }});
    return true;
}();
}  // namespace
