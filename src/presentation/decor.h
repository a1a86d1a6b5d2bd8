// Decor : le fond de chaque écran, une scène en pixel art agrandie quatre fois, et ses particules animées.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "moteur/dessin/couleur.h"
#include "moteur/arbre/controle.h"
#include "moteur/dessin/image_rgba.h"
#include "moteur/dessin/texture.h"
#include "moteur/dessin/texture_sortie.h"

// Une particule du fond : sa sorte et ce dont elle a besoin (pixels d'art).
struct ParticuleDecor {
    std::string k;     // poussiere, nuage, papillon, luciole, feuille, flamme, vagues, astre, neige,
                       // fantome, chauve_souris
    float x = 0, y = 0;
    float v = 0;       // facteur de vitesse
    float ph = 0;      // phase, dans [0, 2π)
    int w = 0;         // largeur d'un nuage
    Couleur c = {};    // couleur d'un papillon
};

// Ce que le dessin d'une particule demande : un bloc (pixels d'écran) ou un disque lissé (centre, rayon).
struct TraitDecor {
    bool disque = false;
    float x = 0, y = 0, l = 0, h = 0;  // disque : centre (x, y) et rayon l
    Couleur c;
};

class Decor : public Controle {
public:
    static constexpr std::array<std::string_view, 7> TYPES = {"bibliotheque", "jardin", "foret", "tour",
                                                              "mer",          "nuit",   ""};
    static constexpr int PX = 4;
    static constexpr unsigned GRAINE = 12345;

    // La couleur de fond d'une scène, le thème l'emportant.
    static Couleur couleur_fond(const std::string& type, const std::string& theme);
    // Peint la scène à W × H pixels d'art et en tire ses particules : toujours la même pour les mêmes
    // arguments (générateur regrainé à chaque fois).
    static void peindre(const std::string& type, const std::string& theme, bool leger, int W, int H,
                        ImageRGBA& image, std::vector<ParticuleDecor>& parts);
    // Les traits d'une particule au temps t (secondes), pour une image de W × H pixels d'art.
    static void traits(const ParticuleDecor& p, double t, int W, int H, bool leger, std::vector<TraitDecor>& sortie);

    Decor();

    std::string theme_visuel;  // "", "halloween" ou "noel" : remplace la scène
    std::string type;          // la scène demandée, une de TYPES
    bool leger = false;        // moitié basse éclaircie

    // Rien si la scène et le drapeau sont déjà ceux de l'image ; sinon les prend et reconstruit.
    void definir(const std::string& t, bool allege = false);
    // Repeint l'image à la taille du contrôle (rien sous 8 pixels de large : l'ancienne reste).
    void _construire();

    // Les particules seules, par-dessus l'image (le dessin du contrôle fait l'image puis elles).
    void dessiner_particules(Rendu& r);

    // Lecture de l'état (tests, aperçus).
    int largeur_art() const { return _lw; }
    int hauteur_art() const { return _lh; }
    double horloge() const { return _t; }
    const std::vector<ParticuleDecor>& particules() const { return _parts; }
    const std::shared_ptr<Texture>& texture() const { return _tex; }
    long long nb_constructions() const { return _nb_constructions; }
    const TextureSortie& agrandie() const { return _agrandie; }

protected:
    void _chaque_image(double dt) override;
    void _dessiner(Rendu& r) override;
    void _redimensionne() override { _construire(); }

private:
    std::shared_ptr<Texture> _tex;
    TextureSortie _agrandie;  // l'image agrandie à la taille de la sortie, refaite quand elle ou la sortie changent
    int _lw = 320, _lh = 180;
    double _t = 0;  // ne fait que croître, d'un écran et d'une reconstruction à l'autre
    std::vector<ParticuleDecor> _parts;
    std::vector<TraitDecor> _traits;  // réutilisé d'une image à l'autre
    long long _nb_constructions = 0;
};
