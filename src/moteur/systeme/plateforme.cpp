// Faits de plateforme pour le bureau ; Android et iOS auront leurs réponses ici.
#include "moteur/systeme/plateforme.h"

namespace {
bool g_harnais = false;
}

bool Plateforme::a_fonction(std::string_view nom) {
#if defined(__ANDROID__)
    return nom == "android";
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return nom == "ios";
#else
    (void)nom;
    return false;
#endif
}

bool Plateforme::construction_debug() {
#ifdef TIRLIVANE_DEBUG
    return true;
#else
    return false;
#endif
}

MargesSures Plateforme::zone_sure() { return {}; }

void Plateforme::vibrer(int) {}

bool Plateforme::harnais_actif() { return g_harnais; }

void Plateforme::definir_harnais(bool actif) { g_harnais = actif; }
