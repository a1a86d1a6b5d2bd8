// Decor : où est chaque particule du fond au temps t, et les blocs qui la dessinent.
#include <cmath>

#include "presentation/decor.h"

namespace {
// Ramené dans [0, n), aussi pour une valeur négative.
double replie(double v, double n) {
    const double r = std::fmod(v, n);
    return r < 0 ? r + n : r;
}

struct Pinceau {
    std::vector<TraitDecor>& sortie;
    // Bloc d'art en (X, Y) de w × h : un rectangle d'écran calé sur la grille de 4.
    void bloc(double X, double Y, const Couleur& c, int w = 1, int h = 1) {
        sortie.push_back(TraitDecor{false, static_cast<float>(Decor::PX * std::floor(X)),
                                    static_cast<float>(Decor::PX * std::floor(Y)), static_cast<float>(Decor::PX * w),
                                    static_cast<float>(Decor::PX * h), c});
    }
};

Couleur hex(std::uint32_t v) { return Couleur::rgb(v); }

// Les trois flammes de la torche : décalage depuis (X - 1, Y) et taille de chaque bloc.
struct BlocFlamme { int dx, dy, w, h; };
constexpr BlocFlamme FLAMMES[3][3] = {
    {{0, 0, 3, 2}, {0, -2, 2, 2}, {1, -4, 1, 2}},
    {{0, 0, 3, 2}, {1, -2, 2, 2}, {1, -3, 1, 1}},
    {{0, 0, 3, 2}, {0, -2, 3, 2}, {1, -5, 1, 3}},
};
}  // namespace

void Decor::traits(const ParticuleDecor& q, double t, int W, int H, bool leger, std::vector<TraitDecor>& sortie) {
    Pinceau p{sortie};
    const double x = q.x, y = q.y, v = q.v, ph = q.ph;
    const std::string& k = q.k;
    if (k == "poussiere") {
        const double X = x + 3 * std::sin(0.7 * t + ph);
        const double Y = replie(y - 2 * v * t, H);
        p.bloc(X, Y, Couleur(1.0f, 0.95f, 0.75f, static_cast<float>(0.35 + 0.25 * std::sin(2 * t + ph))));
    } else if (k == "nuage") {
        const double X = replie(x + v * t, W + 40) - 20;
        const int w = q.w;
        const Couleur blanc(1, 1, 1, 0.95f);
        p.bloc(X, y, blanc, w, 2);
        p.bloc(X + 2, y - 1, blanc, w - 5, 1);
        p.bloc(X + 4, y - 2, blanc, w / 3, 1);
        p.bloc(X + 1, y + 2, Couleur(0.85f, 0.9f, 0.95f, 0.9f), w - 2, 1);
    } else if (k == "papillon") {
        const double X = replie(x + v * t, W);
        const double Y = y + 6 * std::sin(1.7 * t + ph);
        p.bloc(X, Y, hex(0x3b2416), 1, 2);
        const double battement = 6 * t + ph;
        if (battement - std::floor(battement) < 0.5) {
            p.bloc(X - 2, Y - 1, q.c, 2, 2);
            p.bloc(X + 1, Y - 1, q.c, 2, 2);
        } else {
            p.bloc(X - 1, Y - 1, q.c, 1, 2);
            p.bloc(X + 1, Y - 1, q.c, 1, 2);
        }
    } else if (k == "luciole") {
        const double X = x + 8 * std::sin(0.5 * t + ph);
        const double Y = y + 4 * std::cos(0.4 * t + ph);
        const float a = static_cast<float>(std::fmax(0.0, std::sin(2.2 * v * t + ph)));
        p.bloc(X, Y, Couleur(1.0f, 0.95f, 0.4f, a));
        if (a > 0.6f) {
            const Couleur halo(1.0f, 0.9f, 0.3f, 0.4f * a);
            p.bloc(X - 1, Y, halo);
            p.bloc(X + 1, Y, halo);
        }
    } else if (k == "feuille") {
        const double X = replie(x + 6 * std::sin(1.3 * t + ph) + 2 * t, W);
        const double Y = replie(y + v * t, H + 10) - 5;
        p.bloc(X, Y, hex(0xe0a100), 2, 1);
        p.bloc(X + 1, Y + 1, hex(0xd9643a));
    } else if (k == "flamme") {
        const Couleur lueur(1.0f, 0.75f, 0.3f, 0.08f);
        const float cx = static_cast<float>(PX * (x + 0.5)), cy = static_cast<float>(PX * (y - 1));
        sortie.push_back(TraitDecor{true, cx, cy, 9.0f * PX, 0, lueur});
        sortie.push_back(TraitDecor{true, cx, cy, 6.0f * PX, 0, lueur});
        static const std::uint32_t TEINTES[3] = {0xe63946, 0xf4842a, 0xffd54a};
        const int forme = static_cast<int>(std::floor(8 * t)) % 3;
        for (int i = 0; i < 3; ++i) {
            const BlocFlamme& b = FLAMMES[forme][i];
            p.bloc(x - 1 + b.dx, y + b.dy, hex(TEINTES[i]), b.w, b.h);
        }
        p.bloc(x, y + 1, hex(0xfff3b0));
    } else if (k == "vagues") {
        for (int i = 0; i < 2; ++i) {
            const double Y = i == 0 ? H - 14 : H - 8;
            for (double X = -8 + std::fmod((6 + 4 * i) * t, 8.0); X < W; X += 8) {
                p.bloc(X, Y, Couleur(1, 1, 1, 0.8f), 3, 1);
                p.bloc(X + 3, Y + 1, Couleur(1, 1, 1, 0.5f), 2, 1);
            }
        }
    } else if (k == "astre") {
        const float a = static_cast<float>(0.3 + 0.7 * std::fmax(0.0, std::sin(1.5 * t + ph)));
        p.bloc(x, y, Couleur(0.95f, 0.8f, 0.3f, a));
        if (a > 0.8f) {
            const Couleur rayon(0.95f, 0.8f, 0.3f, 0.4f);
            p.bloc(x - 1, y, rayon);
            p.bloc(x + 1, y, rayon);
            p.bloc(x, y - 1, rayon);
            p.bloc(x, y + 1, rayon);
        }
    } else if (k == "neige") {
        const double X = x + std::sin(t + ph);
        const double Y = 14 + replie(y + 3 * t, std::fmax(H - 50, 1));
        p.bloc(X - 1, Y, hex(0xc5dfe5), 3, 1);
        p.bloc(X, Y - 1, hex(0xc5dfe5), 1, 3);
    } else if (k == "fantome") {
        const double Y = y + 2 * std::sin(1.2 * t + ph);
        const Couleur c = hex(leger ? 0xe0d3ed : 0xbca3ce);
        p.bloc(x + 2, Y, c, 4, 1);
        p.bloc(x + 1, Y + 1, c, 6, 2);
        p.bloc(x, Y + 3, c, 8, 6);
        for (int i = 0; i < 4; ++i) p.bloc(x + 2 * i, Y + 9, c);
        p.bloc(x + 2, Y + 3, hex(0x513366), 1, 2);
        p.bloc(x + 5, Y + 3, hex(0x513366), 1, 2);
    } else if (k == "chauve_souris") {
        const double Y = y + std::sin(t + ph);
        const int f = std::sin(3 * t + ph) > 0 ? 1 : -1;
        const Couleur c = hex(0x76538c);
        p.bloc(x, Y, c, 2, 3);
        p.bloc(x - 3, Y + f, c, 3, 2);
        p.bloc(x + 2, Y + f, c, 3, 2);
        p.bloc(x - 5, Y + 2 * f, c, 2, 2);
        p.bloc(x + 5, Y + 2 * f, c, 2, 2);
    }
}
