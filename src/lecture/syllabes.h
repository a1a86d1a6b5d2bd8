// Syl : l'aide à la lecture, syllabes en couleurs alternées et lettres muettes grisées.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "moteur/dessin/couleur.h"
#include "moteur/dessin/texte_style.h"

class Syl {
public:
    static bool actif;          // coloriage en marche
    static const Couleur c1;    // syllabes impaires (la 1re, la 3e…)
    static Couleur c2;          // syllabes paires : rouge (palette 0) ou orange (palette 1)
    static bool muettes_auto;   // grisage automatique des finales muettes

    static const Couleur MUET;
    static const Couleur TEXTE;
    static const Couleur TROU;
    static const Couleur ROUGE;   // c2 de la palette 0
    static const Couleur ORANGE;  // c2 de la palette 1
    static const std::array<std::string_view, 49> EXCEPTIONS;

    // Le texte sans « / », « ( » ni « ) ».
    static std::string plain(std::string_view s);
    static bool est_marque(std::string_view mot);
    static TexteStyle bb(std::string_view s);
    static void choisir_palette(int p);
    static int palette();
};
