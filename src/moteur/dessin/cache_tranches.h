// CacheTranches : les cadres découpés en neuf déjà posés à leur taille de sortie, une copie chacun.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Texture;

// Tout ce qui fait les pixels d'un cadre posé : la texture (par sa version), ses tranches, le milieu
// dessiné ou non, et la place de ses trois colonnes et trois rangées en pixels de sortie, tronquées
// comme le rendu les tronque, comptées depuis le coin du cadre.
struct CleTranches {
    long long version = 0;
    int tranches[4] = {};
    bool centre = true;
    int colonnes[6] = {};  // décalage et largeur de chaque colonne
    int rangees[6] = {};   // décalage et hauteur de chaque rangée
    bool operator==(const CleTranches&) const = default;
};

// Un cadre d'une taille vue une seule fois (il grandit, il s'anime) se dessine en neuf copies ; vu
// à une deuxième image, il est posé une fois dans une texture à lui, puis copié tel quel. Ce qui ne
// sert plus part au bout d'un moment, et le plus ancien quand les cadres gardés pèsent trop.
class CacheTranches {
public:
    static constexpr long long IMAGES_SANS_USAGE = 600;  // une dizaine de secondes
    static constexpr long long PIXELS_MAX = 16ll << 20;  // 64 Mo de cadres au plus

    struct Entree {
        SDL_Texture* tex = nullptr;
        int l = 0, h = 0;
        long long vue = -1;  // dernière image qui l'a demandée
        int images = 0;      // nombre d'images qui l'ont demandée
        bool echec = false;  // la texture n'a pas pu se faire : dessin direct
    };

    CacheTranches() = default;
    CacheTranches(const CacheTranches&) = delete;
    CacheTranches& operator=(const CacheTranches&) = delete;

    // L'entrée de cette clé, demandée à cette image (créée au besoin).
    Entree& voir(const CleTranches& c, long long image);
    // Une texture vient d'être faite pour une entrée.
    void compter(const Entree& e) { _pixels += static_cast<long long>(e.l) * e.h; }
    // Libère ce qui n'a pas servi depuis IMAGES_SANS_USAGE images, puis le plus ancien tant que le
    // tout dépasse PIXELS_MAX.
    void elaguer(long long image);
    // Oublie tout ; les textures sont détruites seulement si `detruire` (leur rendu vit encore et
    // les a gardées : pas après la perte du pilote).
    void vider(bool detruire);
    std::size_t taille() const { return _entrees.size(); }
    long long pixels() const { return _pixels; }

private:
    struct Hache {
        std::size_t operator()(const CleTranches& c) const;
    };
    void _liberer(Entree& e);

    std::unordered_map<CleTranches, Entree, Hache> _entrees;
    long long _pixels = 0;
};
