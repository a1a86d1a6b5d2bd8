// JeuPrincipal : le démarrage dans l'ordre, les trois entrées du contrôleur (appuis, retour, touches),
// le changement d'écran et la séquence de jeu.
#include "principal/jeu_principal.h"

#include <algorithm>

#include "jeux/jeu_base.h"
#include "moteur/controles/bouton.h"
#include "moteur/systeme/application.h"
#include "moteur/systeme/hasard.h"
#include "moteur/systeme/plateforme.h"
#include "presentation/decor.h"
#include "presentation/fx.h"
#include "presentation/ui.h"
#include "principal/ecrans/parole.h"
#include "son/son.h"
#include "voix/voix.h"

JeuPrincipal::JeuPrincipal(std::vector<std::string> arguments, std::string racine_ressources)
    : _arguments(std::move(arguments)),
      _racine_ressources(std::move(racine_ressources)),
      _contexte{catalogue, progression, tirage, sequence, partie, courant, services, _cadre, *this},
      _cadre(_contexte),
      _ecran_titre(_contexte),
      _ecrans_choix(_contexte),
      _ecrans_niveau(_contexte),
      _ecran_enigme(_contexte),
      _entrainement(_contexte),
      _seance(_contexte),
      _mode_test(_contexte) {
    definir_nom("jeu principal");
    definir_plein_parent(true);
}

JeuPrincipal::~JeuPrincipal() {
    // Les crochets de l'application ne doivent plus nous appeler.
    if (Application* app = Application::courante(); app && _demarre) {
        app->filtre_entrees = nullptr;
        app->demande_retour = nullptr;
        app->touche_libre = nullptr;
    }
    // Les effets vivent dans un calque de l'application, pas sous nous (le calque peut être parti).
    if (Controle* f = _fx_vivant.get()) f->liberer();
    if (_demarre) Bouton::definir_appui_long(nullptr);
}

void JeuPrincipal::_rattache() {
    if (_demarre) return;
    _demarre = true;
    _demarrer();
}

void JeuPrincipal::_demarrer() {
    Application* app = Application::courante();
    // 1. Un tirage différent à chaque partie ; sous le harnais, la graine de l'essai (ou celle du
    //    départ) reste, pour que les aperçus et les essais se refassent à l'identique.
    if (!Plateforme::harnais_actif()) Hasard::graine_horloge();
    // 2. Le retour du système ne quitte plus de lui-même : c'est nous qui décidons.
    if (app) {
        app->demande_retour = [this] { _demande_retour(); };
        app->filtre_entrees = [this](Evenement& e) { _filtre_entrees(e); };
        app->touche_libre = [this](const Evenement& e) { _touche_libre(e); };
    }
    UI::regler_moteur();
    // 3-6. Le fond sous tous les écrans, les effets au-dessus (calque 5), le son. (Le pixel art est
    // échantillonné au plus proche partout : ses textures naissent ainsi.)
    services.fond = creer<Decor>();
    services.fond->definir_plein_parent(true);
    if (app) {
        services.fx = app->calque(5).creer<Fx>();
        services.fx->definir_plein_parent(true);
        _fx_vivant = services.fx->poignee();
    }
    services.son = creer<Son>();
    // La voix de Vuraz, avant la progression qui lui dit si elle parle ; --check ne l'ouvre pas.
    const bool verification = std::find(_arguments.begin(), _arguments.end(), "--check") != _arguments.end();
    if (!verification) {
        services.voix = creer<Voix>();
        Bouton::definir_appui_long([](Bouton& b) { return Voix::dire(Parole::legende_dite(b.legende())) != 0; });
    }
    // 7-9. Le contenu, puis la progression (filtrée par le contenu), puis le thème.
    catalogue._charger(_racine_ressources);
    progression._lire_sauvegarde(catalogue, services.son);
    _ecran_titre.appliquer_theme();
    // 10. --check ne montre rien : le rapport, et un statut.
    if (verification) {
        catalogue._rapport();
        if (app) app->quitter(catalogue.problemes.empty() ? 0 : 1);
        return;
    }
    // 11-13. Les raccourcis de la ligne de commande, sinon l'écran titre.
    if (_mode_test.lire_arguments(_arguments)) return;
    if (!tirage.filtre_type.empty() || !tirage.filtre_fichier.empty()) {
        entrainement("");
        return;
    }
    titre();
}

void JeuPrincipal::_filtre_entrees(Evenement& e) {
    // Un appui juste après un changement d'écran ne doit pas tomber sur le nouvel écran.
    if (e.type == TypeEvenement::Appui && Application::temps_ms() < _clics_bloques_jusqu_a) e.marquer_gere();
}

void JeuPrincipal::_demande_retour() {
    const long long maintenant = Application::temps_ms();
    // 1. Dans une énigme d'un niveau ou d'une séance, il faut un second retour pour la quitter.
    if (courant.jeu && proprietes(partie.mode).progres && !courant.overlay) {
        if (maintenant > _retour_arme_jusqu_a) {
            _retour_arme_jusqu_a = maintenant + RETOUR_ARME_MS;
            _cadre.message_bref("Re/touche Re/tour pour quit/ter le ni/veau");
            return;
        }
    }
    // 2-4.
    if (courant.retour) {
        const auto retour = courant.retour;  // l'action peut changer d'écran, donc de retour
        retour();
    } else if (partie.mode != Mode::Titre || !courant.ecran) {
        titre();
    } else if (Application* app = Application::courante()) {
        app->quitter(0);
    }
}

void JeuPrincipal::_touche_libre(const Evenement& e) {
    if (e.repetition) return;
    // Le raccourci des développeurs : gagner l'énigme en cours.
    if (e.ctrl && e.touche == Touche::N) {
        if (Plateforme::construction_debug() && courant.jeu) {
            JeuBase* jeu = courant.jeu.get();
            if (jeu->e.type == "regle") jeu->gagne.emettre();
            else jeu->gagner();
        }
        return;
    }
    if (e.touche == Touche::Echap && courant.retour) {
        const auto retour = courant.retour;
        retour();
    }
}

Controle* JeuPrincipal::vider(const std::string& nouveau_decor, bool allege) {
    // 1. L'ancien écran disparaît tout de suite et avec lui tout ce qui lui appartient (attentes,
    //    animations, tâches) ; il est détruit à la fin de l'image.
    if (Controle* ancien = courant.ecran.get()) {
        ancien->definir_visible(false);
        ancien->liberer();
    }
    // 2-3. Le nouvel écran, au-dessus du fond et sous les effets ; tout ce qui désignait l'ancien
    //      est oublié.
    auto* ecran = creer<Controle>();
    ecran->definir_nom("écran");
    ecran->definir_plein_parent(true);
    courant = EcranCourant{};
    courant.ecran = ecran->poignee();
    // Une seule voix, celle de l'écran montré.
    Voix::arreter();
    // 4. Les appuis qui suivent de trop près sont avalés.
    _clics_bloques_jusqu_a = Application::temps_ms() + GARDE_APPUIS_MS;
    // 5-6. Le fond (refait seulement s'il change), la musique pour un nom non vide.
    courant.decor = nouveau_decor;
    if (services.fond) services.fond->definir(nouveau_decor, allege);
    if (!nouveau_decor.empty()) Son::musique(nouveau_decor);
    // 7. Un fondu d'entrée.
    ecran->definir_opacite(0);
    ecran->animer().opacite(1, 0.18);
    return ecran;
}

void JeuPrincipal::titre() { _ecran_titre.montrer(); }
void JeuPrincipal::mondes() { _ecrans_choix.mondes(); }
void JeuPrincipal::niveaux(int monde) { _ecrans_choix.niveaux(monde); }
void JeuPrincipal::jouer_niveau(int monde, int niveau) { _ecrans_niveau.jouer(monde, niveau); }
void JeuPrincipal::carnet() { _ecrans_choix.carnet(); }
void JeuPrincipal::fiche_carnet(const Bloc& fiche) { _ecrans_choix.fiche_carnet(fiche); }
void JeuPrincipal::seance() { _seance.lancer(); }
void JeuPrincipal::entrainement(const std::string& famille) { _entrainement.lancer(famille); }
void JeuPrincipal::revision() { _entrainement.revision(); }
void JeuPrincipal::changer_theme(const std::string& theme) { _ecran_titre.changer_theme(theme); }

void JeuPrincipal::etape() {
    // 1. Au-delà de la dernière étape : le mode test recommence, les autres reviennent au titre. Une
    //    séquence vide n'a pas de première étape : elle revient au titre elle aussi.
    if (!sequence.courante()) {
        if (proprietes(partie.mode).suite == SuiteEnigme::Recommencer && !sequence.seq.empty()) {
            sequence.seq_i = 0;
        } else {
            titre();
            return;
        }
    }
    // 2.
    const Etape& e = *sequence.courante();
    switch (e.sorte) {
        case Etape::Sorte::Page: _ecrans_niveau.page(e.page); break;
        case Etape::Sorte::Enigme: _ecran_enigme.montrer(*e.enigme); break;
        case Etape::Sorte::FinNiveau: _ecrans_niveau.resultat(); break;
        case Etape::Sorte::FinSeance: _seance.fin(); break;
    }
}

bool JeuPrincipal::une_fois_par_image() {
    const long long image = Application::image();
    if (image == _image_derniere_avancee) return false;
    _image_derniere_avancee = image;
    return true;
}

void JeuPrincipal::suivant() {
    if (!une_fois_par_image()) return;
    ++sequence.seq_i;
    etape();
}

void JeuPrincipal::apres_enigme() {
    const ProprietesMode& pm = proprietes(partie.mode);
    // En niveau et en séance, suivant garde déjà contre deux avancées dans la même image.
    if (!pm.progres && !une_fois_par_image()) return;
    switch (pm.suite) {
        case SuiteEnigme::Entrainement: _entrainement.suivante(); break;
        case SuiteEnigme::Recommencer: etape(); break;
        case SuiteEnigme::Sequence: suivant(); break;
    }
}
