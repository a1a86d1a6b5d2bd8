// La page du navigateur : ce que son JavaScript demande au jeu (le retour, la recherche des contrôles).
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "moteur/arbre/recherche.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/application.h"

namespace {
// Le texte que montre un contrôle : celui de ses étiquettes visibles, bout à bout.
std::string texte_montre(Controle& c) {
    std::string t;
    parcourir_arbre(c, [&](Controle& d) {
        if (auto* e = dynamic_cast<Etiquette*>(&d); e && e->visible_dans_arbre())
            for (const Segment& s : e->texte()) t += s.texte;
        return true;
    });
    return t;
}

std::string g_texte;  // le texte du dernier contrôle trouvé
}  // namespace

extern "C" {

// Le bouton retour du navigateur (ou le geste retour d'Android) : la demande de retour du système.
EMSCRIPTEN_KEEPALIVE void tirlivane_retour() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_AC_BACK;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&e);
    }
}

// Le contrôle visible de ce nom (et qui montre ce texte, s'il n'est pas vide) de ce rang, dans
// l'ordre où le harnais les trouve : son rectangle en pixels de la sortie dans `rect` (x, y, l, h),
// et son texte pour tirlivane_texte_trouve ; 0 sans lui.
EMSCRIPTEN_KEEPALIVE int tirlivane_trouver(const char* nom, const char* texte, int rang, float* rect) {
    Application* app = Application::courante();
    if (!app || !nom) return 0;
    const std::string_view voulu = texte ? texte : "";
    Controle* trouve = nullptr;
    for (Controle* arbre : app->arbres()) {
        parcourir_arbre(*arbre, [&](Controle& c) {
            if (c.nom() == nom && c.dans_arbre() && c.visible_dans_arbre() && c.taille().x > 0 && c.taille().y > 0 &&
                (voulu.empty() || texte_montre(c) == voulu) && rang-- == 0)
                trouve = &c;
            return !trouve;
        });
        if (trouve) break;
    }
    if (!trouve) return 0;
    const Transformation t = trouve->transformation_globale();
    const Vec2 a = t.appliquer(Vec2()) * app->echelle_pixels();
    const Vec2 b = t.appliquer(trouve->taille()) * app->echelle_pixels();
    rect[0] = std::min(a.x, b.x);
    rect[1] = std::min(a.y, b.y);
    rect[2] = std::abs(b.x - a.x);
    rect[3] = std::abs(b.y - a.y);
    g_texte = texte_montre(*trouve);
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char* tirlivane_texte_trouve() { return g_texte.c_str(); }
}
