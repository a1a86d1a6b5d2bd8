// Entrees : traduction SDL, filtre de l'application, contrôles du haut vers le bas, focus, survol.
#include "moteur/systeme/entrees.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "moteur/systeme/application.h"

namespace {
// Deux appuis d'un doigt à moins de ce délai et de cette distance font un double appui.
constexpr long long DOUBLE_TAPE_MS = 400;
// Measured in canvas units, since _double_tape compares positions already converted from the
// window; the limit itself counts as near enough.
constexpr float DOUBLE_TAPE_DISTANCE = 40;

// Any button other than these three becomes Aucun, and the press or release is still delivered
// with it.
BoutonSouris bouton_sdl(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return BoutonSouris::Gauche;
        case SDL_BUTTON_MIDDLE: return BoutonSouris::Milieu;
        case SDL_BUTTON_RIGHT: return BoutonSouris::Droit;
        default: return BoutonSouris::Aucun;
    }
}

// Les touches nommées, hors lettres (qui se suivent dans les deux codes).
constexpr std::pair<SDL_Keycode, Touche> TOUCHES[] = {
    {SDLK_ESCAPE, Touche::Echap}, {SDLK_RETURN, Touche::Entree}, {SDLK_KP_ENTER, Touche::Entree},
    {SDLK_SPACE, Touche::Espace}, {SDLK_TAB, Touche::Tab},       {SDLK_F11, Touche::F11},
};
}  // namespace

// Letters convert by offset, so Touche::A to Touche::Z must stay contiguous and in alphabetical
// order: SDLK_c gives A + 2. Other keys go through the table, where both Enter keys become Entree.
Touche touche_du_systeme(std::int32_t code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Touche>(static_cast<int>(Touche::A) + (code - SDLK_a));
    for (const auto& [k, t] : TOUCHES)
        if (k == code) return t;
    return Touche::Autre;
}

// Takes the first match in the table, so Entree gives back SDLK_RETURN and not the keypad key; the
// order of those two rows matters. A key absent from the table, such as Autre, gives SDLK_UNKNOWN.
std::int32_t code_du_systeme(Touche t) {
    if (t >= Touche::A && t <= Touche::Z) return SDLK_a + (static_cast<int>(t) - static_cast<int>(Touche::A));
    for (const auto& [k, n] : TOUCHES)
        if (n == t) return k;
    return SDLK_UNKNOWN;
}

// Walks the map backwards because its keys are sorted ascending: layers 2, 0 and -1 are visited as
// 2, 0, root, -1. The result holds raw pointers, so a caller that runs callbacks must wrap them in
// weak handles first.
std::vector<Controle*> Entrees::sous(Vec2 p) const {
    std::vector<Controle*> v;
    // Du calque le plus haut au plus bas ; la racine est au niveau 0.
    for (auto it = _app._calques.rbegin(); it != _app._calques.rend(); ++it)
        if (it->first >= 0) it->second->collecter_sous(p, v);
    _app._racine->collecter_sous(p, v);
    for (auto it = _app._calques.rbegin(); it != _app._calques.rend(); ++it)
        if (it->first < 0) it->second->collecter_sous(p, v);
    return v;
}

Controle* Entrees::sous_pointeur() const {
    if (!_present) return nullptr;
    const std::vector<Controle*> v = sous(_pointeur);
    return v.empty() ? nullptr : v.front();
}

// A branch that returns consumes the SDL event here; a branch that breaks hands the translated
// event to livrer.
void Entrees::traiter_sdl(const SDL_Event& s) {
    Evenement e;
    switch (s.type) {
        case SDL_MOUSEMOTION:
            // SDL can synthesise mouse events from touches. Fingers have their own branch below,
            // so without this test one touch would be delivered twice.
            if (s.motion.which == SDL_TOUCH_MOUSEID) return;
            e.type = TypeEvenement::Mouvement;
            e.position =
                _app.fenetre_vers_canevas(Vec2(static_cast<float>(s.motion.x), static_cast<float>(s.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (s.button.which == SDL_TOUCH_MOUSEID) return;
            e.type = s.type == SDL_MOUSEBUTTONDOWN ? TypeEvenement::Appui : TypeEvenement::Relache;
            e.position =
                _app.fenetre_vers_canevas(Vec2(static_cast<float>(s.button.x), static_cast<float>(s.button.y)));
            e.bouton = bouton_sdl(s.button.button);
            // SDL keeps counting successive clicks, so a third quick click is also marked double,
            // unlike a third finger tap.
            e.double_clic = s.type == SDL_MOUSEBUTTONDOWN && s.button.clicks >= 2;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Un doigt est le pointeur, bouton gauche ; coordonnées normalisées sur la fenêtre.
            e.type = s.type == SDL_FINGERDOWN ? TypeEvenement::Appui
                     : s.type == SDL_FINGERUP ? TypeEvenement::Relache
                                              : TypeEvenement::Mouvement;
            const Vec2 c = _app.taille_canevas();
            // Finger coordinates run from 0 to 1, so the canvas size is enough to place them: 0.5
            // on a canvas 1280 wide gives x = 640.
            e.position = Vec2(s.tfinger.x * c.x, s.tfinger.y * c.y);
            e.tactile = true;
            if (e.type != TypeEvenement::Mouvement) e.bouton = BoutonSouris::Gauche;
            if (e.type == TypeEvenement::Appui) _double_tape(e);
            break;
        }
        case SDL_WINDOWEVENT:
            if (s.window.event == SDL_WINDOWEVENT_LEAVE) {
                // With the pointer gone, the refresh builds an empty list and every control still
                // marked as hovered receives its Depart.
                _present = false;
                rafraichir_survol();
            }
            return;
        case SDL_KEYUP:
            // Key releases never reach the controls; they only end the swallowing started by
            // Alt+Enter.
            if (s.key.keysym.sym == SDLK_RETURN || s.key.keysym.sym == SDLK_KP_ENTER) _avaler_touche_entree = false;
            return;
        case SDL_KEYDOWN: {
            const SDL_Keycode k = s.key.keysym.sym;
            const Uint16 mod = s.key.keysym.mod;
            if (k == SDLK_AC_BACK) {
                if (s.key.repeat) return;
                e.type = TypeEvenement::Retour;
                break;
            }
            // Le plein écran passe avant tout le monde, et son Entrée n'arrive à personne.
            const bool touche_entree = k == SDLK_RETURN || k == SDLK_KP_ENTER;
            // Repeats are excluded so that holding the keys does not toggle full screen over and
            // over.
            if ((k == SDLK_F11 && !s.key.repeat) || (touche_entree && (mod & KMOD_ALT) && !s.key.repeat)) {
                _app.basculer_plein_ecran();
                if (touche_entree) _avaler_touche_entree = true;
                return;
            }
            // The flag lasts until Enter is released, so repeats stay swallowed even if Alt is let
            // go first.
            if (touche_entree && _avaler_touche_entree) return;  // répétitions de l'Entrée avalée
            e.type = TypeEvenement::Touche;
            e.touche = touche_du_systeme(k);
            e.ctrl = (mod & KMOD_CTRL) != 0;
            e.alt = (mod & KMOD_ALT) != 0;
            e.maj = (mod & KMOD_SHIFT) != 0;
            e.repetition = s.key.repeat != 0;
            break;
        }
        default: return;
    }
    livrer(e);
}

void Entrees::_double_tape(Evenement& e) {
    const long long maintenant = Application::temps_ms();
    const Vec2 d = e.position - _tape_pos;
    // Taps at 1000 and 1300 ms in the same place form a double (300 <= 400). The stored time then
    // becomes -100000, so a tap at 1500 ms is single again. The same starting value keeps the very
    // first tap from counting as a double.
    e.double_clic = maintenant - _tape_ms <= DOUBLE_TAPE_MS && std::hypot(d.x, d.y) <= DOUBLE_TAPE_DISTANCE;
    _tape_ms = e.double_clic ? -100000 : maintenant;  // un troisième appui repart de zéro
    _tape_pos = e.position;
}

// Hover is refreshed before the filter runs, so Arrivee and Depart go out even for an event the
// filter then marks as handled. The finger-up step at the end also runs whether or not the event
// was handled.
void Entrees::livrer(Evenement& e) {
    if (e.est_pointeur()) {
        _pointeur = e.position;
        _present = true;
        rafraichir_survol();  // un doigt posé entre sur ce qu'il touche avant d'appuyer
    }
    if (_app.filtre_entrees) _app.filtre_entrees(e);
    if (!e.gere()) {
        switch (e.type) {
            case TypeEvenement::Appui:
            case TypeEvenement::Relache:
            case TypeEvenement::Mouvement: _livrer_pointeur(e); break;
            case TypeEvenement::Touche: _livrer_touche(e); break;
            case TypeEvenement::Retour:
                if (_app.demande_retour)
                    _app.demande_retour();
                else
                    _app.quitter(0);
                break;
            default: break;
        }
    }
    // Un doigt levé ne survole plus rien.
    if (e.tactile && e.type == TypeEvenement::Relache) {
        _present = false;
        rafraichir_survol();
    }
}

void Entrees::_livrer_pointeur(Evenement& e) {
    const std::vector<Controle*> liste = sous(e.position);
    // Callbacks may free controls, so the loops below go through weak handles; the raw list serves
    // only for address comparison after delivery starts.
    std::vector<PoigneeFaible<Controle>> cibles(liste.begin(), liste.end());
    // Le relâché revient aussi à qui a pris l'appui, même si le pointeur est parti ailleurs.
    if (e.type == TypeEvenement::Relache) {
        Controle* c = _capture.get();
        _capture = {};
        // A capturing control that is still under the pointer is left to the normal loop,
        // otherwise it would receive the release twice.
        if (c && std::find(liste.begin(), liste.end(), c) == liste.end()) {
            c->livrer(e);
            if (e.gere()) return;
        }
    }
    Controle* preneur = nullptr;
    for (const auto& p : cibles) {
        Controle* c = p.get();
        if (!c || c->en_liberation()) continue;
        c->livrer(e);
        if (!p.get()) break;  // libéré par son propre rappel : on s'arrête là
        // The taker is the last control that received the event and survived, whether or not it
        // marked it as handled.
        preneur = c;
        if (e.gere() || c->filtre_souris() == FiltreSouris::Arreter) break;
    }
    if (e.type == TypeEvenement::Appui) {
        _capture = preneur;
        Controle* focus = nullptr;
        // Focus is searched through all the targets, including those below the control that
        // stopped the press. Pressing where nothing accepts focus clears it.
        for (const auto& p : cibles)
            if (Controle* c = p.get(); c && c->prend_focus()) {
                focus = c;
                break;
            }
        donner_focus(focus);
    }
}

void Entrees::donner_focus(Controle* c) { _focus = c; }

// Collects candidates in depth-first order, the root tree first, then the layers by ascending
// number. A hidden control, or one being freed, excludes its whole subtree.
void Entrees::_focus_suivant(bool arriere) {
    std::vector<Controle*> candidats;
    std::vector<Controle*> pile;
    const auto parcourir = [&](Controle& racine) {
        pile.assign(1, &racine);
        while (!pile.empty()) {
            Controle* c = pile.back();
            pile.pop_back();
            if (!c->visible() || c->en_liberation()) continue;
            if (c->prend_focus()) candidats.push_back(c);
            // Children are pushed last to first so that the first one is popped first, which keeps
            // tab order equal to child order.
            for (std::size_t i = c->nb_enfants(); i-- > 0;) pile.push_back(c->enfant(i));
        }
    };
    parcourir(*_app._racine);
    for (auto& [n, c] : _app._calques) parcourir(*c);
    if (candidats.empty()) return;
    auto it = std::find(candidats.begin(), candidats.end(), _focus.get());
    std::size_t i = 0;
    if (it != candidats.end()) {
        const std::size_t j = static_cast<std::size_t>(it - candidats.begin());
        // The size is added before subtracting because the index is unsigned: with 3 candidates,
        // going back from 0 gives (0 + 2) % 3 = 2.
        i = arriere ? (j + candidats.size() - 1) % candidats.size() : (j + 1) % candidats.size();
    } else if (arriere) {
        i = candidats.size() - 1;
    }
    donner_focus(candidats[i]);
}

void Entrees::_livrer_touche(Evenement& e) {
    Controle* f = _focus.get();
    // A hidden control keeps the focus but gets no keys until it is visible again.
    if (f && !f->visible_dans_arbre()) f = nullptr;
    if (f) {
        f->livrer(e);
        if (e.gere()) return;
    }
    // Tab moves the focus only after the focused control has declined it. If the focus does not
    // change, for instance with no candidate, the key goes on to touche_libre.
    if (e.touche == Touche::Tab && !e.ctrl && !e.alt) {
        const Controle* avant = _focus.get();
        _focus_suivant(e.maj);
        if (_focus.get() != avant) return;
    }
    if (_app.touche_libre) _app.touche_libre(e);
}

void Entrees::rafraichir_survol() {
    std::vector<Controle*> nouveaux;
    if (_present) {
        for (Controle* c : sous(_pointeur)) {
            nouveaux.push_back(c);
            // The stopping control is itself hovered; those beneath it are not.
            if (c->filtre_souris() == FiltreSouris::Arreter) break;
        }
    }
    _curseur = nouveaux.empty() ? Curseur::Fleche : nouveaux.front()->curseur();
    // The old list is copied because _survoles is replaced before any departure is sent.
    const std::vector<PoigneeFaible<Controle>> anciens = _survoles;
    _survoles.assign(nouveaux.begin(), nouveaux.end());
    // Les sorties d'abord, puis les entrées ; un rappel peut libérer n'importe qui.
    for (const auto& p : anciens) {
        Controle* c = p.get();
        if (!c || std::find(nouveaux.begin(), nouveaux.end(), c) != nouveaux.end()) continue;
        if (!c->survole()) continue;
        // The mark changes before delivery, so the callback already sees the control as no longer
        // hovered.
        c->marquer_survol(false);
        Evenement e;
        e.type = TypeEvenement::Depart;
        e.position = _pointeur;
        c->livrer(e);
    }
    for (const auto& p : _survoles) {
        Controle* c = p.get();
        if (!c || c->survole()) continue;
        c->marquer_survol(true);
        Evenement e;
        e.type = TypeEvenement::Arrivee;
        e.position = _pointeur;
        c->livrer(e);
    }
}
