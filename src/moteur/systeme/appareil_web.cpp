// Les faits de l'appareil dans un navigateur : la zone sûre de la page, la vibration du téléphone.
#include <emscripten.h>

#include "moteur/systeme/plateforme.h"

// La marge sûre d'un côté (0 gauche, 1 droite) en pixels de la sortie, lue par la page dans
// env(safe-area-inset-*).
EM_JS(int, marge_sure_page, (int cote), { return Module.tirlivaneMargeSure ? Module.tirlivaneMargeSure(cote) : 0; });

bool Plateforme::a_fonction(std::string_view) { return false; }

// Le haut et le bas restent inutilisés, comme sur les téléphones.
MargesSures Plateforme::zone_sure() { return {marge_sure_page(0), 0, marge_sure_page(1), 0}; }

void Plateforme::vibrer(int millisecondes) {
    EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, millisecondes);
}
