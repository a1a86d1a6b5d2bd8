// UI : la trousse des écrans (couleurs nommées, police grasse, boîtes, boutons, textes, fiche, bulle).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "moteur/dessin/couleur.h"
#include "moteur/dessin/style_cadre.h"

class Bouton;
class Etiquette;
class Panneau;

class UI {
public:
    static constexpr Couleur ENCRE = Couleur::rgb(0x2b2a33);
    static constexpr Couleur PAPIER = Couleur::rgb(0xfbf3e0);
    static constexpr Couleur CARTE = Couleur::rgb(0xfffdf7);
    static constexpr Couleur BORD = Couleur::rgb(0xe3d3ad);
    static constexpr Couleur ACCENT = Couleur::rgb(0x2a9d8f);
    static constexpr Couleur ACCENT_FONCE = Couleur::rgb(0x1f776c);
    static constexpr Couleur OR = Couleur::rgb(0xf4a261);
    static constexpr Couleur VERT = Couleur::rgb(0x3da35d);
    static constexpr Couleur DOUX = Couleur::rgb(0x8a7f66);
    static constexpr Couleur TITRE_FICHE = Couleur::rgb(0xc8692a);

    // Les polices du jeu, sous la racine des ressources : Andika, faite pour les lecteurs débutants,
    // et DejaVu Sans pour les quelques caractères qui lui manquent (▶, ◀).
    static constexpr const char* POLICE_REGULIERE = "fonts/Andika-Regular.ttf";
    static constexpr const char* POLICE_GRASSE = "fonts/Andika-Bold.ttf";
    static constexpr const char* POLICE_SECOURS_REGULIERE = "fonts/DejaVuSans.ttf";
    static constexpr const char* POLICE_SECOURS_GRASSE = "fonts/DejaVuSans-Bold.ttf";
    static constexpr const char* TITRE_FENETRE = "Tirlivane";

    // Donne au moteur ce qui vient du jeu : ENCRE devient l'encre des étiquettes, DOUX la couleur
    // des traits, les polices ci-dessus ses faces, et le titre celui de la fenêtre. Au démarrage du
    // jeu et des outils, avant de construire un écran.
    static void regler_moteur();

    // La face grasse (Andika Bold), chargée au premier appel ; la face ordinaire est Andika Regular.
    static const std::string& police_grasse();
    static const std::string& police_reguliere();

    // Cadre de boîte : relief 1, bord assombri de 0,35, marges `marge` sur les côtés et 0,75 × marge en haut.
    static StyleCadre boite(const Couleur& fond, const Couleur& bord, float marge = 24);
    // Bouton poussoir : légende en texte brut et grasse, contour, quatre cadres d'état, « clic » à l'appui.
    static std::unique_ptr<Bouton> bouton(const std::string& t, int taille = 34, const Couleur& couleur = ACCENT);
    // Étiquette du texte balisé `t` (syllabes), hauteur selon le contenu, toute la largeur offerte.
    static std::unique_ptr<Etiquette> texte(const std::string& t, int taille = 36, bool centre = false,
                                            const Couleur& couleur = ENCRE);
    // Remonte le texte d'une étiquette centrée dans une rangée, au niveau des légendes de boutons voisins.
    static Etiquette* remonter(Etiquette* r, int taille);
    // Un texte tout en gras, à l'encre.
    static std::unique_ptr<Etiquette> titre(const std::string& t, int taille = 44, bool centre = true);
    // La fiche de règle : « LA RÈGLE », le titre, l'explication, puis un trait et les exemples.
    static std::unique_ptr<Panneau> fiche(const std::string& t, const std::string& explication,
                                          const std::vector<std::string>& exemples);
    // Un panneau vide à l'allure de bulle de parole (ses couleurs sont celles de sa pointe).
    static std::unique_ptr<Panneau> bulle();

    // Épaisseur du contour d'une légende de bouton : max(4, taille / 6).
    static int contour_bouton(int taille);
};
