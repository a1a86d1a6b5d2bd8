// Géométrie 2D : points, rectangles et transformations affines du rendu et des entrées.
#pragma once
#include <algorithm>
#include <cmath>

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Rect {
    float x = 0, y = 0, l = 0, h = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float l_, float h_) : x(x_), y(y_), l(l_), h(h_) {}
    constexpr Rect(Vec2 pos, Vec2 taille) : x(pos.x), y(pos.y), l(taille.x), h(taille.y) {}
    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 taille() const { return {l, h}; }
    constexpr Vec2 centre() const { return {x + l / 2, y + h / 2}; }
    constexpr float droite() const { return x + l; }
    constexpr float bas() const { return y + h; }
    // Bord gauche et haut compris, droit et bas exclus : deux rectangles voisins ne partagent rien.
    constexpr bool contient(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + l && p.y < y + h; }
    constexpr bool operator==(const Rect&) const = default;
};

// Transformation affine : p' = (a·x + c·y + tx, b·x + d·y + ty).
struct Transformation {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transformation translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Transformation echelle(Vec2 e) { return {e.x, 0, 0, e.y, 0, 0}; }
    static Transformation rotation(float radians) {
        const float co = std::cos(radians), si = std::sin(radians);
        return {co, si, -si, co, 0, 0};
    }
    // Échelle et rotation autour d'un pivot (la rotation tourne dans le sens horaire à l'écran).
    static Transformation autour(Vec2 pivot, Vec2 e, float radians) {
        return translation(pivot) * rotation(radians) * echelle(e) * translation(Vec2(-pivot.x, -pivot.y));
    }

    // (this * o)(p) = this(o(p)).
    Transformation operator*(const Transformation& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 appliquer(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // L'inverse ; une transformation écrasée (échelle 0) n'en a pas : rend faux.
    bool inverse(Transformation& sortie) const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return false;
        const float k = 1 / det;
        sortie = {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
        return true;
    }
    // Le facteur d'agrandissement moyen (racine du déterminant) : pixels réels par unité.
    float echelle_moyenne() const { return std::sqrt(std::fabs(a * d - b * c)); }
    // Sans rotation ni cisaillement : les rectangles restent des rectangles alignés.
    bool alignee() const { return b == 0 && c == 0; }
};
