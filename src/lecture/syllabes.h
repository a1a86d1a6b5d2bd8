// Syl : l'aide à la lecture, syllabes en couleurs alternées et lettres muettes grisées.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>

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

    // Le « ~ » de la liaison : il joint deux mots (les~oi/seaux) et se lit comme une espace.
    static constexpr char LIAISON = '~';

    // Le texte sans « / », « ( » ni « ) », chaque « ~ » devenu une espace.
    static std::string plain(std::string_view s);
    static bool est_marque(std::string_view mot);
    // Le premier jeton (coupé aux blancs) où un « ~ » ne joint pas deux mots : au bord du jeton,
    // doublé, ou contre une ponctuation ; vide quand toutes les liaisons sont bien placées.
    static std::string liaison_mal_placee(std::string_view texte);
    // Le problème à signaler pour ce texte (sans sa source), vide s'il n'y en a pas.
    static std::string verifier_liaisons(std::string_view texte);
    // Le corps d'un mot, sans sa ponctuation de tête et de queue : son début et sa longueur.
    static std::pair<std::size_t, std::size_t> corps(std::u32string_view jeton);
    static TexteStyle bb(std::string_view s);
    static void choisir_palette(int p);
    static int palette();
};
