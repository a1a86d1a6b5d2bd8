// Aides du rendu qui parlent SDL, partagées par ses fichiers (rendu.cpp, rendu_poses.cpp).
#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "moteur/arbre/geometrie.h"
#include "moteur/dessin/couleur.h"

// La couleur en octets, son alpha multiplié par l'opacité.
inline SDL_Color en_sdl(const Couleur& c, float opacite) {
    return SDL_Color{c.r8(), c.g8(), c.b8(), Couleur(0, 0, 0, c.a * opacite).a8()};
}

// Le rectangle transformé par une transformation alignée, en coordonnées de sortie (bords dans
// l'ordre même si l'échelle est négative).
// Les bords tombent sur des pixels entiers, chacun arrondi à part : deux rectangles qui se touchent
// se touchent encore en sortie, à toute échelle (sans cela, le rendu tronque position et largeur
// chacune de son côté, et les neuf parts d'un cadre réduit laissent des fentes entre elles).
inline SDL_FRect rect_sortie(const Transformation& t, const Rect& r) {
    const Vec2 a = t.appliquer(r.position()), b = t.appliquer(Vec2(r.droite(), r.bas()));
    const float x0 = std::round(std::min(a.x, b.x)), x1 = std::round(std::max(a.x, b.x));
    const float y0 = std::round(std::min(a.y, b.y)), y1 = std::round(std::max(a.y, b.y));
    return SDL_FRect{x0, y0, x1 - x0, y1 - y0};
}

// Efface la cible en cours (transparente) et règle `st` pour y être copiée telle quelle : ni teinte
// ni mélange, ses pixels à l'identique.
inline void effacer_pour_copie_brute(SDL_Renderer* r, SDL_Texture* st) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetTextureColorMod(st, 255, 255, 255);
    SDL_SetTextureAlphaMod(st, 255);
    SDL_SetTextureBlendMode(st, SDL_BLENDMODE_NONE);
}
