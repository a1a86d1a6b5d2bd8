// Ce que les essais de la page demandent à la voix (navigateur seulement) : dire un texte, savoir si
// le bus Voix joue. Sans voix dans le jeu, l'essai en pose une dans un calque à part.
#include <emscripten.h>

#include <memory>

#include "moteur/audio/mixeur.h"
#include "moteur/systeme/application.h"
#include "voix/voix.h"

namespace {
constexpr int CALQUE_ESSAI = 900;  // au-dessus de tout, rien n'y est dessiné
}

extern "C" {

// Dit un texte balisé ; rend le numéro de l'énoncé, 0 quand rien ne se dit (voix absente).
EMSCRIPTEN_KEEPALIVE int tirlivane_dire(const char* texte) {
    Application* app = Application::courante();
    if (!texte || !app) return 0;
    if (!Voix::courante()) app->calque(CALQUE_ESSAI).ajouter(std::make_unique<Voix>());
    return Voix::dire(texte);
}

// 1 pendant que la voix parle, 2 si un lecteur du bus Voix joue aussi ; -1 si elle est absente,
// -2 si la page a été construite sans elle.
EMSCRIPTEN_KEEPALIVE int tirlivane_voix_joue() {
#if !TIRLIVANE_VOIX
    return -2;
#endif
    if (!Voix::disponible()) return -1;
    if (!Voix::parle()) return 0;
    return Mixeur::principal().bus_en_lecture("Voix") ? 2 : 1;
}
}
