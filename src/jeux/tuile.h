// Tuile : la pièce que l'enfant presse dans chaque énigme (texte en syllabes ou figure, cinq états).
#pragma once
#include <string>

#include "moteur/arbre/animation.h"
#include "moteur/arbre/panneau.h"
#include "moteur/arbre/signal.h"

class Etiquette;
class Forme;

// Un panneau encadré qui tient exactement un contenu : une étiquette, ou une figure quand son
// texte est un jeton de forme. La tuile ne sait rien des bonnes réponses : les énigmes posent son
// état et disent si elle se presse ; elle, elle montre, réagit au pointeur et joue ses animations.
class Tuile : public Panneau {
public:
    static constexpr Couleur FOND = Couleur::rgb(0xfffdf7);
    static constexpr Couleur BORD = Couleur::rgb(0x8a7350);
    static constexpr Couleur SURVOL = Couleur::rgb(0xfff3d1);
    static constexpr Couleur CHOISI = Couleur::rgb(0xffe08a);
    static constexpr Couleur CHOISI_BORD = Couleur::rgb(0xb07800);
    static constexpr Couleur OK = Couleur::rgb(0xc9efc6);
    static constexpr Couleur OK_BORD = Couleur::rgb(0x2e7d46);
    static constexpr Couleur FAUX = Couleur::rgb(0xfbd0c4);
    static constexpr Couleur FAUX_BORD = Couleur::rgb(0xc0392b);
    static constexpr Couleur CACHEE = Couleur::rgb(0xe9d3a0);
    static constexpr Couleur INACTIF = Couleur::rgb(0xefe8d8);
    static constexpr Couleur INACTIF_BORD = Couleur::rgb(0xc9bea4);
    static constexpr Couleur ENCRE = Couleur::rgb(0x2b2a33);
    static constexpr Couleur POINT_INTERROGATION = Couleur::rgb(0x9c7a3c);
    static constexpr Couleur POINTS = Couleur::rgb(0xc9a86a);
    // Deux appuis marqués « double clic » à moins de ce délai n'en font qu'un.
    static constexpr long long DOUBLE_CLIC_MS = 350;

    explicit Tuile(const std::string& t = "", int taille = 40, Vec2 taille_min = Vec2(90, 80));

    // Chaque appui accepté.
    Signal<Tuile*> clic;

    std::string texte;           // le texte balisé montré
    std::string valeur;          // sa forme simple rognée : ce que comparent les énigmes
    std::string etat = "normal";  // normal, choisi, ok, faux, inactif
    bool cliquable = true;
    bool survol = false;
    bool face_cachee = false;
    Etiquette* label = nullptr;
    Forme* forme = nullptr;

    // "ok" et "inactif" rendent la tuile muette ; les autres états laissent `cliquable`.
    void set_etat(const std::string& e);
    // `cliquable` changé et l'allure refaite (le curseur suit).
    void definir_cliquable(bool oui);
    // Posée face cachée ou montrée d'un coup, sans retournement (le mémoire pose ses cartes ainsi).
    void definir_face_cachee(bool cachee);
    void changer_texte(const std::string& t);
    // Remet dans l'étiquette le texte rendu en syllabes, centré.
    void rafraichir_texte();
    void retourner(bool cachee);
    void secouer();
    void rebondir();
    void apparaitre(double delai);
    // Son centre, dans le canevas (les effets s'y placent).
    Vec2 centre_ecran() const;
    int taille_police() const { return _taille; }

protected:
    void _sur_evenement(Evenement& e) override;
    void _dessiner(Rendu& r) override;

private:
    // Refait le contenu (face cachée : « ? »), puis l'allure (couleurs, cadre, opacité, curseur).
    void _construire();
    void _maj();
    void _vers_echelle(float cible, double duree);
    Tache _apparition(double delai);

    int _taille;
    PoigneeAnimation _tw_survol;
    long long _dernier_clic = -10000;
    std::string _forme_montree;  // le jeton que montre la figure
    // Le côté de la figure, tiré de la taille minimale donnée à la création : une carte de mémoire
    // agrandie à la plus grande face du jeu ne fait pas grandir sa figure (ni elle-même à nouveau).
    float _cote_forme = 0;
    bool _apparition_en_cours = false;
};
