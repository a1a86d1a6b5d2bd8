// Forme : la grammaire des jetons de forme (triangle-rouge-grand) que les tuiles dessinent.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "moteur/couleur.h"

class Forme {
public:
    struct MotCouleur {
        std::string_view mot;
        Couleur couleur;
    };
    struct MotDirection {
        std::string_view mot;
        float angle;  // radians ; positif : sens des aiguilles (y vers le bas)
    };

    static const std::array<std::string_view, 8> FORMES;
    static const std::array<MotCouleur, 10> COULEURS;
    static const std::array<MotDirection, 4> DIRS;
    static const std::array<std::string_view, 2> TAILLES;
    // Formes, couleurs, directions puis tailles : les 24 mots des rapprochements.
    static const std::array<std::string_view, 24> VOCABULAIRE;

    static bool est_mot_forme(std::string_view mot);
    static bool est_mot(std::string_view mot);
    // La couleur d'un mot de couleur, nullptr pour un autre mot.
    static const Couleur* couleur_de(std::string_view mot);
    static const float* angle_de(std::string_view mot);

    static bool est_forme(std::string_view texte);
    // Ressemble à un jeton de forme avec une faute de frappe.
    static bool presque_forme(std::string_view texte);
    // Distance d'édition en points de code (insertion, suppression, substitution).
    static int _distance(std::string_view a, std::string_view b);
    // Le premier mot hors vocabulaire, ou "" quand tous en sont.
    static std::string verifier(std::string_view texte);
};
