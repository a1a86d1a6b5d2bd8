// Courbe : l'allure d'une animation ; chaque forme est écrite une fois « en entrée », le reste en découle.
#pragma once
#include <cstdint>

enum class FormeCourbe : std::uint8_t { Lineaire, Quad, Cubique, Sinus, Retour };
enum class SensCourbe : std::uint8_t { Entree, Sortie, EntreeSortie };

struct Courbe {
    FormeCourbe forme = FormeCourbe::Lineaire;
    SensCourbe sens = SensCourbe::Sortie;

    // t dans [0, 1] → avancement (0 au début, 1 à la fin ; « Retour » dépasse en chemin).
    double appliquer(double t) const;

    bool operator==(const Courbe&) const = default;
};

inline constexpr Courbe LINEAIRE{FormeCourbe::Lineaire, SensCourbe::Entree};
// Dépasse un peu la cible puis s'y pose.
inline constexpr Courbe RETOUR_SORTIE{FormeCourbe::Retour, SensCourbe::Sortie};
inline constexpr Courbe RETOUR_ENTREE_SORTIE{FormeCourbe::Retour, SensCourbe::EntreeSortie};
inline constexpr Courbe QUAD_SORTIE{FormeCourbe::Quad, SensCourbe::Sortie};
inline constexpr Courbe SINUS_ENTREE_SORTIE{FormeCourbe::Sinus, SensCourbe::EntreeSortie};
