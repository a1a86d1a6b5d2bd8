// Texture : une image RGBA prête à dessiner ; envoyée au rendu qui la dessine, au premier dessin.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "moteur/dessin/image_rgba.h"

struct SDL_Texture;
class Rendu;

// Proche : le pixel art reste net ; Lineaire : le texte et les images lissées.
enum class Filtrage : std::uint8_t { Proche, Lineaire };

// Une texture garde son image : elle se fabrique sans rendu (les caches se remplissent avant la
// fenêtre) et se renvoie d'elle-même à un nouveau rendu (chaque harnais a le sien).
class Texture {
public:
    explicit Texture(ImageRGBA image, Filtrage f = Filtrage::Proche);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> depuis_image(ImageRGBA image, Filtrage f = Filtrage::Proche);

    int largeur() const { return _image.largeur(); }
    int hauteur() const { return _image.hauteur(); }
    const ImageRGBA& image() const { return _image; }
    Filtrage filtrage() const { return _filtrage; }
    void definir_filtrage(Filtrage f);
    // Nouvelle image : renvoyée au prochain dessin.
    void remplacer(ImageRGBA image);
    // Change à chaque image neuve (unique pour toute la partie) : ce qui est tiré de l'image s'y fie.
    long long version() const { return _version; }

    // Vrai quand tous les pixels de cette partie de l'image sont opaques : elle se dessine alors
    // sans mélange, au même résultat et bien plus vite. Examiné une fois par partie et par image.
    bool opaque(int x, int y, int l, int h) const;
    bool opaque() const { return opaque(0, 0, largeur(), hauteur()); }

    // Pour le rendu : la texture SDL de ce rendu-là (créée ou renvoyée si besoin) ; nullptr si vide.
    SDL_Texture* sdl(Rendu& r);

private:
    // Rend la texture SDL à son rendu s'il vit encore (un rendu détruit a emporté les siennes).
    void _lacher();

    struct Opacite {
        int x, y, l, h;
        bool opaque;
    };

    ImageRGBA _image;
    long long _version;
    mutable std::vector<Opacite> _opacites;  // les parties déjà examinées (les neuf d'un cadre, l'image entière)
    Filtrage _filtrage;
    SDL_Texture* _tex = nullptr;
    long long _generation = -1;  // le rendu qui possède _tex
    bool _a_envoyer = true;
};
