// Boucle du navigateur : une image par image d'animation de la page, sans jamais bloquer.
#include <emscripten.h>

#include "moteur/systeme/boucle.h"

namespace {
std::function<bool()> g_image;

void une_image() {
    if (g_image && g_image()) return;
    // Fin du jeu (le retour sur l'écran titre) : la page quitte le jeu comme le retour du navigateur.
    emscripten_cancel_main_loop();
    g_image = nullptr;
    EM_ASM({
        if (Module.tirlivaneFin) Module.tirlivaneFin();
    });
}
}  // namespace

void Boucle::tourner(const std::function<bool()>& image) {
    g_image = image;
    // 0 image par seconde : celles du navigateur (requestAnimationFrame). Vrai : la pile d'ici reste
    // en vie, la fenêtre et le rendu de l'appelant aussi.
    emscripten_set_main_loop(une_image, 0, true);
}

bool Boucle::rythmee_par_le_systeme() { return true; }
