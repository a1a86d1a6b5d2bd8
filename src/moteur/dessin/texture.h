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

    // Ce qu'est une partie de l'image, examinée une fois par partie et par image : toute opaque, elle
    // se dessine sans mélange ; toute d'une couleur, comme un rectangle plein (le milieu d'un cadre).
    // Au même résultat, et bien plus vite sur le rendu logiciel. Hors de l'image : ni l'un ni l'autre.
    bool opaque(int x, int y, int l, int h) const { return _partie(x, y, l, h).opaque; }
    bool opaque() const { return opaque(0, 0, largeur(), hauteur()); }
    // Vrai quand tous les pixels de la partie sont de la même couleur, alors rendue (0xRRGGBBAA).
    bool unie(int x, int y, int l, int h, std::uint32_t& rgba) const;

    // Pour le rendu : la texture SDL de ce rendu-là (créée ou renvoyée si besoin) ; nullptr si vide.
    SDL_Texture* sdl(Rendu& r);
    // Images envoyées au pilote depuis le départ, toutes textures confondues : une image stable n'en
    // envoie aucune.
    static long long nb_envois();
    // Textures vivantes (pour vérifier qu'une longue partie n'en laisse pas traîner).
    static long long nb_vivantes();

private:
    // Rend la texture SDL à son rendu s'il vit encore (un rendu détruit a emporté les siennes).
    void _lacher();

    struct Partie {
        int x, y, l, h;
        bool opaque, unie;
        std::uint32_t couleur;  // de la partie unie
    };
    const Partie& _partie(int x, int y, int l, int h) const;

    ImageRGBA _image;
    long long _version;
    mutable std::vector<Partie> _parties;  // déjà examinées (les neuf d'un cadre, l'image entière)
    Filtrage _filtrage;
    SDL_Texture* _tex = nullptr;
    long long _generation = -1;  // le rendu qui possède _tex
    bool _a_envoyer = true;
};
