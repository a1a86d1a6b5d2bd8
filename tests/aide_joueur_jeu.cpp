// Le joueur scripté d'une partie entière.
#include "aide_joueur_jeu.h"

#include "aide_jeux.h"
#include "jeux/jeu_base.h"
#include "moteur/arbre/tache.h"

// The order of the tests matters: a puzzle in progress wins over everything else, and "Suite  ▶"
// is shared by pages and rule screens, so the current step's kind has to tell them apart first.
std::string JoueurJeu::ecran() const {
    const JeuPrincipal& j = *e.jeu;
    if (j.courant.jeu) return "enigme";
    const Etape* etape = j.sequence.courante();
    const bool titre = j.partie.mode == Mode::Titre && e.bouton("Jouer  ▶");
    if (titre || (!etape && j.partie.mode == Mode::Titre)) return "titre";
    if (e.bouton("Rejouer")) return "resultat";
    if (e.bouton("Une autre séance")) return "fin seance";
    if (etape && etape->sorte == Etape::Sorte::Page && e.bouton("Suite  ▶")) return "page";
    if (e.bouton("Suite  ▶")) return "regle";
    return "autre";
}

// Failures use the comma operator: the reason is stored in `probleme`, then false is returned.
bool JoueurJeu::jouer_ecran() {
    const std::string avant = ecran();
    // Kept as a weak handle because the old screen may be destroyed while we wait for its
    // successor.
    const PoigneeFaible<Controle> ecran_avant = e.jeu->courant.ecran;
    e.attendre(0.4);  // la garde qui suit un changement d'écran
    if (avant == "page" || avant == "regle") {
        if (!e.cliquer("Suite  ▶")) return probleme = "« Suite  ▶ » hors d'atteinte", false;
    } else if (avant == "enigme") {
        JeuBase* jeu = e.jeu->courant.jeu.get();
        // Copied before playing, so that the failure message does not depend on the puzzle still
        // existing.
        const std::string qui = jeu->e.source;
        Partie p(e.h, jeu);
        // The count is raised after a win, so `fautes` receives 0 for the first puzzle, 1 for the
        // second.
        if (!resoudre(p, fautes(enigmes_jouees))) return probleme = "énigme non gagnée : " + qui, false;
        ++enigmes_jouees;
        rates += p.rate;
    } else {
        return probleme = "rien à jouer sur l'écran « " + avant + " »", false;
    }
    // L'écran suivant vient 1,3 s après une victoire : on l'attend, sans s'endormir.
    for (int i = 0; i < 300 && e.jeu->courant.ecran == ecran_avant.get(); ++i) e.h.avancer();
    // Still the same screen after 300 frames: the game is stuck.
    if (e.jeu->courant.ecran == ecran_avant.get()) return probleme = "l'écran « " + avant + " » ne passe pas", false;
    e.h.avancer();
    return true;
}

// The screen is checked before each play, so starting on a result or on the title succeeds without
// pressing anything. The end must be seen within `ecrans_max` checks: with 3, at most two screens
// are played before it.
bool JoueurJeu::jouer_jusqu_au_resultat(int ecrans_max) {
    for (int i = 0; i < ecrans_max; ++i) {
        const std::string ici = ecran();
        if (ici == "resultat" || ici == "fin seance" || ici == "titre") return true;
        if (!jouer_ecran()) return false;
    }
    probleme = "trop d'écrans";
    return false;
}

bool JoueurJeu::jouer_niveaux(const std::function<void()>& apres_premier) {
    const Catalogue& cat = e.jeu->catalogue;
    for (int m = 0; m < static_cast<int>(cat.mondes.size()); ++m)
        for (int n = 0; n < static_cast<int>(cat.mondes[static_cast<std::size_t>(m)].niveaux.size()); ++n) {
            e.jeu->jouer_niveau(m, n);
            // Prefixes the level's source to the reason left by the inner call.
            if (!jouer_jusqu_au_resultat()) return probleme = cat.niveau(m, n)->source + " : " + probleme, false;
            if (m == 0 && n == 0 && apres_premier) apres_premier();
        }
    return true;
}

// The quota counts from this call's start, as `enigmes_jouees` keeps adding up. Revision runs
// until its puzzles stop, so the total may exceed the quota; training stops as soon as it is
// reached.
bool JoueurJeu::entrainer(int enigmes, const std::function<void()>& apres_premiere) {
    const int avant = enigmes_jouees;
    for (bool premiere = true; enigmes_jouees - avant < enigmes; premiere = false) {
        e.jeu->titre();
        // `revisions` is a member, so the limit of three holds across calls on the same player.
        if (!e.jeu->progression.a_revoir.empty() && revisions < 3) {
            ++revisions;
            e.jeu->revision();
            for (int i = 0; i < 80 && ecran() == "enigme"; ++i)
                if (!jouer_ecran()) return false;
        } else {
            // The parity of past revisions picks the training: after 1 or 3 it is "ortho", after 0
            // or 2 the other.
            e.jeu->entrainement(revisions % 2 ? "ortho" : "");
            for (int i = 0; i < 60 && enigmes_jouees - avant < enigmes; ++i)
                if (!jouer_ecran()) return false;
        }
        if (premiere && apres_premiere) apres_premiere();
    }
    return true;
}

bool JoueurJeu::jouer_seances(int seances, const std::function<void()>& apres_premiere) {
    for (int s = 0; s < seances; ++s) {
        e.jeu->titre();
        e.jeu->seance();
        if (!jouer_jusqu_au_resultat()) return false;
        // Needed because the call above also accepts the title or a level result as an end.
        if (ecran() != "fin seance") return probleme = "la séance ne finit pas sur son résultat", false;
        if (s == 0 && apres_premiere) apres_premiere();
    }
    return true;
}
