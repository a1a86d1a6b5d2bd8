// L'écran titre : le point de départ de tout, avec les options et les thèmes.
#include <algorithm>

#include "moteur/arbre/boite.h"
#include "moteur/controles/bouton.h"
#include "moteur/controles/etiquette.h"
#include "presentation/decor.h"
#include "presentation/ui.h"
#include "presentation/vuraz.h"
#include "principal/jeu_principal.h"

// Builds the title screen and applies the visual theme. _titre resets the mode and revision
// filter, then offers play only if a world exists. _changer_theme stores the choice in
// progression, from which _appliquer_theme updates the background, mascots and buttons.
void JeuPrincipal::_titre() {
    mode = "titre";
    tirage.filtre_revision = false;
    _vider("bibliotheque");
    Boite* col = _colonne_centree(10);
    col->ajouter(UI::titre("Tir/li/va/ne", 64, true));
    if (!catalogue.mondes.empty()) {
        Bouton* jouer = col->ajouter(UI::bouton("Jouer  ▶", 40));
        _centrer(jouer);
        jouer->appuye.connecter(jouer, [this] { _mondes(); });
    }
}

void JeuPrincipal::_options_themes(Controle*) {}

void JeuPrincipal::_changer_theme(const std::string& theme) {
    // An unknown name changes nothing and is not saved.
    if (std::find(THEMES.begin(), THEMES.end(), theme) == THEMES.end()) return;
    progression.theme_visuel = theme;
    _appliquer_theme();
    _sauver();
}

void JeuPrincipal::_appliquer_theme() {
    if (fond) {
        fond->theme_visuel = progression.theme_visuel;
        fond->_construire();
    }
    Vuraz::theme_visuel = progression.theme_visuel;
    // The pressed button is recognised by its node name; null entries are skipped.
    for (const auto& b : courant.boutons_themes)
        if (Bouton* bouton = b.get()) bouton->definir_enfonce(bouton->nom() == "thème " + progression.theme_visuel);
}
