// Evenement : une entrée de l'utilisateur, déjà traduite en coordonnées du canevas.
#pragma once
#include <cstdint>

#include "moteur/arbre/geometrie.h"

enum class TypeEvenement : std::uint8_t {
    Arrivee,    // le pointeur arrive sur le contrôle
    Depart,     // le pointeur le quitte
    Appui,      // un bouton du pointeur (ou un doigt) s'enfonce
    Relache,    // il se relève
    Mouvement,  // le pointeur bouge
    Touche,     // une touche du clavier s'enfonce
    Retour,     // la demande de retour du système (bouton retour des téléphones)
};

// Les touches du clavier, traduites une fois des codes du système : ni les contrôles ni le jeu ne
// voient ces codes. Les deux Entrée (principale et pavé numérique) sont une seule touche ; une
// touche sans nom ici arrive comme Autre.
enum class Touche : std::uint8_t {
    Autre,
    Echap,
    Entree,
    Espace,
    Tab,
    F11,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};

// Boutons du pointeur (un doigt compte pour le bouton gauche).
enum class BoutonSouris : std::uint8_t { Aucun = 0, Gauche = 1, Milieu = 2, Droit = 3 };

struct Evenement {
    TypeEvenement type = TypeEvenement::Mouvement;
    Vec2 position;         // dans le canevas
    Vec2 position_locale;  // dans le repère du contrôle qui le reçoit (rempli à la livraison)
    BoutonSouris bouton = BoutonSouris::Aucun;
    bool double_clic = false;
    bool tactile = false;     // vient d'un doigt
    Touche touche = Touche::Autre;
    bool ctrl = false, alt = false, maj = false;
    bool repetition = false;  // répétition automatique d'une touche tenue

    bool gere() const { return _gere; }
    // Plus personne après celui qui le marque ne le voit.
    void marquer_gere() { _gere = true; }

    bool est_pointeur() const {
        return type == TypeEvenement::Appui || type == TypeEvenement::Relache || type == TypeEvenement::Mouvement;
    }

private:
    bool _gere = false;
};
