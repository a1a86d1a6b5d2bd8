// Disposition du texte stylé : lignes de morceaux placés, retour à la ligne aux espaces, centrage.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "moteur/dessin/couleur.h"
#include "moteur/dessin/polices.h"
#include "moteur/dessin/texte_style.h"

// Un morceau d'un seul segment sur une ligne, prêt à dessiner.
struct MorceauTexte {
    std::size_t segment = 0;  // indice du segment d'origine
    std::string texte;
    std::string face;
    int taille = 0;
    Couleur couleur;
    bool souligne = false;
    bool arc = false;
    float x = 0;           // bord gauche, centrage compris
    float y = 0;           // haut de la boîte du texte (ligne de base − ascendante)
    float largeur = 0;     // mesurée
    float ligne_base = 0;  // ordonnée de la ligne de base
};

struct LigneTexte {
    float y = 0;  // haut de la ligne
    float hauteur = 0;
    float largeur = 0;  // sans les espaces de fin
    std::vector<MorceauTexte> morceaux;
};

struct TexteDispose {
    std::vector<LigneTexte> lignes;
    float largeur = 0;  // la ligne la plus large
    float hauteur = 0;  // somme des hauteurs de lignes
};

struct ParametresTexte {
    // Les faces données par le jeu, à moins d'en demander d'autres.
    std::string face = Polices::faces().reguliere;
    std::string face_grasse = Polices::faces().grasse;  // pour les segments gras
    int taille = 36;             // taille des segments sans taille propre
    float largeur = 0;           // largeur offerte : retour à la ligne et centrage (0 : illimitée)
    bool retour_auto = false;    // retour à la ligne aux espaces
    bool centre = false;         // chaque ligne centrée dans la largeur (ou dans la plus large)
};

// Coupe aux espaces ordinaires (U+0020 ; les espaces soulignés, comme les trous, ne coupent pas) et
// aux « \n », jamais aux insécables (U+00A0, U+202F) qui collent « », ?, !, : et ; à leur mot ; un
// mot n'est coupé que lorsqu'il est seul plus large qu'une ligne. Les espaces de bout de ligne coupée
// disparaissent. Aucun balisage : chaque caractère est montré tel quel.
// Les espaces d'un segment insécable (une liaison) ne coupent pas non plus.
TexteDispose disposer_texte(const TexteStyle& texte, const ParametresTexte& p);

// Épaisseur et décalage du soulignement sous la ligne de base, pour une taille.
float epaisseur_soulignement(int taille);
float decalage_soulignement(int taille);
