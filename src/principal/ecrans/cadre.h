// Cadre : la mise en page commune des écrans (marges sûres, en-tête, colonnes, lignes, cartes,
// message bref), sur l'écran en cours.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "moteur/dessin/couleur.h"

class Boite;
class Controle;
class Marges;
class Panneau;
struct Contexte;

class Cadre {
public:
    // Le fond de la bibliothèque finit par une étagère sombre (ses livres et sa planche, 26 pixels
    // d'art de haut) où un texte ne se lit pas : les écrans posés dessus gardent au moins cette
    // marge en bas.
    static constexpr float AU_DESSUS_DE_L_ETAGERE = 26 * 4 + 8;

    explicit Cadre(const Contexte& c) : _c(c) {}

    // (gauche, droite) de la zone sûre du téléphone, en pixels logiques ; 0 ailleurs.
    std::pair<float, float> retrait_securite() const;
    Marges* marges(Controle* c, float g = 40, float h = 30, float d = 40, float b = 30) const;
    // La couleur du monde en cours dans un niveau, sinon la couleur douce.
    Couleur couleur() const;
    // L'en-tête (retour, titre, étoiles de progression) ; rend la boîte sous laquelle l'écran s'ajoute.
    Boite* barre(const std::string& titre, const std::string& bouton, std::function<void()> action, int nb_points = 0,
                 int faits = 0) const;
    Boite* colonne_centree(float sep = 26) const;
    // La colonne centrée, dans un ajusteur (trop haute pour l'écran, elle est réduite pour tenir),
    // sa marge du bas au choix.
    Boite* colonne_ajustee(float sep = 26, float bas = 30) const;
    // Le contenu (la boîte de `barre` ou d'une colonne) s'arrête à `bas` du bas de l'écran.
    static void relever_bas(Boite* contenu, float bas);
    static Controle* centrer(Controle* c);
    static Boite* ligne(Controle* parent, float sep = 20);
    static std::unique_ptr<Panneau> carte(const Couleur& couleur, float largeur);
    // L'action part au relâché sur la carte ; un appui tenu (Bouton::DUREE_APPUI_LONG) dit `dit`
    // (texte balisé) sans rien lancer, pour l'enfant qui ne lit pas encore.
    static void cliquable(Controle* c, std::function<void()> action, std::string dit = "");
    void message_bref(const std::string& texte) const;

private:
    const Contexte& _c;
};
