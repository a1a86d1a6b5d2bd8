// Courbes d'animation : formes en entrée, sortie et entrée-sortie dérivées.
#include "moteur/arbre/courbe.h"

#include <algorithm>
#include <cmath>

namespace {
// Dépassement classique des courbes « back » (environ 10 %).
constexpr double DEPASSEMENT = 1.70158;

double entree(FormeCourbe f, double t) {
    switch (f) {
        case FormeCourbe::Lineaire: return t;
        case FormeCourbe::Quad: return t * t;
        case FormeCourbe::Cubique: return t * t * t;
        case FormeCourbe::Sinus: return 1 - std::cos(t * 3.14159265358979323846 / 2);
        case FormeCourbe::Retour: return t * t * ((DEPASSEMENT + 1) * t - DEPASSEMENT);
    }
    return t;
}
}  // namespace

double Courbe::appliquer(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    if (t == 0) return 0;
    if (t == 1) return 1;  // la fin tombe juste, quelle que soit la forme
    switch (sens) {
        case SensCourbe::Entree: return entree(forme, t);
        case SensCourbe::Sortie: return 1 - entree(forme, 1 - t);
        case SensCourbe::EntreeSortie: return t < 0.5 ? entree(forme, 2 * t) / 2 : 1 - entree(forme, 2 - 2 * t) / 2;
    }
    return t;
}
