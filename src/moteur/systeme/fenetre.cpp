// Fenetre : création SDL (redimensionnable, HiDPI, synchro verticale), plein écran du bureau, curseurs.
#include "moteur/systeme/fenetre.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>

#include "moteur/systeme/application.h"

namespace {

// Sans écran, SDL se rabat sur un pilote qui ne montre rien : le jeu tournerait invisible jusqu'à ce
// qu'on le tue. Ces pilotes ne servent que si on les demande (SDL_VIDEODRIVER, comme les tests).
bool ecran_absent(std::string& erreur) {
    const char* pilote = SDL_GetCurrentVideoDriver();
    if (!pilote || (std::strcmp(pilote, "offscreen") != 0 && std::strcmp(pilote, "dummy") != 0)) return false;
    const char* demande = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (demande && *demande) return false;
    erreur = std::string("Aucun écran disponible : SDL n'a pu joindre aucun affichage (DISPLAY, WAYLAND_DISPLAY) et "
                         "n'a trouvé que son pilote vidéo « ") +
             pilote + " », qui ne montre rien. Lancez le jeu dans une session graphique.";
    return true;
}

// Un OpenGL qui dessine lui-même sur le processeur (llvmpipe, softpipe : machines virtuelles, écrans
// virtuels, vieux postes sans pilote) coûte bien plus cher que le rendu logiciel de SDL pour le même
// pixel art : près de deux cœurs sur un écran qui s'anime, contre un cinquième. Le contexte du rendu
// qu'on vient de créer est le contexte courant : on lui demande son nom.
bool opengl_logiciel(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto lire = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!lire) return false;
    constexpr unsigned int GL_RENDERER = 0x1F01;
    const auto* nom = reinterpret_cast<const char*>(lire(GL_RENDERER));
    if (!nom) return false;
    for (const char* logiciel : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(nom, logiciel)) return true;
    return false;
}

#ifdef SDL_VIDEO_DRIVER_X11
// Appelle `f(affichage, fenêtre, bibliothèque X)` avec la bibliothèque X que SDL a déjà chargée (pas de
// lien de plus) ; faux hors de X11 ou en cas de doute.
template <class F>
bool avec_x11(SDL_Window* w, F&& f) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return false;
    const bool ok = f(info.info.x11.display, info.info.x11.window, x11);
    dlclose(x11);
    return ok;
}
#endif

// Un serveur X sans DRI (Xvfb, bien des machines virtuelles, un bureau à distance) n'offre aucun
// OpenGL matériel : SDL y créerait un OpenGL sur le processeur, qui coûte cent millisecondes à
// démarrer avant d'être écarté ci-dessus. On le demande au serveur ; en cas de doute, on laisse SDL
// choisir.
bool x11_sans_dri(SDL_Window* w) {
#ifndef SDL_VIDEO_DRIVER_X11
    (void)w;  // un SDL sans X11 (le navigateur) n'a pas cette question
    return false;
#else
    return avec_x11(w, [](Display* d, Window, void* x11) {
        using Requete = int (*)(Display*, const char*, int*, int*, int*);
        const auto demander = reinterpret_cast<Requete>(dlsym(x11, "XQueryExtension"));
        int op = 0, ev = 0, err = 0;
        return demander && !demander(d, "DRI3", &op, &ev, &err) && !demander(d, "DRI2", &op, &ev, &err);
    });
#endif
}

// La taille que le serveur X donne vraiment à la fenêtre. SDL, lui, croit ce qu'il a demandé : sans
// gestionnaire de fenêtres (ou avec un qui refuse le plein écran), il se croit à la taille de l'écran
// quand la fenêtre n'a pas bougé. Faux hors de X11 ou en cas de doute.
bool taille_x11(SDL_Window* w, int& l, int& h) {
#ifndef SDL_VIDEO_DRIVER_X11
    (void)w, (void)l, (void)h;
    return false;
#else
    return avec_x11(w, [&](Display* d, Window f, void* x11) {
        using Attributs = int (*)(Display*, Window, XWindowAttributes*);
        const auto lire = reinterpret_cast<Attributs>(dlsym(x11, "XGetWindowAttributes"));
        XWindowAttributes a{};
        if (!lire || lire(d, f, &a) == 0 || a.width <= 0 || a.height <= 0) return false;
        l = a.width;
        h = a.height;
        return true;
    });
#endif
}

// La plus grande taille au format voulu qui tient dans la partie utile de l'écran (sans ses barres) :
// sur un petit écran, une fenêtre plus grande s'ouvrirait à une position négative, son centre seul visible.
SDL_Rect place_initiale(const OptionsFenetre& o) {
    SDL_Rect utile{0, 0, o.largeur, o.hauteur};
    if (SDL_GetDisplayUsableBounds(0, &utile) != 0 || utile.w <= 0 || utile.h <= 0)
        return SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.largeur, o.hauteur};
    const double k = std::min({1.0, static_cast<double>(utile.w) / o.largeur, static_cast<double>(utile.h) / o.hauteur});
    const int l = std::max(1, static_cast<int>(o.largeur * k)), h = std::max(1, static_cast<int>(o.hauteur * k));
    return SDL_Rect{utile.x + (utile.w - l) / 2, utile.y + (utile.h - h) / 2, l, h};
}

}  // namespace

void Fenetre::definir_titre(const std::string& titre) {
    if (_fenetre) SDL_SetWindowTitle(_fenetre, titre.c_str());
}

Fenetre::~Fenetre() {
    if (_fleche) SDL_FreeCursor(_fleche);
    if (_main) SDL_FreeCursor(_main);
    if (_rendu) SDL_DestroyRenderer(_rendu);
    if (_fenetre) SDL_DestroyWindow(_fenetre);
}

bool Fenetre::ouvrir(const OptionsFenetre& o, std::string& erreur) {
    if (ecran_absent(erreur)) return false;
    const std::string& titre = o.titre.empty() ? Application::titre() : o.titre;
    const SDL_Rect place = place_initiale(o);
    _fenetre = SDL_CreateWindow(titre.c_str(), place.x, place.y, place.w, place.h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_fenetre) {
        erreur = std::string("Fenêtre impossible : ") + SDL_GetError();
        return false;
    }
    const Uint32 synchro = o.synchro_verticale ? SDL_RENDERER_PRESENTVSYNC : 0;
    const char* demande = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool choix_libre = !(demande && *demande);
    if (choix_libre && x11_sans_dri(_fenetre)) _rendu = SDL_CreateRenderer(_fenetre, -1, SDL_RENDERER_SOFTWARE);
    if (!_rendu) _rendu = SDL_CreateRenderer(_fenetre, -1, SDL_RENDERER_ACCELERATED | synchro);
    if (!_rendu) _rendu = SDL_CreateRenderer(_fenetre, -1, synchro);  // sans accélération, tant pis
    if (!_rendu) _rendu = SDL_CreateRenderer(_fenetre, -1, SDL_RENDERER_SOFTWARE);
    // Un OpenGL sur le processeur cède la place au rendu logiciel de SDL, sauf si l'on a demandé un
    // rendu précis (SDL_RENDER_DRIVER).
    if (_rendu && choix_libre && opengl_logiciel(_rendu)) {
        SDL_DestroyRenderer(_rendu);
        _rendu = SDL_CreateRenderer(_fenetre, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_rendu) {
        erreur = std::string("Rendu impossible : ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    _synchro = SDL_GetRendererInfo(_rendu, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_SetWindowMinimumSize(_fenetre, std::min(480, place.w), std::min(270, place.h));
    _fleche = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    _main = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    return true;
}

void Fenetre::taille_sortie(int& l, int& h) const {
    l = h = 0;
    if (_rendu) SDL_GetRendererOutputSize(_rendu, &l, &h);
}

float Fenetre::ratio_pixels() const {
    int lp = 0, hp = 0, l = 0, h = 0;
    taille_sortie(lp, hp);
    SDL_GetWindowSize(_fenetre, &l, &h);
    return l > 0 && lp > 0 ? static_cast<float>(lp) / static_cast<float>(l) : 1.0f;
}

double Fenetre::frequence() const {
    SDL_DisplayMode mode{};
    const int ecran = _fenetre ? SDL_GetWindowDisplayIndex(_fenetre) : -1;
    if (ecran < 0 || SDL_GetCurrentDisplayMode(ecran, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool Fenetre::cachee() const {
    return _fenetre && (SDL_GetWindowFlags(_fenetre) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void Fenetre::basculer_plein_ecran() {
    // « Bureau » : la résolution du bureau, sans changer de mode vidéo.
    SDL_SetWindowFullscreen(_fenetre, plein_ecran() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Fenetre::accorder_taille(bool renoncer_plein_ecran) {
    int l = 0, h = 0, crue_l = 0, crue_h = 0;
    if (!_fenetre || !taille_x11(_fenetre, l, h)) return false;
    SDL_GetWindowSize(_fenetre, &crue_l, &crue_h);
    if (l == crue_l && h == crue_h) return false;
    // Le plein écran n'a pas eu lieu : on revient à la fenêtre telle qu'elle est restée. Un
    // gestionnaire de fenêtres lent peut encore l'accorder : seule la dernière relecture y renonce.
    if (plein_ecran()) {
        if (!renoncer_plein_ecran) return false;
        SDL_SetWindowFullscreen(_fenetre, 0);
    }
    SDL_SetWindowSize(_fenetre, l, h);
    return true;
}

bool Fenetre::plein_ecran() const {
    return _fenetre && (SDL_GetWindowFlags(_fenetre) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Fenetre::definir_curseur(Curseur c) {
    if (c == _curseur) return;
    _curseur = c;
    SDL_Cursor* s = c == Curseur::Main ? _main : _fleche;
    if (s) SDL_SetCursor(s);
}
