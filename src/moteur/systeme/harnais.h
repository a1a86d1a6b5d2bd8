// Harnais : l'application menée par le code (horloge virtuelle, pas fixe, rendu logiciel hors écran).
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "moteur/arbre/recherche.h"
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

    // --- Recherche dans tous les arbres de l'application (calques compris), dans l'ordre du dessin
    // Le premier contrôle de type T (et de ce nom s'il n'est pas vide), ou nullptr.
    template <class T = Controle>
    T* trouver(std::string_view nom = {}) {
        for (Controle* a : _app.arbres())
            if (T* t = trouver_dans<T>(*a, nom)) return t;
        return nullptr;
    }
    template <class T = Controle>
    std::vector<T*> tous(std::string_view nom = {}) {
        std::vector<T*> v;
        for (Controle* a : _app.arbres())
            for (T* t : tous_dans<T>(*a, nom)) v.push_back(t);
        return v;
    }

    // n images d'un pas chacune.
    void avancer(int n = 1);
    // Autant d'images qu'il en faut pour couvrir ms millisecondes (au moins une).
    void avancer_ms(double ms);
    // Sans dessin, les images ne font que mises à jour et mises en page : les tests de logique
    // vont bien plus vite, et capture() rend la dernière image dessinée.
    void definir_dessin(bool oui) { _app.definir_rendu(oui && _rendu_sdl ? _rendu.get() : nullptr); }
    double pas() const { return _pas; }

    // --- Entrées, en coordonnées du canevas ; livrées tout de suite
    void deplacer(Vec2 p);
    void appuyer(Vec2 p, BoutonSouris b = BoutonSouris::Gauche, bool double_clic = false);
    void relacher(Vec2 p, BoutonSouris b = BoutonSouris::Gauche);
    // Appui puis relâché au même endroit.
    void cliquer(Vec2 p, BoutonSouris b = BoutonSouris::Gauche, bool double_clic = false);
    // --- Sur un contrôle, là où la dernière image l'a dessiné (le centre de son rectangle, à
    // travers les transformations), par le chemin des entrées de la fenêtre : le filtre de
    // l'application (la garde qui suit un changement d'écran) s'applique. Vrai quand le contrôle
    // est visible, son centre dans le canevas, et que le pointeur y atteint lui ou un de ses
    // descendants ; sinon faux, et rien n'est envoyé s'il n'est pas visible ou hors du canevas.
    bool cliquer(const Controle* c);
    bool survoler(const Controle* c);
    // Le centre de c dans le canevas, tel qu'il est dessiné.
    Vec2 centre_dessine(const Controle& c) const;
    // Vrai quand un appui en p arrive à c ou à un descendant : aucun contrôle qui arrête le
    // pointeur ne le prend avant.
    bool atteint(const Controle* c, Vec2 p) const;

    // Un doigt posé puis levé.
    void toucher(Vec2 p);
    void touche(Touche t, bool ctrl = false, bool repetition = false, bool alt = false, bool maj = false);
    void retour();
    // Le pointeur quitte la fenêtre.
    void sortir();
    // Un événement SDL tel qu'une fenêtre le donnerait (coordonnées de sortie).
    void injecter(const SDL_Event& e);

    // L'image dessinée à la dernière image.
    ImageRGBA capture() const;

private:
    // Visible, de taille non nulle et dessiné dans le canevas : le point où viser, sinon faux.
    bool _cible(const Controle* c, Vec2& p) const;
    // Le geste au point visé ; rend atteint() (faux sans geste si rien n'est à viser).
    bool _vers(const Controle* c, const std::function<void(Vec2)>& geste);
    Vec2 _vers_sortie(Vec2 canevas) const;
    void _bouton(Vec2 p, BoutonSouris b, bool enfonce, bool double_clic);

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _rendu_sdl = nullptr;
    std::unique_ptr<Rendu> _rendu;
    Application _app;
    double _pas;
    bool _harnais_avant = false;
};
