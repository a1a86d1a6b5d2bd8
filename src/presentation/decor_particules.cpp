// Decor : où est chaque particule du fond au temps t, et les blocs qui la dessinent.
#include <cmath>
#include <string_view>
#include <utility>

#include "presentation/decor.h"

namespace {
// Ramené dans [0, n), aussi pour une valeur négative.
double replie(double v, double n) {
    // fmod keeps the sign of v: for -3 and 10 it gives -3, brought back to 7.
    const double r = std::fmod(v, n);
    return r < 0 ? r + n : r;
}

// Holds only a reference to the caller's list, so it must not outlive it; blocks are appended in
// drawing order, later ones on top.
struct Pinceau {
    std::vector<TraitDecor>& sortie;
    // Bloc d'art en (X, Y) de w × h : un rectangle d'écran calé sur la grille de 4.
    void bloc(double X, double Y, const Couleur& c, int w = 1, int h = 1) {
        // floor rather than a plain cast, so negative positions snap the same way: -0.3 goes to
        // cell -1, pixel -4, where a cast would give 0.
        sortie.push_back(TraitDecor{false, static_cast<float>(Decor::PX * std::floor(X)),
                                    static_cast<float>(Decor::PX * std::floor(Y)), static_cast<float>(Decor::PX * w),
                                    static_cast<float>(Decor::PX * h), c});
    }
};

Couleur hex(std::uint32_t v) { return Couleur::rgb(v); }

// Les trois flammes de la torche : décalage depuis (X - 1, Y) et taille de chaque bloc.
struct BlocFlamme { int dx, dy, w, h; };
// Each row is one shape, listed from the base to the tip; negative dy goes up.
constexpr BlocFlamme FLAMMES[3][3] = {
    {{0, 0, 3, 2}, {0, -2, 2, 2}, {1, -4, 1, 2}},
    {{0, 0, 3, 2}, {1, -2, 2, 2}, {1, -3, 1, 1}},
    {{0, 0, 3, 2}, {0, -2, 3, 2}, {1, -5, 1, 3}},
};

// Ce que voit chaque sorte au moment du dessin : le temps, la taille de l'image, le fond allégé.
struct Instant {
    double t;
    int W, H;
    bool leger;
};

void poussiere(Pinceau& p, const ParticuleDecor& q, const Instant& i) {
    const double X = q.x + 3 * std::sin(0.7 * i.t + q.ph);
    // Subtracting makes the dust rise; on leaving the top it comes back at the bottom.
    const double Y = replie(q.y - 2 * q.v * i.t, i.H);
    p.bloc(X, Y, Couleur(1.0f, 0.95f, 0.75f, static_cast<float>(0.35 + 0.25 * std::sin(2 * i.t + q.ph))));
}

void nuage(Pinceau& p, const ParticuleDecor& q, const Instant& i) {
    // The path is 40 cells longer than the image and starts 20 to its left: for W = 320, X runs
    // from -20 to just under 340, so a cloud up to 20 wide jumps back out of sight.
    const double X = replie(q.x + q.v * i.t, i.W + 40) - 20;
    const double y = q.y;
    const int w = q.w;
    const Couleur blanc(1, 1, 1, 0.95f);
    p.bloc(X, y, blanc, w, 2);
    // The layers derive from w, which must exceed 5 for this one to have a width. With w = 12 they
    // are 12, 7, 4 and 10 cells wide.
    p.bloc(X + 2, y - 1, blanc, w - 5, 1);
    p.bloc(X + 4, y - 2, blanc, w / 3, 1);
    p.bloc(X + 1, y + 2, Couleur(0.85f, 0.9f, 0.95f, 0.9f), w - 2, 1);
}

void papillon(Pinceau& p, const ParticuleDecor& q, const Instant& i) {
    const double X = replie(q.x + q.v * i.t, i.W);
    const double Y = q.y + 6 * std::sin(1.7 * i.t + q.ph);
    p.bloc(X, Y, hex(0x3b2416), 1, 2);
    // The fractional part goes round six times a second: wings spread for the first half, folded
    // for the second. The phase keeps butterflies out of step.
    const double battement = 6 * i.t + q.ph;
    if (battement - std::floor(battement) < 0.5) {
        p.bloc(X - 2, Y - 1, q.c, 2, 2);
        p.bloc(X + 1, Y - 1, q.c, 2, 2);
    } else {
        p.bloc(X - 1, Y - 1, q.c, 1, 2);
        p.bloc(X + 1, Y - 1, q.c, 1, 2);
    }
}

void luciole(Pinceau& p, const ParticuleDecor& q, const Instant& i) {
    const double X = q.x + 8 * std::sin(0.5 * i.t + q.ph);
    const double Y = q.y + 4 * std::cos(0.4 * i.t + q.ph);
    // The negative half of the sine is cut to 0, so the firefly stays dark for half of each cycle.
    const float a = static_cast<float>(std::fmax(0.0, std::sin(2.2 * q.v * i.t + q.ph)));
    p.bloc(X, Y, Couleur(1.0f, 0.95f, 0.4f, a));
    if (a > 0.6f) {
        const Couleur halo(1.0f, 0.9f, 0.3f, 0.4f * a);
        p.bloc(X - 1, Y, halo);
        p.bloc(X + 1, Y, halo);
    }
}

void feuille(Pinceau& p, const ParticuleDecor& q, const Instant& i) {
    const double X = replie(q.x + 6 * std::sin(1.3 * i.t + q.ph) + 2 * i.t, i.W);
    // Starts 5 cells above the image and wraps 5 below it, so the leaf does not pop in or out at
    // the edges.
    const double Y = replie(q.y + q.v * i.t, i.H + 10) - 5;
    p.bloc(X, Y, hex(0xe0a100), 2, 1);
    p.bloc(X + 1, Y + 1, hex(0xd9643a));
}

void flamme(Pinceau& p, const ParticuleDecor& q, const Instant& i) {
    const double x = q.x, y = q.y;
    const Couleur lueur(1.0f, 0.75f, 0.3f, 0.08f);
    // The half cell centres the glow on its column: x = 10 gives 42, the middle of pixels 40 to
    // 44.
    const float cx = static_cast<float>(Decor::PX * (x + 0.5)), cy = static_cast<float>(Decor::PX * (y - 1));
    // Two faint discs share a centre, so the glow is stronger where the smaller one overlaps. They
    // bypass bloc, which makes only rectangles.
    p.sortie.push_back(TraitDecor{true, cx, cy, 9.0f * Decor::PX, 0, lueur});
    p.sortie.push_back(TraitDecor{true, cx, cy, 6.0f * Decor::PX, 0, lueur});
    static const std::uint32_t TEINTES[3] = {0xe63946, 0xf4842a, 0xffd54a};
    // Eight changes a second over three shapes: t = 0.5 gives 4 % 3 = 1. t must not be negative,
    // or the index would be too.
    const int forme = static_cast<int>(std::floor(8 * i.t)) % 3;
    for (int k = 0; k < 3; ++k) {
        const BlocFlamme& b = FLAMMES[forme][k];
        p.bloc(x - 1 + b.dx, y + b.dy, hex(TEINTES[k]), b.w, b.h);
    }
    p.bloc(x, y + 1, hex(0xfff3b0));
}

void vagues(Pinceau& p, const ParticuleDecor&, const Instant& i) {
    for (int r = 0; r < 2; ++r) {
        const double Y = r == 0 ? i.H - 14 : i.H - 8;
        // Crests repeat every 8 cells, so wrapping the shift at 8 shows no jump, and starting at
        // -8 fills the left edge. At t = 1 the first row starts at -2, the second, faster, at -6.
        for (double X = -8 + std::fmod((6 + 4 * r) * i.t, 8.0); X < i.W; X += 8) {
            p.bloc(X, Y, Couleur(1, 1, 1, 0.8f), 3, 1);
            p.bloc(X + 3, Y + 1, Couleur(1, 1, 1, 0.5f), 2, 1);
        }
    }
}

void astre(Pinceau& p, const ParticuleDecor& q, const Instant& i) {
    const double x = q.x, y = q.y;
    // Opacity goes from 0.3 to 1, so the star never goes out; its four rays show only near the
    // peak, above 0.8.
    const float a = static_cast<float>(0.3 + 0.7 * std::fmax(0.0, std::sin(1.5 * i.t + q.ph)));
    p.bloc(x, y, Couleur(0.95f, 0.8f, 0.3f, a));
    if (a > 0.8f) {
        const Couleur rayon(0.95f, 0.8f, 0.3f, 0.4f);
        p.bloc(x - 1, y, rayon);
        p.bloc(x + 1, y, rayon);
        p.bloc(x, y - 1, rayon);
        p.bloc(x, y + 1, rayon);
    }
}

void neige(Pinceau& p, const ParticuleDecor& q, const Instant& i) {
    const double X = q.x + std::sin(i.t + q.ph);
    // Flakes fall within a band: for H = 180, from row 14 to just under 144. The floor of 1 keeps
    // the divisor positive when the image is 50 rows high or less.
    const double Y = 14 + replie(q.y + 3 * i.t, std::fmax(i.H - 50, 1));
    p.bloc(X - 1, Y, hex(0xc5dfe5), 3, 1);
    p.bloc(X, Y - 1, hex(0xc5dfe5), 1, 3);
}

void fantome(Pinceau& p, const ParticuleDecor& q, const Instant& i) {
    const double x = q.x;
    const double Y = q.y + 2 * std::sin(1.2 * i.t + q.ph);
    const Couleur c = hex(i.leger ? 0xe0d3ed : 0xbca3ce);
    p.bloc(x + 2, Y, c, 4, 1);
    p.bloc(x + 1, Y + 1, c, 6, 2);
    p.bloc(x, Y + 3, c, 8, 6);
    // Four single cells, one column in two, give the 8-wide body a ragged hem.
    for (int k = 0; k < 4; ++k) p.bloc(x + 2 * k, Y + 9, c);
    p.bloc(x + 2, Y + 3, hex(0x513366), 1, 2);
    p.bloc(x + 5, Y + 3, hex(0x513366), 1, 2);
}

void chauve_souris(Pinceau& p, const ParticuleDecor& q, const Instant& i) {
    const double x = q.x;
    const double Y = q.y + std::sin(i.t + q.ph);
    // The wing sections move by f and the tips by twice that, so the wings bend up or down around
    // a body that only bobs.
    const int f = std::sin(3 * i.t + q.ph) > 0 ? 1 : -1;
    const Couleur c = hex(0x76538c);
    p.bloc(x, Y, c, 2, 3);
    p.bloc(x - 3, Y + f, c, 3, 2);
    p.bloc(x + 2, Y + f, c, 3, 2);
    p.bloc(x - 5, Y + 2 * f, c, 2, 2);
    p.bloc(x + 5, Y + 2 * f, c, 2, 2);
}

// Chaque sorte de particule et ce qui la dessine ; une sorte inconnue ne dessine rien.
using Dessin = void (*)(Pinceau&, const ParticuleDecor&, const Instant&);
// A new kind needs a function with this signature and an entry here, under the exact text stored
// in k.
constexpr std::pair<std::string_view, Dessin> SORTES[] = {
    {"poussiere", &poussiere}, {"nuage", &nuage},   {"papillon", &papillon}, {"luciole", &luciole},
    {"feuille", &feuille},     {"flamme", &flamme}, {"vagues", &vagues},     {"astre", &astre},
    {"neige", &neige},         {"fantome", &fantome}, {"chauve_souris", &chauve_souris},
};
}  // namespace

// Appends to sortie without clearing it, which lets dessiner_particules empty the list once and
// gather the traits of all its particles. Nothing is kept between calls: the same particle and
// time give the same traits.
void Decor::traits(const ParticuleDecor& q, double t, int W, int H, bool leger, std::vector<TraitDecor>& sortie) {
    Pinceau p{sortie};
    for (const auto& [sorte, dessin] : SORTES)
        if (q.k == sorte) return dessin(p, q, Instant{t, W, H, leger});
}
