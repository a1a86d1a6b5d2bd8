// Rendu : primitives transformées ; rectangles alignés par le chemin rapide, le reste en triangles.
#include "moteur/dessin/rendu.h"

#include "moteur/dessin/polices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "moteur/dessin/rendu_sdl.h"

namespace {
// Turns shapes and textures into SDL_Renderer calls, or into a hash of what they would draw. A
// frame opens with commencer or commencer_empreinte, which resets the transformation stack;
// empiler and depiler then move the current frame of reference, and each primitive reads the top
// level. A primitive first rejects what would be invisible, then lets _noter stop it in
// fingerprint mode, and only then draws. Axis-aligned work goes straight to SDL rectangles and
// copies, the rest through _triangles. Generation numbers, shared by the whole process, tell which
// renderers are still alive.
long long g_derniere_generation = 0;
// Numbers are added on construction or renewal and removed on destruction or renewal. The counter
// only goes up, so a retired number never becomes live again.
std::set<long long>& generations_vivantes() {
    static std::set<long long> s;
    return s;
}

// Shoelace formula; the sign gives the winding. (0,0), (1,0), (1,1) yields +0.5, the reverse order
// -0.5, and an empty span 0.
float aire_signee(std::span<const Vec2> p) {
    float a = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2 &u = p[i], &v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

// The point is outside only if it lies strictly on different sides of two edges. Either winding
// works, and a point on the border counts as inside.
bool dans_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const auto cote = [](Vec2 p1, Vec2 p2, Vec2 p3) {
        return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
    };
    const float d1 = cote(p, a, b), d2 = cote(p, b, c), d3 = cote(p, c, a);
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Découpage en oreilles : suffit aux polygones simples de quelques dizaines de sommets.
std::vector<int> trianguler(std::span<const Vec2> p) {
    // Holds indices into p rather than points, so the output can serve directly as a vertex index
    // list. Fewer than three points give an empty result.
    std::vector<int> restants(p.size()), sortie;
    for (std::size_t i = 0; i < p.size(); ++i) restants[i] = static_cast<int>(i);
    // The winding decides which sign of the cross product marks a convex corner, so callers may
    // list the points in either direction.
    const bool direct = aire_signee(p) > 0;
    std::size_t garde = 0;
    // Each turn removes one vertex or leaves the loop, so the counter is just a backstop. The
    // square (0,0), (1,0), (1,1), (0,1) first gives 3,0,1, then the remaining 1,2,3.
    while (restants.size() > 3 && garde++ < p.size() * p.size()) {
        bool coupe = false;
        for (std::size_t i = 0; i < restants.size(); ++i) {
            const int ia = restants[(i + restants.size() - 1) % restants.size()], ib = restants[i],
                      ic = restants[(i + 1) % restants.size()];
            const Vec2 a = p[ia], b = p[ib], c = p[ic];
            const float croix = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            // Flat corners are skipped too: they would produce a triangle without area.
            if ((croix > 0) != direct || croix == 0) continue;  // sommet rentrant
            bool vide = true;
            // An ear may be cut only if no other remaining vertex lies in it or on its border;
            // otherwise the triangle could cover ground outside the polygon.
            for (int j : restants)
                if (j != ia && j != ib && j != ic && dans_triangle(p[j], a, b, c)) {
                    vide = false;
                    break;
                }
            if (!vide) continue;
            sortie.insert(sortie.end(), {ia, ib, ic});
            // The erase shifts the positions, hence the break: the search starts again from the
            // first remaining vertex.
            restants.erase(restants.begin() + static_cast<std::ptrdiff_t>(i));
            coupe = true;
            break;
        }
        if (!coupe) break;  // polygone dégénéré : on garde ce qui a été découpé
    }
    if (restants.size() == 3) sortie.insert(sortie.end(), {restants[0], restants[1], restants[2]});
    return sortie;
}
}  // namespace

// Accepts a null renderer: the capability flags then stay false and the output format stays
// RGBA32. The first stack level is pushed here because transformation() and opacite() read the top
// without checking.
Rendu::Rendu(SDL_Renderer* r) : _r(r), _generation(++g_derniere_generation) {
    generations_vivantes().insert(_generation);
    _pile.push_back({});
    // Sans fenêtre, la sortie est une surface RGBA32 (le harnais, les bancs) ; le rendu logiciel
    // d'une fenêtre dessine dans les pixels de la fenêtre.
    _format_sortie = SDL_PIXELFORMAT_RGBA32;
    SDL_RendererInfo info{};
    if (_r && SDL_GetRendererInfo(_r, &info) == 0) {
        _cibles = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
        _logiciel = info.name && std::strcmp(info.name, "software") == 0;
        SDL_Window* w = SDL_RenderGetWindow(_r);
        if (w && _logiciel) {
            const Uint32 f = SDL_GetWindowPixelFormat(w);
            if (f != SDL_PIXELFORMAT_UNKNOWN) _format_sortie = f;
        }
    }
    // Les cadres posés ont leur transparence, rangée comme les couleurs de la sortie (copie directe).
    _format_cadres = SDL_PIXELFORMAT_RGBA32;
    // RGB888 has an unused byte where ARGB8888 keeps its alpha, so both outputs share one channel
    // order; the BGR pair below works the same way.
    if (_format_sortie == SDL_PIXELFORMAT_RGB888 || _format_sortie == SDL_PIXELFORMAT_ARGB8888)
        _format_cadres = SDL_PIXELFORMAT_ARGB8888;
    else if (_format_sortie == SDL_PIXELFORMAT_BGR888 || _format_sortie == SDL_PIXELFORMAT_ABGR8888)
        _format_cadres = SDL_PIXELFORMAT_ABGR8888;
}

Rendu::~Rendu() {
    // Le rendu SDL libérera lui-même les cadres posés : il peut être déjà parti.
    _cadres.vider(false);
    generations_vivantes().erase(_generation);
}

bool Rendu::generation_vivante(long long g) { return generations_vivantes().count(g) != 0; }

// Taking a new generation makes generation_vivante answer false for the old number, so textures
// tied to it can be recognised as stale. The scratch texture is forgotten along with its size,
// without being destroyed.
void Rendu::renouveler() {
    // Les anciennes textures SDL restent au rendu, qui les libérera en partant.
    _cadres.vider(false);
    _brouillon = nullptr;
    _brouillon_l = _brouillon_h = 0;
    generations_vivantes().erase(_generation);
    _generation = ++g_derniere_generation;
    generations_vivantes().insert(_generation);
}

// Stacked transformations do not count unless their scale is also passed as tramage: a base of 2
// with a tramage of 1.5 gives 3.
float Rendu::echelle_pixels() const { return _base.echelle_moyenne() * _pile.back().tramage; }

void Rendu::commencer(const Couleur& fond) {
    _en_empreinte = false;
    // Counts drawn frames only; fingerprint passes do not advance it, so they never trigger cache
    // pruning.
    if (++_image % 60 == 0) {
        _cadres.elaguer(_image);
        Polices::oublier_les_anciennes();
    }
    // Replacing the whole stack also discards levels left by an empiler without its depiler, and
    // picks up a base changed since the last frame.
    _pile.assign(1, Etage{_base, 1});
    SDL_SetRenderDrawColor(_r, fond.r8(), fond.g8(), fond.b8(), fond.a8());
    SDL_RenderClear(_r);
}

void Rendu::commencer_empreinte(const Couleur& fond) {
    _pile.assign(1, Etage{_base, 1});
    // Must be set before the _noter call below, which otherwise does nothing. The mode lasts until
    // the next commencer.
    _en_empreinte = true;
    _empreinte = 14695981039346656037ull;
    int l = 0, h = 0;
    if (_r) SDL_GetRendererOutputSize(_r, &l, &h);
    // The output size goes into the hash, so resizing the window changes the fingerprint even when
    // the same primitives follow.
    _noter(0, fond, l, h);
}

void Rendu::_melanger(const void* octets, std::size_t n) {
    // FNV-1a : quelques centaines d'opérations par image, rien ne presse.
    const auto* p = static_cast<const unsigned char*>(octets);
    // The multiplication wraps modulo 2^64 by design. Since each step depends on the previous one,
    // the same primitives in another order normally give another value.
    for (std::size_t i = 0; i < n; ++i) _empreinte = (_empreinte ^ p[i]) * 1099511628211ull;
}

// Opacities multiply down the stack: 0.5 inside 0.5 gives 0.25. The new level is fully computed
// before push_back can reallocate; haut must not be read after that.
void Rendu::empiler(const Transformation& t, float opacite, float tramage) {
    const Etage& haut = _pile.back();
    _pile.push_back(Etage{haut.t * t, haut.opacite * std::clamp(opacite, 0.0f, 1.0f), haut.tramage * tramage});
}

void Rendu::depiler() {
    // The bottom level always stays, so one depiler too many is harmless and the top remains
    // readable.
    if (_pile.size() > 1) _pile.pop_back();
}

void Rendu::_triangles(const std::vector<Vec2>& points, const std::vector<Couleur>& couleurs,
                       const std::vector<int>& indices, Texture* tex, const std::vector<Vec2>* uv) {
    // Obtained before any vertex work: a requested texture that cannot be had cancels the drawing
    // instead of leaving an untextured shape.
    SDL_Texture* st = tex ? tex->sdl(*this) : nullptr;
    if (tex && !st) return;
    const Transformation& t = transformation();
    std::vector<SDL_Vertex> v(points.size());
    bool opaques = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = t.appliquer(points[i]);
        v[i].position = SDL_FPoint{p.x, p.y};
        // The last colour serves all remaining points, so a single one is enough for a uniform
        // shape. The list must not be empty, or size() - 1 would wrap around.
        v[i].color = en_sdl(couleurs[std::min(i, couleurs.size() - 1)], opacite());
        opaques = opaques && v[i].color.a == 255;
        if (uv) v[i].tex_coord = SDL_FPoint{(*uv)[i].x, (*uv)[i].y};
    }
    // A textured shape always blends, since its texels may be translucent. Without a texture, one
    // vertex below alpha 255 is enough to make the whole batch blend.
    if (st) SDL_SetTextureBlendMode(st, SDL_BLENDMODE_BLEND);
    else SDL_SetRenderDrawBlendMode(_r, opaques && _raccourcis ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!st && !opaques && _raccourcis && _logiciel && _cibles && _triangles_d_un_coup(v, indices)) return;
    SDL_RenderGeometry(_r, st, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void Rendu::rectangle(const Rect& r, const Couleur& c) {
    // The order matters: an invisible rectangle leaves the fingerprint untouched, and _noter
    // returns true only in fingerprint mode, after hashing the call.
    if (r.l <= 0 || r.h <= 0 || c.a * opacite() <= 0 || _noter(1, r, c)) return;
    const Transformation& t = transformation();
    if (t.alignee()) {
        const SDL_FRect f = rect_sortie(t, r);
        const SDL_Color s = en_sdl(c, opacite());
        // Opaque : sans mélange, le même résultat en bien moins de calcul sur le rendu logiciel.
        SDL_SetRenderDrawBlendMode(_r, s.a == 255 && _raccourcis ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_r, s.r, s.g, s.b, s.a);
        SDL_RenderFillRectF(_r, &f);
        return;
    }
    _triangles({r.position(), {r.droite(), r.y}, {r.droite(), r.bas()}, {r.x, r.bas()}}, {c}, {0, 1, 2, 0, 2, 3});
}

void Rendu::disque(Vec2 centre, float rayon, const Couleur& c, bool lisse) {
    if (rayon <= 0 || c.a * opacite() <= 0 || _noter(2, centre, rayon, c, lisse)) return;
    const Transformation& t = transformation();
    const float echelle = t.echelle_moyenne();
    if (echelle <= 0) return;
    const float rayon_px = rayon * echelle;
    // One segment per three real pixels of circumference, rounded up: a radius of 10 pixels gives
    // 62.8 / 3, so 21 segments. The bounds keep small discs round and large ones affordable.
    const int n = std::clamp(static_cast<int>(std::ceil(2 * 3.14159265f * rayon_px / 3)), 12, 256);
    // Un pixel réel de fondu, à cheval sur le bord.
    const float demi = lisse ? 0.5f / echelle : 0;
    std::vector<Vec2> p{centre};
    std::vector<Couleur> col{c};
    std::vector<int> idx;
    const Couleur transparente = c.avec_alpha(0);
    for (int i = 0; i < n; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        const Vec2 dir(std::cos(a), std::sin(a));
        // Below half a real pixel of radius the inner ring collapses onto the centre instead of
        // turning inside out.
        p.push_back(centre + dir * std::max(0.0f, rayon - demi));
        col.push_back(c);
        if (lisse) {
            p.push_back(centre + dir * (rayon + demi));
            col.push_back(transparente);
        }
    }
    // Vertex 0 is the centre. When smoothed, inner points have odd indices and each outer point
    // follows its inner one; the modulo closes the ring, so with 12 segments the last has a = 23
    // and b = 1.
    const int pas = lisse ? 2 : 1;
    for (int i = 0; i < n; ++i) {
        const int a = 1 + i * pas, b = 1 + ((i + 1) % n) * pas;
        idx.insert(idx.end(), {0, a, b});
        // Two triangles join the inner and outer edges; interpolating alpha between them produces
        // the fade.
        if (lisse) idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    _triangles(p, col, idx);
}

void Rendu::polygone(std::span<const Vec2> points, const Couleur& c) {
    if (points.size() < 3 || c.a * opacite() <= 0) return;
    // The span's contents are hashed separately, because hashing the span itself would take its
    // address rather than its points.
    if (_noter(3, c, points.size())) {
        _melanger(points.data(), points.size_bytes());
        return;
    }
    const std::vector<int> idx = trianguler(points);
    if (idx.empty()) return;
    _triangles(std::vector<Vec2>(points.begin(), points.end()), {c}, idx);
}

void Rendu::texture(Texture& tex, const Rect& dest, const Couleur& teinte) {
    texture(tex, Rect(0, 0, static_cast<float>(tex.largeur()), static_cast<float>(tex.hauteur())), dest, teinte);
}

void Rendu::texture(Texture& tex, const Rect& source, const Rect& dest, const Couleur& teinte) {
    if (dest.l <= 0 || dest.h <= 0 || source.l <= 0 || source.h <= 0 || teinte.a * opacite() <= 0) return;
    // The version stands for the pixels, so this pass neither reads them nor asks for an SDL
    // texture.
    if (_noter(4, tex.version(), tex.filtrage(), source, dest, teinte)) return;
    const Transformation& t = transformation();
    if (t.alignee()) {
        SDL_Texture* st = tex.sdl(*this);
        if (!st) return;
        SDL_FRect f = rect_sortie(t, dest);
        if (f.w <= 0 || f.h <= 0) return;
        // Fractions of the source are dropped here, 3.7 becoming 3, whereas the triangle path
        // below keeps them.
        const SDL_Rect s{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.l),
                         static_cast<int>(source.h)};
        const SDL_Color c = en_sdl(teinte, opacite());
        // Lissée, une partie lit aussi ses voisins : on ne se fie alors qu'à l'image entière.
        const bool proche = tex.filtrage() == Filtrage::Proche;
        // Un texte tramé à sa taille réelle tombe à un pixel près de sa place : copié tel quel, il
        // reste net (et la copie sans agrandissement coûte bien moins).
        if (!proche && std::fabs(f.w - static_cast<float>(s.w)) <= 1 && std::fabs(f.h - static_cast<float>(s.h)) <= 1) {
            // Only the size is adjusted, not the position: 100.6 wide for a 100-pixel source
            // becomes 100, while 101.5 stays stretched.
            f.w = static_cast<float>(s.w);
            f.h = static_cast<float>(s.h);
        }
        // Une partie d'une seule couleur est un rectangle plein : la même couleur, modulée comme le
        // ferait la copie, sur les mêmes pixels (le rendu tronque pareil ; sous un pixel, il n'y en a pas).
        std::uint32_t unie = 0;
        if (_raccourcis &&
            (proche ? tex.unie(s.x, s.y, s.w, s.h, unie) : tex.unie(0, 0, tex.largeur(), tex.hauteur(), unie)) &&
            static_cast<int>(f.w) >= 1 && static_cast<int>(f.h) >= 1) {
            // Integer arithmetic that rounds down: 200 modulated by 128 gives 25600 / 255, so 100.
            // The packed colour has red in its high byte and alpha in its low byte.
            const auto moduler = [](std::uint32_t v, Uint8 m) { return static_cast<Uint8>((v & 0xff) * m / 255); };
            const Uint8 a = moduler(unie, c.a);
            if (a == 0) return;
            SDL_SetRenderDrawBlendMode(_r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(_r, moduler(unie >> 24, c.r), moduler(unie >> 16, c.g), moduler(unie >> 8, c.b), a);
            SDL_RenderFillRectF(_r, &f);
            return;
        }
        // SDL keeps these settings on the texture, so they are set again before every copy;
        // otherwise the previous tint would carry over.
        SDL_SetTextureColorMod(st, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(st, c.a);
        // Ce qui est opaque se copie sans mélange.
        const bool opaque = _raccourcis && c.a == 255 && (proche ? tex.opaque(s.x, s.y, s.w, s.h) : tex.opaque());
        SDL_SetTextureBlendMode(st, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Une échelle négative retourne l'image.
        const int retourne = (t.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.d < 0 ? SDL_FLIP_VERTICAL : 0);
        if (retourne)
            SDL_RenderCopyExF(_r, st, &s, &f, 0, nullptr, static_cast<SDL_RendererFlip>(retourne));
        else
            SDL_RenderCopyF(_r, st, &s, &f);
        return;
    }
    // SDL_RenderGeometry expects texture coordinates from 0 to 1: x = 16 in a texture 64 wide
    // becomes 0.25.
    const float tl = static_cast<float>(tex.largeur()), th = static_cast<float>(tex.hauteur());
    const std::vector<Vec2> uv{{source.x / tl, source.y / th},
                               {source.droite() / tl, source.y / th},
                               {source.droite() / tl, source.bas() / th},
                               {source.x / tl, source.bas() / th}};
    // Reached when the transformation is not axis-aligned. The tint and the opacity travel in the
    // vertex colours, and the corners follow the same order as the coordinates above.
    _triangles({dest.position(), {dest.droite(), dest.y}, {dest.droite(), dest.bas()}, {dest.x, dest.bas()}}, {teinte},
               {0, 1, 2, 0, 2, 3}, &tex, &uv);
}
