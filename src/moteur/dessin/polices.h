// Polices : les fontes SDL_ttf par fichier et taille, la mesure du texte, les textes tramés en cache.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "moteur/dessin/couleur.h"
#include "moteur/dessin/texture.h"

typedef struct _TTF_Font TTF_Font;

// Hauteurs d'une fonte à une taille, en pixels logiques.
struct MetriquesPolice {
    int ascendante = 0;  // de la ligne de base au haut
    int descendante = 0; // de la ligne de base au bas (positive)
    int hauteur = 0;     // ascendante + descendante
    int interligne = 0;  // d'une ligne de base à la suivante
};

// Un texte tramé : la texture et sa taille logique (pixels de la texture divisés par l'échelle).
struct TexteTrame {
    std::shared_ptr<Texture> texture;  // nulle pour un texte vide ou sans fonte
    float largeur = 0;
    float hauteur = 0;
    float contour = 0;  // épaisseur du contour en pixels logiques : le texte commence à (contour, contour)
};

// Les faces que le jeu donne au démarrage, en fichiers relatifs à la racine des ressources (ou
// absolus) : l'ordinaire et la grasse des étiquettes et des boutons qui n'en demandent pas d'autre,
// et les faces de secours, pour les caractères qu'une face n'a pas : chacun est mesuré et tramé de
// la face de secours de même graisse, à la même taille, sur la même ligne de base, dans la même
// couleur et le même contour. Sans secours, chaque caractère reste à sa face.
struct FacesTexte {
    std::string reguliere, grasse;
    std::string secours_reguliere, secours_grasse;
};

class Polices {
public:
    // Avant de construire la première étiquette ou le premier bouton.
    static void definir_faces(FacesTexte f);
    static const FacesTexte& faces();

    // La fonte d'un fichier (relatif aux ressources ou absolu) à une taille en pixels, avec un contour
    // éventuel ; chargée au premier appel. Cherchée dans le dossier des ressources, puis dans celui du
    // jeu, puis parmi les polices du système (RecherchePolices) ; un fichier abîmé passe son tour.
    // nullptr (et un avertissement, une seule fois) si rien ne convient.
    static TTF_Font* fonte(const std::string& face, int taille, int contour = 0);
    // Vrai quand la face se trouve ; sinon faux, et `essais` dit ce qui a été essayé.
    static bool disponible(const std::string& face, std::string* essais = nullptr);

    // Largeur d'un texte sur une ligne, en pixels logiques ; 0 sans fonte.
    static int largeur(const std::string& face, int taille, std::string_view texte);
    static MetriquesPolice metriques(const std::string& face, int taille);

    // Le texte tramé à l'échelle réelle des pixels (taille × echelle), gardé en cache : la clé est
    // le texte, la face, la taille, la couleur, le contour et sa couleur, l'échelle. La texture
    // suit d'elle-même le rendu qui la dessine.
    static TexteTrame trame(const std::string& face, int taille, std::string_view texte, const Couleur& couleur,
                            int contour = 0, const Couleur& couleur_contour = Couleur(), float echelle = 1.0f);

    // Nombre de textes tramés depuis le départ : une image stable n'en trame aucun.
    static std::uint64_t nb_tramages();
    // Au-delà, les textes les moins servis quittent le cache.
    static constexpr std::size_t TRAMES_MAX = 3000;
    static constexpr long long PIXELS_TRAMES_MAX = 4ll << 20;  // 16 Mo d'images (autant au rendu)
    // Pixels des textes gardés.
    static long long pixels_trames();
    // Oublie les textes que personne n'a demandés depuis TOURS_SANS_USAGE appels (le rendu l'appelle
    // toutes les 60 images qu'il dessine : une dizaine de secondes) ; une étiquette montrée garde sa texture, seul
    // le cache s'en défait.
    static void oublier_les_anciennes();
    static constexpr std::uint64_t TOURS_SANS_USAGE = 10;
    // Fontes ouvertes (une par face, taille et contour demandés).
    static std::size_t nb_fontes();
    // Nombre de textes gardés en cache.
    static std::size_t nb_trames();
    // Oublie les textes tramés (les fontes restent ouvertes) : un banc y mesure le premier dessin.
    static void vider_trames();
    // Ferme toutes les fontes et les textures.
    static void fermer();
};
