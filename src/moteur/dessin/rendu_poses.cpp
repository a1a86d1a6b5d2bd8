// Rendu : ce qui se pose une fois et se recopie (le fond à la taille de la sortie, les cadres revus,
// les triangles mélangés d'un coup), au pixel près comme le dessin direct.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "moteur/dessin/rendu.h"
#include "moteur/dessin/rendu_sdl.h"

bool Rendu::_triangles_d_un_coup(std::vector<SDL_Vertex>& v, const std::vector<int>& indices) {
    int l = 0, h = 0;
    if (SDL_GetRendererOutputSize(_r, &l, &h) != 0) return false;
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& s : v) {
        x0 = std::min(x0, s.position.x);
        y0 = std::min(y0, s.position.y);
        x1 = std::max(x1, s.position.x);
        y1 = std::max(y1, s.position.y);
    }
    // La boîte des sommets, dans la sortie : le reste serait coupé de toute façon.
    const int bx = std::max(0, static_cast<int>(std::floor(x0))), by = std::max(0, static_cast<int>(std::floor(y0)));
    const int bl = std::min(l, static_cast<int>(std::ceil(x1)) + 1) - bx, bh = std::min(h, static_cast<int>(std::ceil(y1)) + 1) - by;
    if (bl <= 0 || bh <= 0) return true;
    if (!_brouillon || _brouillon_l < bl || _brouillon_h < bh) {
        if (_brouillon) SDL_DestroyTexture(_brouillon);
        _brouillon_l = std::max(bl, _brouillon_l);
        _brouillon_h = std::max(bh, _brouillon_h);
        _brouillon = SDL_CreateTexture(_r, _format_cadres, SDL_TEXTUREACCESS_TARGET, _brouillon_l, _brouillon_h);
        if (!_brouillon) return false;
    }
    SDL_Texture* avant = SDL_GetRenderTarget(_r);
    if (SDL_SetRenderTarget(_r, _brouillon) != 0) return false;
    const SDL_Rect zone{0, 0, bl, bh};
    SDL_SetRenderDrawBlendMode(_r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_r, 0, 0, 0, 0);
    SDL_RenderFillRect(_r, &zone);
    for (SDL_Vertex& s : v) {
        s.position.x -= static_cast<float>(bx);
        s.position.y -= static_cast<float>(by);
    }
    SDL_RenderGeometry(_r, nullptr, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
    SDL_SetRenderTarget(_r, avant);
    SDL_SetTextureBlendMode(_brouillon, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(_brouillon, 255, 255, 255);
    SDL_SetTextureAlphaMod(_brouillon, 255);
    const SDL_Rect d{bx, by, bl, bh};
    SDL_RenderCopy(_r, _brouillon, &zone, &d);
    return true;
}

void Rendu::texture_figee(Texture& tex, const Rect& dest, TextureSortie& copie) {
    // Les mêmes pixels que texture() : la même empreinte.
    if (_en_empreinte) {
        texture(tex, dest);
        return;
    }
    const Transformation& t = transformation();
    int l = 0, h = 0;
    if (!_raccourcis || !_cibles || !t.alignee() || t.a < 0 || t.d < 0 || opacite() < 1 || !tex.opaque() ||
        SDL_GetRendererOutputSize(_r, &l, &h) != 0 || dest.l <= 0 || dest.h <= 0) {
        texture(tex, dest);
        return;
    }
    SDL_Texture* st = tex.sdl(*this);
    if (!st) return;
    const SDL_FRect f = rect_sortie(t, dest);
    const bool a_jour = copie._tex && copie._generation == _generation && copie._l == l && copie._h == h &&
                        copie._version == tex.version() && copie._x == f.x && copie._y == f.y && copie._dl == f.w &&
                        copie._dh == f.h && copie._filtrage == static_cast<int>(tex.filtrage());
    if (!a_jour && !_construire(copie, tex, st, f, l, h)) {
        texture(tex, dest);
        return;
    }
    // Les pixels que la copie agrandie aurait posés, ni plus ni moins (le rendu tronque ses rectangles).
    SDL_Rect vis{static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.w), static_cast<int>(f.h)};
    const SDL_Rect sortie{0, 0, l, h};
    if (!SDL_IntersectRect(&vis, &sortie, &vis)) return;
    SDL_RenderCopy(_r, copie._tex, &vis, &vis);
}

bool Rendu::_construire(TextureSortie& copie, Texture& tex, SDL_Texture* st, const SDL_FRect& f, int l, int h) {
    if (!copie._tex || copie._generation != _generation || copie._l != l || copie._h != h) {
        copie._lacher();
        copie._tex = SDL_CreateTexture(_r, _format_sortie, SDL_TEXTUREACCESS_TARGET, l, h);
        if (!copie._tex) return false;
        copie._generation = _generation;
        copie._l = l;
        copie._h = h;
        SDL_SetTextureBlendMode(copie._tex, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* avant = SDL_GetRenderTarget(_r);
    if (SDL_SetRenderTarget(_r, copie._tex) != 0) {
        copie._lacher();
        return false;
    }
    // La même copie que texture() ferait sur la sortie : mêmes pixels, au même endroit.
    effacer_pour_copie_brute(_r, st);
    const SDL_Rect s{0, 0, tex.largeur(), tex.hauteur()};
    SDL_RenderCopyF(_r, st, &s, &f);
    SDL_SetRenderTarget(_r, avant);
    copie._version = tex.version();
    copie._x = f.x;
    copie._y = f.y;
    copie._dl = f.w;
    copie._dh = f.h;
    copie._filtrage = static_cast<int>(tex.filtrage());
    ++copie._nb_constructions;
    return true;
}

void Rendu::neuf_tranches(Texture& tex, const Rect& dest, const Tranches& m, const Couleur& teinte, bool centre) {
    const float tl = static_cast<float>(tex.largeur()), th = static_cast<float>(tex.hauteur());
    // Source : colonnes et rangées de la texture.
    const float sx[4] = {0, static_cast<float>(m.gauche), tl - static_cast<float>(m.droite), tl};
    const float sy[4] = {0, static_cast<float>(m.haut), th - static_cast<float>(m.bas), th};
    // Destination : les coins gardent leur taille, réduits ensemble si la place manque.
    const float kx = std::min(1.0f, dest.l / std::max(1.0f, static_cast<float>(m.gauche + m.droite)));
    const float ky = std::min(1.0f, dest.h / std::max(1.0f, static_cast<float>(m.haut + m.bas)));
    const float dx[4] = {dest.x, dest.x + m.gauche * kx, dest.droite() - m.droite * kx, dest.droite()};
    const float dy[4] = {dest.y, dest.y + m.haut * ky, dest.bas() - m.bas * ky, dest.bas()};
    if (_tranches_en_cache(tex, sx, sy, dx, dy, m, teinte, centre)) return;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (!centre && i == 1 && j == 1) continue;
            texture(tex, Rect(sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]),
                    Rect(dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]), teinte);
        }
}

bool Rendu::_tranches_en_cache(Texture& tex, const float sx[4], const float sy[4], const float dx[4],
                               const float dy[4], const Tranches& m, const Couleur& teinte, bool centre) {
    const Transformation& t = transformation();
    if (_en_empreinte || !_raccourcis || !_cibles || !t.alignee() || t.a <= 0 || t.d <= 0 ||
        tex.filtrage() != Filtrage::Proche ||
        teinte.a * opacite() <= 0)
        return false;
    // Les colonnes et les rangées telles que le rendu les poserait : chaque copie a son rectangle
    // tronqué à l'entier (position et taille à part), ce que le cadre posé reproduit tel quel.
    int x[3], l[3], y[3], h[3];
    for (int i = 0; i < 3; ++i) {
        const SDL_FRect fx = rect_sortie(t, Rect(dx[i], dy[0], dx[i + 1] - dx[i], 1));
        const SDL_FRect fy = rect_sortie(t, Rect(dx[0], dy[i], 1, dy[i + 1] - dy[i]));
        x[i] = static_cast<int>(fx.x);
        l[i] = static_cast<int>(fx.w);
        y[i] = static_cast<int>(fy.y);
        h[i] = static_cast<int>(fy.h);
    }
    CleTranches cle;
    cle.version = tex.version();
    cle.tranches[0] = m.gauche;
    cle.tranches[1] = m.haut;
    cle.tranches[2] = m.droite;
    cle.tranches[3] = m.bas;
    cle.centre = centre;
    int largeur = 0, hauteur = 0;
    for (int i = 0; i < 3; ++i) {
        cle.colonnes[2 * i] = x[i] - x[0];
        cle.colonnes[2 * i + 1] = l[i];
        cle.rangees[2 * i] = y[i] - y[0];
        cle.rangees[2 * i + 1] = h[i];
        largeur = std::max(largeur, x[i] - x[0] + l[i]);
        hauteur = std::max(hauteur, y[i] - y[0] + h[i]);
    }
    if (largeur <= 0 || hauteur <= 0) return true;  // rien qui fasse un pixel
    CacheTranches::Entree& e = _cadres.voir(cle, _image);
    // Vu à une seule image, il est peut-être en train de grandir : pièce à pièce.
    if (e.echec || (!e.tex && e.images < 2)) return false;
    SDL_Texture* st = tex.sdl(*this);
    if (!st) return false;
    if (!e.tex) {
        e.tex = SDL_CreateTexture(_r, _format_cadres, SDL_TEXTUREACCESS_TARGET, largeur, hauteur);
        SDL_Texture* avant = SDL_GetRenderTarget(_r);
        if (!e.tex || SDL_SetRenderTarget(_r, e.tex) != 0) {
            if (e.tex) SDL_DestroyTexture(e.tex);
            e.tex = nullptr;
            e.echec = true;
            return false;
        }
        e.l = largeur;
        e.h = hauteur;
        _cadres.compter(e);
        // Les pixels de la texture tels quels, là où chaque copie les aurait pris.
        effacer_pour_copie_brute(_r, st);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if ((!centre && i == 1 && j == 1) || l[i] <= 0 || h[j] <= 0) continue;
                const SDL_Rect s{static_cast<int>(sx[i]), static_cast<int>(sy[j]), static_cast<int>(sx[i + 1] - sx[i]),
                                 static_cast<int>(sy[j + 1] - sy[j])};
                if (s.w <= 0 || s.h <= 0) continue;
                const SDL_Rect d{x[i] - x[0], y[j] - y[0], l[i], h[j]};
                SDL_RenderCopy(_r, st, &s, &d);
            }
        SDL_SetRenderTarget(_r, avant);
    }
    const SDL_Color c = en_sdl(teinte, opacite());
    SDL_SetTextureColorMod(e.tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(e.tex, c.a);
    if (c.a < 255) {
        SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        const SDL_Rect d{x[0], y[0], largeur, hauteur};
        SDL_RenderCopy(_r, e.tex, nullptr, &d);
        return true;
    }
    // Rangée par rangée, les pièces voisines de même sorte d'un seul tenant : les opaques sans mélange
    // (le plus gros du cadre), les autres (les coins crantés) mélangées.
    const auto opaque = [&](int i, int j) {
        return (centre || i != 1 || j != 1) &&
               tex.opaque(static_cast<int>(sx[i]), static_cast<int>(sy[j]), static_cast<int>(sx[i + 1] - sx[i]),
                          static_cast<int>(sy[j + 1] - sy[j]));
    };
    for (int j = 0; j < 3; ++j) {
        if (h[j] <= 0) continue;
        for (int i = 0; i < 3;) {
            if (l[i] <= 0) {
                ++i;
                continue;
            }
            const bool op = opaque(i, j);
            int k = i;
            while (k + 1 < 3 && l[k + 1] > 0 && x[k + 1] == x[k] + l[k] && opaque(k + 1, j) == op) ++k;
            const SDL_Rect s{x[i] - x[0], y[j] - y[0], x[k] + l[k] - x[i], h[j]};
            const SDL_Rect d{x[i], y[j], s.w, s.h};
            SDL_SetTextureBlendMode(e.tex, op ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(_r, e.tex, &s, &d);
            i = k + 1;
        }
    }
    return true;
}
