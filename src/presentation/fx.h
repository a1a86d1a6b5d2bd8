// Fx : la couche des effets au-dessus des écrans (étincelles, poussière, confettis, badges, étoile volante).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "moteur/arbre/controle.h"
#include "moteur/dessin/couleur.h"
#include "moteur/arbre/geometrie.h"

struct ParticuleFx {
    Vec2 pos;            // coin haut gauche de son carré, pixels d'écran
    Vec2 vit;            // pixels par seconde, y vers le bas
    float vie = 0;       // âge, secondes
    float duree = 0;
    float gravite = 0;   // pixels par seconde au carré, vers le bas
    std::string type;    // etoile, nuage ou confetti
    Couleur couleur;
    int taille = 1;      // côté en pixels d'art
    float phase = 0;     // confettis : battement et rotation
};

struct BadgeFx {
    std::string nom;     // le sprite
    Vec2 pos;            // centre
    float t = 0;
    float duree = 0.8f;
    int echelle = 4;
};

struct EtoileVolante {
    Vec2 de, a;
    float t = 0;
    float duree = 0.75f;
    int echelle = 5;
    std::function<void()> fin;  // à l'arrivée, une seule fois, si son propriétaire vit encore
    std::weak_ptr<char> vie;    // le propriétaire de `fin`
};

// Ce que l'image dessine : un carré de couleur, ou un sprite agrandi et teinté.
struct TraitFx {
    Rect r;
    Couleur c;
    std::string sprite;  // vide : un rectangle plein
};

class Fx : public Controle {
public:
    static constexpr int PX = 4;

    Fx();
    ~Fx() override;

    // La couche en service (la dernière créée encore en vie), ou nullptr.
    static Fx* courant();

    // Les émetteurs : sans couche, ils ne font rien.
    static void etincelles(Vec2 pos, int nombre = 16);
    static void etincelles_autour(const Rect& r, int nombre = 18);
    static void nuage(Vec2 pos);
    static void badge(const std::string& nom, Vec2 pos, float duree = 0.8f, int echelle = 4);
    static void etoile_volante(Vec2 de, Vec2 a);
    // L'action d'arrivée appartient au contrôle qui la demande : libéré avant, elle est jetée
    // sans avoir couru (la couche des effets survit à tous les écrans).
    static void etoile_volante(Vec2 de, Vec2 a, const Controle& proprietaire, std::function<void()> fin);
    static void confettis(float largeur, int nombre = 70);

    // Une image de temps ; faux quand il n'y avait rien à faire (ni mise à jour ni dessin).
    bool avancer(double dt);
    bool vide() const { return parts.empty() && badges.empty() && volants.empty(); }
    // Ce que le dessin pose, dans l'ordre : particules, badges, étoiles volantes et leurs traînées.
    void traits(std::vector<TraitFx>& sortie) const;
    // Nombre de dessins qui ont posé quelque chose (une couche vide n'en fait aucun) ; une image
    // d'une fenêtre en compte deux : l'empreinte, puis le dessin.
    long long nb_dessins() const { return _nb_dessins; }

    std::vector<ParticuleFx> parts;
    std::vector<BadgeFx> badges;
    std::vector<EtoileVolante> volants;

    // Calé sur la grille de 4 pixels.
    static float caler(float v);

protected:
    void _chaque_image(double dt) override;
    void _dessiner(Rendu& r) override;

private:
    std::vector<TraitFx> _traits;  // réutilisé d'une image à l'autre
    long long _nb_dessins = 0;
};
