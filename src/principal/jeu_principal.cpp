// JeuPrincipal : le démarrage dans l'ordre, et les trois entrées du contrôleur (appuis, retour, touches).
#include "principal/jeu_principal.h"

#include <SDL.h>

#include <algorithm>

#include "jeux/jeu_base.h"
#include "moteur/systeme/application.h"
#include "moteur/systeme/hasard.h"
#include "moteur/systeme/plateforme.h"
#include "presentation/decor.h"
#include "presentation/fx.h"
#include "presentation/ui.h"
#include "son/son.h"

JeuPrincipal::JeuPrincipal(std::vector<std::string> arguments, std::string racine_ressources)
    : _arguments(std::move(arguments)), _racine_ressources(std::move(racine_ressources)) {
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
}

void JeuPrincipal::_rattache() {
    if (_demarre) return;
    _demarre = true;
    _demarrer();
}

void JeuPrincipal::_demarrer() {
    Application* app = Application::courante();
    // 1. Un tirage différent à chaque partie.
    Hasard::graine_horloge();
    // 2. Le retour du système ne quitte plus de lui-même : c'est nous qui décidons.
    if (app) {
        app->demande_retour = [this] { _demande_retour(); };
        app->filtre_entrees = [this](Evenement& e) { _filtre_entrees(e); };
        app->touche_libre = [this](const Evenement& e) { _touche_libre(e); };
    }
    UI::regler_moteur();
    // 3-6. Le fond sous tous les écrans, les effets au-dessus (calque 5), le son. (Le pixel art est
    // échantillonné au plus proche partout : ses textures naissent ainsi.)
    fond = creer<Decor>();
    fond->definir_plein_parent(true);
    if (app) {
        fx = app->calque(5).creer<Fx>();
        fx->definir_plein_parent(true);
        _fx_vivant = fx->poignee();
    }
    son = creer<Son>();
    // 7-9. Le contenu, puis la progression (filtrée par le contenu), puis le thème.
    catalogue._charger(_racine_ressources);
    progression._lire_sauvegarde(catalogue, son);
    _appliquer_theme();
    // 10. --check ne montre rien : le rapport, et un statut.
    if (std::find(_arguments.begin(), _arguments.end(), "--check") != _arguments.end()) {
        catalogue._rapport();
        if (app) app->quitter(catalogue.problemes.empty() ? 0 : 1);
        return;
    }
    // 11-13. Les raccourcis de la ligne de commande, sinon l'écran titre.
    if (_lire_arguments()) return;
    if (!tirage.filtre_type.empty() || !tirage.filtre_fichier.empty()) {
        _entrainement("");
        return;
    }
    _titre();
}

void JeuPrincipal::_sauver() {
    if (mode == "test") return;
    progression._sauver(son);
}

void JeuPrincipal::_filtre_entrees(Evenement& e) {
    // Un appui juste après un changement d'écran ne doit pas tomber sur le nouvel écran.
    if (e.type == TypeEvenement::Appui && Application::temps_ms() < _clics_bloques_jusqu_a) e.marquer_gere();
}

void JeuPrincipal::_demande_retour() {
    const long long maintenant = Application::temps_ms();
    // 1. Dans une énigme d'un niveau ou d'une séance, il faut un second retour pour la quitter.
    if (courant.jeu && (mode == "niveau" || mode == "seance") && !courant.overlay) {
        if (maintenant > _retour_arme_jusqu_a) {
            _retour_arme_jusqu_a = maintenant + RETOUR_ARME_MS;
            _message_bref("Re/touche Re/tour pour quit/ter le ni/veau");
            return;
        }
    }
    // 2-4.
    if (courant.retour) {
        const auto retour = courant.retour;  // l'action peut changer d'écran, donc de retour
        retour();
    } else if (mode != "titre" || !courant.ecran) {
        _titre();
    } else if (Application* app = Application::courante()) {
        app->quitter(0);
    }
}

void JeuPrincipal::_touche_libre(const Evenement& e) {
    if (e.repetition) return;
    // Le raccourci des développeurs : gagner l'énigme en cours.
    if (e.ctrl && e.touche == SDLK_n) {
        if (Plateforme::construction_debug() && courant.jeu) {
            JeuBase* jeu = courant.jeu.get();
            if (jeu->e.type == "regle") jeu->gagne.emettre();
            else jeu->gagner();
        }
        return;
    }
    if (e.touche == SDLK_ESCAPE && courant.retour) {
        const auto retour = courant.retour;
        retour();
    }
}
