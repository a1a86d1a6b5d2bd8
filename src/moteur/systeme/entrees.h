// Entrees : traduit les événements SDL et les conduit au filtre, aux contrôles puis à l'application.
#pragma once
#include <vector>

#include "moteur/arbre/controle.h"
#include "moteur/systeme/evenement.h"

union SDL_Event;
class Application;

// Les codes de touches du système, dans un sens et dans l'autre (le harnais fabrique des touches).
Touche touche_du_systeme(std::int32_t code);
std::int32_t code_du_systeme(Touche t);

// Ordre de livraison d'un appui : filtre de l'application, puis contrôles sous le pointeur du
// plus haut au plus bas (à travers leurs transformations), jusqu'au premier qui le marque géré
// ou qui l'arrête. Une touche va au contrôle qui a le focus, sinon à l'application.
class Entrees {
public:
    explicit Entrees(Application& app) : _app(app) {}

    // Un événement SDL brut (souris en coordonnées de fenêtre, doigts normalisés).
    void traiter_sdl(const SDL_Event& e);
    // Un événement déjà en coordonnées du canevas.
    void livrer(Evenement& e);
    // Refait la liste des contrôles survolés (après chaque mise en page et chaque mouvement).
    void rafraichir_survol();

    bool pointeur_present() const { return _present; }
    Vec2 pointeur() const { return _pointeur; }
    // Le contrôle le plus haut sous le pointeur qui ne l'ignore pas.
    Controle* sous_pointeur() const;
    Curseur curseur() const { return _curseur; }
    Controle* focus() const { return _focus.get(); }
    void donner_focus(Controle* c);
    // Contrôles sous un point du canevas, du plus haut au plus bas, calques compris.
    std::vector<Controle*> sous(Vec2 p) const;

private:
    void _livrer_pointeur(Evenement& e);
    void _livrer_touche(Evenement& e);
    void _focus_suivant(bool arriere);
    void _double_tape(Evenement& e);

    Application& _app;
    Vec2 _pointeur;
    bool _present = false;
    std::vector<PoigneeFaible<Controle>> _survoles;
    PoigneeFaible<Controle> _capture;  // a pris le dernier appui : verra le relâché
    PoigneeFaible<Controle> _focus;
    Curseur _curseur = Curseur::Fleche;
    bool _avaler_touche_entree = false;   // l'Entrée d'Alt+Entrée ne va à personne, répétitions comprises
    long long _tape_ms = -100000;  // dernier appui d'un doigt, pour le double appui
    Vec2 _tape_pos;
};
