// Harnais : l'application menée par le code (horloge virtuelle, pas fixe, rendu logiciel hors écran).
#pragma once
#include <memory>

#include "moteur/systeme/application.h"
#include "moteur/dessin/image_rgba.h"

struct SDL_Surface;
struct SDL_Renderer;

// Ni fenêtre ni périphérique audio : le rendu logiciel de SDL dessine dans une surface de la
// taille voulue. Tant qu'un harnais vit, Plateforme::harnais_actif() est vrai.
class Harnais {
public:
    static constexpr double PAS = 1.0 / 60;

    explicit Harnais(int largeur = Application::LARGEUR_LOGIQUE, int hauteur = Application::HAUTEUR_LOGIQUE,
                     double pas = PAS);
    ~Harnais();
    Harnais(const Harnais&) = delete;
    Harnais& operator=(const Harnais&) = delete;

    Application& app() { return _app; }
    Controle& racine() { return _app.racine(); }
    // Ajoute à la racine.
    template <class T>
    T* ajouter(std::unique_ptr<T> c) {
        return _app.racine().ajouter(std::move(c));
    }

    // n images d'un pas chacune.
    void avancer(int n = 1);
    // Autant d'images qu'il en faut pour couvrir ms millisecondes (au moins une).
    void avancer_ms(double ms);
    double pas() const { return _pas; }

    // --- Entrées, en coordonnées du canevas ; livrées tout de suite
    void deplacer(Vec2 p);
    void appuyer(Vec2 p, BoutonSouris b = BoutonSouris::Gauche, bool double_clic = false);
    void relacher(Vec2 p, BoutonSouris b = BoutonSouris::Gauche);
    // Appui puis relâché au même endroit.
    void cliquer(Vec2 p, BoutonSouris b = BoutonSouris::Gauche, bool double_clic = false);
    // Un doigt posé puis levé.
    void toucher(Vec2 p);
    void touche(int code_sdl, bool ctrl = false, bool repetition = false, bool alt = false, bool maj = false);
    void retour();
    // Le pointeur quitte la fenêtre.
    void sortir();
    // Un événement SDL tel qu'une fenêtre le donnerait (coordonnées de sortie).
    void injecter(const SDL_Event& e);

    // L'image dessinée à la dernière image.
    ImageRGBA capture() const;

private:
    Vec2 _vers_sortie(Vec2 canevas) const;
    void _bouton(Vec2 p, BoutonSouris b, bool enfonce, bool double_clic);

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _rendu_sdl = nullptr;
    std::unique_ptr<Rendu> _rendu;
    Application _app;
    double _pas;
    bool _harnais_avant = false;
};
