// TextureSortie : une copie agrandie faite une fois par le rendu, à la taille de la sortie (le fond).
#pragma once

struct SDL_Texture;
class Rendu;

// Ce que Rendu::texture_figee garde entre deux images : l'image telle que la copie l'a posée, et ce
// qui l'a faite (version de la texture, rectangle de sortie, taille de la sortie, rendu). Une image
// stable la recopie au pixel près, sans agrandir ni mélanger.
class TextureSortie {
public:
    TextureSortie() = default;
    ~TextureSortie();
    TextureSortie(const TextureSortie&) = delete;
    TextureSortie& operator=(const TextureSortie&) = delete;

    // Nombre de fois que la copie a été refaite (une image stable n'en refait aucune).
    long long nb_constructions() const { return _nb_constructions; }

private:
    friend class Rendu;
    void _lacher();

    SDL_Texture* _tex = nullptr;
    long long _generation = -1;  // le rendu qui possède _tex
    int _l = 0, _h = 0;          // taille de _tex : celle de la sortie
    // Ce qui a fait l'image.
    long long _version = -1;
    float _x = 0, _y = 0, _dl = 0, _dh = 0;
    int _filtrage = -1;
    long long _nb_constructions = 0;
};
