// Forme : les jetons de forme (triangle-rouge-grand), leur grammaire et la figure qui les dessine.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "moteur/arbre/controle.h"
#include "moteur/dessin/couleur.h"
#include "moteur/arbre/geometrie.h"

class Forme : public Controle {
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

    // --- La figure (un contrôle) : une forme pleine, d'une couleur, centrée dans son rectangle
    std::string type = "rond";
    Couleur couleur = Couleur::rgb(0x2b2a33);
    float echelle = 0.8f;  // rayon en part de la moitié du plus petit côté
    float angle = 0.0f;    // radians, sens des aiguilles à l'écran

    explicit Forme(std::string_view code = "rond");
    // Applique un jeton : échelle et angle repartent de 0,8 et 0 ; forme et couleur restent sans mot
    // pour elles ; un mot hors vocabulaire est passé.
    void definir(std::string_view code);

    // Les points d'une forme polygonale, centre en (0, 0), rayon 1, y vers le bas ; vide pour rond et lune.
    static std::vector<Vec2> points_unite(std::string_view type);
    // Le centre et le rayon dans un rectangle de cette taille.
    Vec2 centre() const { return taille() / 2; }
    float rayon() const { return std::min(taille().x, taille().y) / 2 * echelle; }
    // Les sommets du polygone dans le repère du contrôle (tournés, agrandis, placés) ; vide pour rond et lune.
    std::vector<Vec2> points() const;

protected:
    void _dessiner(Rendu& r) override;
};
