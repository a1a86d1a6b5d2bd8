// Faits de plateforme communs à toutes ; ceux de l'appareil sont dans appareil.cpp (et ses frères).
#include "moteur/systeme/plateforme.h"

namespace {
bool g_harnais = false;
}

bool Plateforme::construction_debug() {
#ifdef TIRLIVANE_DEBUG
    return true;
#else
    return false;
#endif
}

bool Plateforme::harnais_actif() { return g_harnais; }

void Plateforme::definir_harnais(bool actif) { g_harnais = actif; }
