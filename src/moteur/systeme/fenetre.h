// Fenetre : la fenêtre SDL et son rendu accéléré (plein écran, HiDPI, synchro verticale, curseurs).
#pragma once
#include <string>

#include "moteur/arbre/controle.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;

struct OptionsFenetre {
    std::string titre;  // vide : celui de l'application (Application::definir_titre)
    int largeur = 1280, hauteur = 720;  // en points de l'écran
    bool synchro_verticale = true;
};

class Fenetre {
public:
    Fenetre() = default;
    ~Fenetre();
    Fenetre(const Fenetre&) = delete;
    Fenetre& operator=(const Fenetre&) = delete;

    // Faux avec un message si la fenêtre ou son rendu n'ont pas pu être créés, ou si SDL n'a trouvé
    // qu'un pilote vidéo sans écran que personne n'a demandé.
    bool ouvrir(const OptionsFenetre& o, std::string& erreur);
    SDL_Window* sdl() const { return _fenetre; }
    SDL_Renderer* rendu_sdl() const { return _rendu; }
    // Taille de la sortie en pixels réels (plus grande que la fenêtre en points sur HiDPI).
    void taille_sortie(int& l, int& h) const;
    // Pixels réels par point de la fenêtre (souris).
    float ratio_pixels() const;
    // Bureau plein écran à la résolution du bureau, ou retour à la fenêtre.
    void basculer_plein_ecran();
    bool plein_ecran() const;
    // Accorde l'idée que SDL se fait de la taille à celle que la fenêtre a vraiment (un plein écran
    // refusé par le système, ou sans gestionnaire de fenêtres) ; vrai si elle a dû changer. Un plein
    // écran que la fenêtre n'a pas (encore) pris n'est abandonné que si on y renonce.
    bool accorder_taille(bool renoncer_plein_ecran);
    void definir_curseur(Curseur c);
    void definir_titre(const std::string& titre);
    // Le rendu dit attendre l'écran (la boucle vérifie qu'il le fait : voir Cadence).
    bool synchro_verticale() const { return _synchro; }
    // Le rafraîchissement de l'écran de la fenêtre, en Hz ; 0 s'il ne le dit pas.
    double frequence() const;
    // Cachée ou réduite : rien de ce qu'on dessinerait ne se verrait.
    bool cachee() const;

private:
    SDL_Window* _fenetre = nullptr;
    SDL_Renderer* _rendu = nullptr;
    SDL_Cursor* _fleche = nullptr;
    SDL_Cursor* _main = nullptr;
    Curseur _curseur = Curseur::Fleche;
    bool _synchro = false;
};
