// Harnais : rendu logiciel dans une surface, horloge virtuelle, entrées injectées.
#include "moteur/systeme/harnais.h"

#include <SDL.h>

#include <cmath>

#include "moteur/systeme/entrees.h"
#include "moteur/systeme/plateforme.h"

// Drives the application without a window, by drawing through a software renderer into a memory
// surface and advancing time in fixed steps. Pointer, key and touch helpers build SDL events and
// hand them to the application at once, in the same call, so their effects on logic precede the
// next image. Gestures on a control first compute a target point from its drawn position, then
// reuse the gestures on points.
Harnais::Harnais(int largeur, int hauteur, double pas) : _pas(pas > 0 ? pas : PAS) {
    // Kept so that the destructor restores it: a harness created while another is alive leaves the
    // flag true when it goes.
    _harnais_avant = Plateforme::harnais_actif();
    Plateforme::definir_harnais(true);
    _surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, largeur), std::max(1, hauteur), 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface) _rendu_sdl = SDL_CreateSoftwareRenderer(_surface);
    if (!_rendu_sdl) SDL_LogError(SDL_LOG_CATEGORY_RENDER, "Harnais sans rendu : %s", SDL_GetError());
    _rendu = std::make_unique<Rendu>(_rendu_sdl);
    // Without a renderer the application gets a null one, and images still advance.
    _app.definir_rendu(_rendu_sdl ? _rendu.get() : nullptr);
    _app.definir_taille_sortie(std::max(1, largeur), std::max(1, hauteur));
}

Harnais::~Harnais() {
    _app.definir_racine(nullptr);  // les contrôles d'abord, tant que le rendu existe
    _app.definir_rendu(nullptr);
    // Goes before the SDL renderer it was built on, which itself goes before the surface it draws
    // into.
    _rendu.reset();
    if (_rendu_sdl) SDL_DestroyRenderer(_rendu_sdl);
    if (_surface) SDL_FreeSurface(_surface);
    Plateforme::definir_harnais(_harnais_avant);
}

void Harnais::avancer(int n) {
    // Stops early once the application has quit, so fewer than n images may run.
    for (int i = 0; i < n && !_app.quitte(); ++i) {
        _app.commencer_image(_pas);
        _app.terminer_image();
    }
}

void Harnais::avancer_ms(double ms) {
    // With a step of 1/60, 20 ms is 1.2 steps and gives 2 images. Subtracting 1e-9 keeps a
    // rounding error on an exact multiple, such as 50 ms for 3 steps, from adding an image.
    const int n = std::max(1, static_cast<int>(std::ceil(ms / 1000.0 / _pas - 1e-9)));
    avancer(n);
}

Vec2 Harnais::_vers_sortie(Vec2 c) const { return c * _app.echelle_pixels(); }

void Harnais::injecter(const SDL_Event& e) { _app.traiter(e); }

void Harnais::deplacer(Vec2 p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    const Vec2 s = _vers_sortie(p);
    e.motion.x = static_cast<Sint32>(std::floor(s.x));
    e.motion.y = static_cast<Sint32>(std::floor(s.y));
    injecter(e);
}

void Harnais::_bouton(Vec2 p, BoutonSouris b, bool enfonce, bool double_clic) {
    SDL_Event e{};
    e.type = enfonce ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    const Vec2 s = _vers_sortie(p);
    e.button.x = static_cast<Sint32>(std::floor(s.x));
    e.button.y = static_cast<Sint32>(std::floor(s.y));
    // The enum values 1, 2 and 3 match SDL's left, middle and right button numbers, so the cast is
    // enough.
    e.button.button = static_cast<Uint8>(b);
    e.button.state = enfonce ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = double_clic ? 2 : 1;
    injecter(e);
}

void Harnais::appuyer(Vec2 p, BoutonSouris b, bool double_clic) {
    // The move comes first, so the pointer is already at p when the button goes down.
    deplacer(p);
    _bouton(p, b, true, double_clic);
}

void Harnais::relacher(Vec2 p, BoutonSouris b) { _bouton(p, b, false, false); }

void Harnais::cliquer(Vec2 p, BoutonSouris b, bool double_clic) {
    appuyer(p, b, double_clic);
    relacher(p, b);
}

Vec2 Harnais::centre_dessine(const Controle& c) const { return c.transformation_globale().appliquer(c.taille() / 2); }

bool Harnais::atteint(const Controle* c, Vec2 p) const {
    for (const Controle* x : _app.entrees().sous(p)) {
        // Climbing the parents lets a hit on a descendant count for c. This is checked before the
        // filter, so a child of c that stops the pointer still counts.
        for (const Controle* a = x; a; a = a->parent())
            if (a == c) return true;
        if (x->filtre_souris() == FiltreSouris::Arreter) return false;
    }
    return false;
}

bool Harnais::_cible(const Controle* c, Vec2& p) const {
    if (!c || !c->dans_arbre() || !c->visible_dans_arbre() || c->taille().x <= 0 || c->taille().y <= 0) return false;
    Transformation inv;
    if (!c->transformation_globale().inverse(inv)) return false;  // écrasé à l'échelle 0
    // Le point tel que la fenêtre le donnera, au pixel de sortie près.
    const Vec2 s = _vers_sortie(centre_dessine(*c));
    p = _app.fenetre_vers_canevas(Vec2(std::floor(s.x), std::floor(s.y)));
    const Vec2 canevas = _app.taille_canevas();
    return Rect(Vec2(), canevas).contient(p);
}

bool Harnais::_vers(const Controle* c, const std::function<void(Vec2)>& geste) {
    Vec2 p;
    if (!_cible(c, p)) return false;
    // Tested before the gesture, which may change the tree. The gesture is sent even when this is
    // false, and then goes to whatever covers the control.
    const bool ok = atteint(c, p);
    geste(p);
    return ok;
}

bool Harnais::cliquer(const Controle* c) {
    return _vers(c, [this](Vec2 p) { cliquer(p); });
}

bool Harnais::survoler(const Controle* c) {
    return _vers(c, [this](Vec2 p) { deplacer(p); });
}

void Harnais::toucher(Vec2 p) {
    const Vec2 c = _app.taille_canevas();
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions: x = 320 on a canvas 1280 wide becomes 0.25.
    e.tfinger.x = p.x / c.x;
    e.tfinger.y = p.y / c.y;
    e.tfinger.pressure = 1;
    injecter(e);
    e.type = SDL_FINGERUP;
    injecter(e);
}

void Harnais::touche(Touche t, bool ctrl, bool repetition, bool alt, bool maj) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repetition ? 1 : 0;
    e.key.keysym.sym = code_du_systeme(t);
    // Modifiers travel in the event itself; no separate key press is sent for them.
    e.key.keysym.mod = static_cast<Uint16>((ctrl ? KMOD_LCTRL : 0) | (alt ? KMOD_LALT : 0) | (maj ? KMOD_LSHIFT : 0));
    injecter(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    injecter(e);
}

void Harnais::retour() {
    // Le retour des téléphones n'est pas une touche pour le jeu : il arrive en demande de retour.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_AC_BACK;
    injecter(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    injecter(e);
}

void Harnais::sortir() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_LEAVE;
    injecter(e);
}

ImageRGBA Harnais::capture() const {
    if (!_surface) return {};
    // SDL may hold drawing commands in a queue; flushing brings them into the surface before its
    // pixels are read.
    if (_rendu_sdl) SDL_RenderFlush(_rendu_sdl);
    return ImageRGBA::depuis_surface(_surface);
}
