// Forme : la figure d'un jeton, disque, croissant ou polygone tourné, sans lissage des bords.
#include <cmath>
#include <numbers>

#include "contenu/forme.h"
#include "moteur/dessin/rendu.h"
#include "moteur/systeme/utf8.h"

// Turns a shape token into a figure and paints it. The constructor hands its code to definir,
// which fills type, couleur, echelle and angle; drawing reads those fields back. Discs are painted
// directly from centre and rayon, while polygons go from unit outlines through points, which
// rotates, scales and places them at each call, so a new size or angle needs no update step.
Forme::Forme(std::string_view code) {
    definir_nom("forme");
    definir(code);
}

void Forme::definir(std::string_view code) {
    echelle = 0.8f;
    angle = 0.0f;
    const std::string bas = Utf8::minuscules(Utf8::rogner(code));
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= bas.size(); ++i) {
        // The end of the text closes a word just as a dash does, so the last one is not lost:
        // triangle-rouge-grand sets type, then couleur, then echelle to 1.
        if (i < bas.size() && bas[i] != '-') continue;
        const std::string_view mot(bas.data() + debut, i - debut);
        debut = i + 1;
        if (est_mot_forme(mot)) type = std::string(mot);
        else if (const Couleur* c = couleur_de(mot)) couleur = *c;
        else if (const float* a = angle_de(mot)) angle = *a;
        else if (mot == "petit") echelle = 0.5f;
        else if (mot == "grand") echelle = 1.0f;
    }
}

std::vector<Vec2> Forme::points_unite(std::string_view type) {
    if (type == "carre") return {{-0.85f, -0.85f}, {0.85f, -0.85f}, {0.85f, 0.85f}, {-0.85f, 0.85f}};
    if (type == "losange") return {{0, -1}, {0.75f, 0}, {0, 1}, {-0.75f, 0}};
    if (type == "triangle") return {{0, -1}, {0.95f, 0.75f}, {-0.95f, 0.75f}};
    if (type == "fleche")
        return {{0, -1}, {0.8f, -0.1f}, {0.32f, -0.1f}, {0.32f, 1}, {-0.32f, 1}, {-0.32f, -0.1f}, {-0.8f, -0.1f}};
    std::vector<Vec2> p;
    if (type == "etoile") {
        for (int i = 0; i < 10; ++i) {
            // Starting at -90 degrees puts the first tip at the top, as y points down; odd steps
            // fall on the inner radius 0.45.
            const double a = (-90.0 + 36.0 * i) * std::numbers::pi / 180;
            const double d = i % 2 == 0 ? 1.0 : 0.45;
            p.emplace_back(static_cast<float>(d * std::cos(a)), static_cast<float>(d * std::sin(a)));
        }
    } else if (type == "coeur") {
        for (int i = 0; i < 40; ++i) {
            const double t = 2 * std::numbers::pi * i / 40;
            const double x = 16 * std::pow(std::sin(t), 3);
            const double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
            // Dividing by 17 brings the lower tip, at t = pi where y is 17, exactly to radius 1.
            p.emplace_back(static_cast<float>(x / 17), static_cast<float>(y / 17));
        }
    }
    return p;
}

std::vector<Vec2> Forme::points() const {
    std::vector<Vec2> p = points_unite(type);
    const Vec2 c = centre();
    const float r = rayon(), co = std::cos(angle), si = std::sin(angle);
    // With y down, a positive angle turns clockwise: at pi/2 the arrow tip (0, -1) goes to (1, 0),
    // the right.
    for (Vec2& q : p) q = c + Vec2((q.x * co - q.y * si) * r, (q.x * si + q.y * co) * r);
    return p;
}

void Forme::_dessiner(Rendu& r) {
    const Vec2 c = centre();
    const float rayon_ = rayon();
    if (type == "rond" || type == "lune") {
        r.disque(c, rayon_, couleur, false);
        // Le creux du croissant a la couleur d'une tuile au repos, quoi qu'il y ait dessous.
        if (type == "lune") r.disque(c + Vec2(0.45f * rayon_, -0.2f * rayon_), 0.8f * rayon_, Couleur::rgb(0xfffdf7), false);
        return;
    }
    const std::vector<Vec2> p = points();
    if (!p.empty()) r.polygone(p, couleur);
}
