// Rendu : le dessin sur SDL_Renderer, avec une pile de transformations (translation, échelle, opacité).
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "moteur/arbre/geometrie.h"
#include "moteur/dessin/cache_tranches.h"
#include "moteur/dessin/couleur.h"
#include "moteur/dessin/texture.h"
#include "moteur/dessin/texture_sortie.h"

struct SDL_Renderer;
struct SDL_FRect;
struct SDL_Vertex;

// Marges d'un découpage en neuf, en pixels de la texture.
struct Tranches {
    int gauche = 0, haut = 0, droite = 0, bas = 0;
    bool operator==(const Tranches&) const = default;
};

// Tout se dessine dans le repère courant : celui du contrôle en train de se dessiner. La base
// passe du canevas logique aux pixels réels ; les contrôles empilent la leur par-dessus.
class Rendu {
public:
    explicit Rendu(SDL_Renderer* r);
    ~Rendu();
    Rendu(const Rendu&) = delete;
    Rendu& operator=(const Rendu&) = delete;

    SDL_Renderer* sdl() const { return _r; }
    // Un numéro par rendu créé : une texture sait ainsi à quel rendu elle appartient.
    long long generation() const { return _generation; }
    static bool generation_vivante(long long g);
    // Le pilote a perdu ses textures : elles seront toutes recréées au prochain dessin.
    void renouveler();

    // Les raccourcis du dessin (l'opaque sans mélange, les parties unies en rectangles pleins, le fond
    // et les cadres gardés à leur taille de sortie, les triangles mélangés d'un coup) donnent les mêmes
    // pixels que chaque primitive posée telle quelle, mélangée : sans eux, les tests et les bancs
    // ont de quoi comparer.
    void definir_raccourcis(bool oui) { _raccourcis = oui; }
    bool raccourcis() const { return _raccourcis; }
    // Les cadres posés en ce moment (pour les tests et les bancs).
    const CacheTranches& cadres() const { return _cadres; }

    // Du canevas aux pixels de sortie (l'échelle de la fenêtre).
    void definir_base(const Transformation& t) { _base = t; }
    const Transformation& base() const { return _base; }
    // Pixels réels par pixel du canevas (pour rastériser le texte net).
    float echelle_pixels() const;
    // Efface tout et repart de la base.
    void commencer(const Couleur& fond);
    // Comme commencer, mais les primitives qui suivent ne dessinent rien : elles mêlent seulement à
    // une empreinte tout ce qui ferait leurs pixels (repère, opacité, rectangles, couleurs, textures
    // par leur version). Deux images de même empreinte sont les mêmes, au pixel près : la boucle
    // d'une fenêtre s'épargne ainsi de redessiner et de présenter une image qui n'a pas changé.
    void commencer_empreinte(const Couleur& fond);
    std::uint64_t empreinte() const { return _empreinte; }

    // --- Pile
    // `tramage` : une échelle durable (celle d'un ajusteur) que les textes dessous prennent pour se
    // tramer à leur taille réelle, nets et copiés sans agrandissement.
    void empiler(const Transformation& t, float opacite = 1, float tramage = 1);
    void depiler();
    const Transformation& transformation() const { return _pile.back().t; }
    float opacite() const { return _pile.back().opacite; }

    // --- Primitives, dans le repère courant ; l'opacité de la pile s'applique à toutes
    void rectangle(const Rect& r, const Couleur& c);
    // Lisse : le bord s'estompe sur un pixel réel ; sinon bord franc (pixel art).
    void disque(Vec2 centre, float rayon, const Couleur& c, bool lisse = true);
    // Polygone simple (convexe ou non), sans lissage.
    void polygone(std::span<const Vec2> points, const Couleur& c);
    void texture(Texture& t, const Rect& dest, const Couleur& teinte = Couleur(1, 1, 1, 1));
    void texture(Texture& t, const Rect& source, const Rect& dest, const Couleur& teinte);
    // Comme texture(t, dest), pour une grande texture opaque agrandie (le fond) : l'agrandissement est
    // fait une fois dans `copie`, à la taille de la sortie, puis recopié tel quel tant que la texture,
    // le rectangle de sortie et la taille de la sortie restent les mêmes. Teinte blanche et opacité
    // pleine ; sinon (ou sans cible de rendu, ou si la transformation tourne) : texture().
    void texture_figee(Texture& t, const Rect& dest, TextureSortie& copie);
    // Les coins gardent leur taille, les bords et le centre s'étirent. Un cadre revu à la même taille
    // est posé une fois dans une texture à lui, puis copié d'un coup (voir CacheTranches).
    void neuf_tranches(Texture& t, const Rect& dest, const Tranches& m, const Couleur& teinte = Couleur(1, 1, 1, 1),
                       bool centre = true);

private:
    struct Etage {
        Transformation t;
        float opacite = 1;
        float tramage = 1;  // l'échelle à laquelle tramer les textes, en plus de celle de la base
    };
    // En empreinte seulement : mêle l'opération, le repère, l'opacité et ces valeurs ; vrai si
    // l'appel doit s'arrêter là (rien à dessiner).
    template <class... T>
    bool _noter(int op, const T&... valeurs) {
        if (!_en_empreinte) return false;
        _melanger(&op, sizeof op);
        _melanger(&_pile.back(), sizeof(Etage));
        (_melanger(&valeurs, sizeof valeurs), ...);
        return true;
    }
    void _melanger(const void* octets, std::size_t n);
    void _triangles(const std::vector<Vec2>& points, const std::vector<Couleur>& couleurs,
                    const std::vector<int>& indices, Texture* tex = nullptr, const std::vector<Vec2>* uv = nullptr);

    // Le rendu logiciel mélange chaque triangle par une surface à lui : ils sont plutôt posés tels
    // quels dans un brouillon (sans se recouvrir, c'est le même dessin), mélangé ensuite d'un coup.
    // Faux si le brouillon manque. Les sommets sont déplacés.
    bool _triangles_d_un_coup(std::vector<SDL_Vertex>& v, const std::vector<int>& indices);
    // Le cadre posé d'une copie, depuis le cache (fait au besoin) ; faux s'il faut le dessiner pièce
    // à pièce. sx, sy : colonnes et rangées de la texture ; dx, dy : celles du cadre, dans le repère.
    bool _tranches_en_cache(Texture& t, const float sx[4], const float sy[4], const float dx[4], const float dy[4],
                            const Tranches& m, const Couleur& teinte, bool centre);
    // Refait l'image de `copie` : la copie de `st` en `f` posée dans une cible de la taille de la sortie.
    bool _construire(TextureSortie& copie, Texture& t, SDL_Texture* st, const SDL_FRect& f, int l, int h);

    SDL_Renderer* _r;
    long long _generation;
    bool _cibles = false;                      // le rendu sait dessiner dans une texture
    bool _logiciel = false;                    // le rendu logiciel de SDL
    bool _raccourcis = true;
    std::uint32_t _format_sortie = 0;          // celui des pixels de la sortie (copies sans conversion)
    std::uint32_t _format_cadres = 0;          // le même, avec un canal alpha
    Transformation _base;
    std::vector<Etage> _pile;
    bool _en_empreinte = false;
    std::uint64_t _empreinte = 0;
    long long _image = 0;  // images commencées
    CacheTranches _cadres;
    SDL_Texture* _brouillon = nullptr;  // les triangles mélangés d'un coup
    int _brouillon_l = 0, _brouillon_h = 0;
};
