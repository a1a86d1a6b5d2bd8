// Decor : les peintres des scènes, pixel par pixel d'art, depuis un générateur à graine fixe.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "presentation/decor.h"
#include "presentation/ui.h"

namespace {
// Paints a scene's background into an RGBA image and fills the list of moving particles that goes
// with it. Decor::peindre sizes the image, lays the paper colour and its dots, then hands a
// canvas, a random generator and the particle list to one scene painter chosen by theme or type.
// The painters work back to front, since a later pixel covers or blends with the earlier one. They
// share one generator started from a fixed seed, so adding, removing or reordering a draw changes
// what is painted after it. The image size must be set before the canvas is built.
constexpr double DEUX_PI = 2 * std::numbers::pi;

Couleur hex(std::uint32_t v) { return Couleur::rgb(v); }

// Le générateur d'une construction : mêmes tirages, même image, à chaque fois.
class Tirage {
public:
    // Each new generator restarts the same sequence, so two calls of peindre with the same
    // arguments give the same scene.
    Tirage() : _g(Decor::GRAINE) {}
    // Réel dans [0, 1).
    double reel() { return static_cast<double>(_g() >> 11) * 0x1.0p-53; }
    // Takes one draw, like the two single-value forms beside it; a and b only rescale it.
    double reel(double a, double b) { return a + (b - a) * reel(); }
    double sous(double n) { return n * reel(); }
    // Entier dans [a, b], bornes comprises.
    int entier(int a, int b) {
        // An empty or single-value range returns a without taking a draw, so the sequence does not
        // advance here.
        if (b <= a) return a;
        // The + 1 makes b reachable: for entier(3, 6), a draw of 0.99 gives floor(3.96) = 3, hence
        // 6, while 0.2 gives floor(0.8) = 0, hence 3.
        return a + static_cast<int>(std::floor(reel() * (b - a + 1)));
    }
    float phase() { return static_cast<float>(sous(DEUX_PI)); }

private:
    std::mt19937_64 _g;
};

// La toile d'une construction et ses primitives de dessin.
class Toile {
public:
    // The size is copied once here, so the image must have its final dimensions by now and must
    // outlive the canvas.
    Toile(ImageRGBA& img) : _img(img), _l(img.largeur()), _h(img.hauteur()) {}
    int W() const { return _l; }
    int H() const { return _h; }

    // Hors de l'image : ignoré ; une couleur translucide se compose sur ce qui est là.
    void p(int x, int y, const Couleur& c) {
        if (x < 0 || y < 0 || x >= _l || y >= _h) return;
        // Pixels are four bytes each, row after row; the cast comes before the product so that the
        // offset is computed in std::size_t.
        std::uint8_t* d = _img.donnees() + (static_cast<std::size_t>(y) * _l + x) * 4;
        if (c.a >= 1) {
            d[0] = c.r8(); d[1] = c.g8(); d[2] = c.b8(); d[3] = 255;
            return;
        }
        // Source-over blending with straight alpha: a is the new colour's share and da what was
        // there. Half-transparent white over opaque black gives oa = 1 and v = 0.5, stored as 128.
        const float a = c.a < 0 ? 0 : c.a;
        const float da = d[3] / 255.0f;
        const float oa = a + da * (1 - a);
        // Nothing visible on either side: leaving now avoids dividing by zero in canal.
        if (oa <= 0) return;
        auto canal = [&](float s, std::uint8_t dst) {
            const float v = (s * a + dst / 255.0f * da * (1 - a)) / oa;
            // Clamped before the conversion, because a value outside 0 to 255 would not fit the
            // byte.
            return static_cast<std::uint8_t>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255));
        };
        d[0] = canal(c.r, d[0]);
        d[1] = canal(c.g, d[1]);
        d[2] = canal(c.b, d[2]);
        d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
    }
    // Clipping is left to p, so a rectangle may stick out of the image; a zero or negative width
    // or height paints nothing. Translucent rectangles that overlap add up where they cross.
    void r(int x, int y, int w, int h, const Couleur& c) {
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx) p(xx, yy, c);
    }
    // The extra rayon in the limit rounds the outline for small sizes. With rayon 2 the limit is
    // 6: (2, 1) gives 5 and is kept, (2, 2) gives 8 and is dropped, leaving a 5 by 5 square
    // without its corners. With rayon 1 the limit is 2 and the full 3 by 3 square is painted.
    void disque(int cx, int cy, int rayon, const Couleur& c) {
        for (int dy = -rayon; dy <= rayon; ++dy)
            for (int dx = -rayon; dx <= rayon; ++dx)
                if (dx * dx + dy * dy <= rayon * rayon + rayon) p(cx + dx, cy + dy, c);
    }
    // Une ligne de largeur 2j + 1 centrée sur x.
    void ligne_centree(int x, int y, int j, const Couleur& c) { r(x - j, y, 2 * j + 1, 1, c); }

private:
    ImageRGBA& _img;
    int _l, _h;
};

// Borrows the canvas, the generator and the list for the length of one peindre call. It is built
// with braces, so the order of these three members matters.
struct Peintre {
    Toile& t;
    Tirage& g;
    std::vector<ParticuleDecor>& parts;

    // The reference points into the vector and may dangle after the next ajouter; callers fill the
    // particle in before asking for another.
    ParticuleDecor& ajouter(const char* k) {
        parts.push_back(ParticuleDecor{});
        parts.back().k = k;
        return parts.back();
    }

    // Specks start across the full width but only above hauteur, which lets a scene keep them
    // clear of its lower part.
    void poussiere(int n, double hauteur, double vmin, double vmax) {
        for (int i = 0; i < n; ++i) {
            ParticuleDecor& q = ajouter("poussiere");
            q.x = static_cast<float>(g.sous(t.W()));
            q.y = static_cast<float>(g.sous(hauteur));
            q.v = static_cast<float>(g.reel(vmin, vmax));
            q.ph = g.phase();
        }
    }

    void bibliotheque() {
        const int W = t.W(), H = t.H();
        t.r(0, 0, W, 3, hex(0x6e4628));
        t.r(0, 3, W, 1, hex(0x3b2416));
        for (int x = 6; x < W; x += 24) t.r(x, 1, 2, 1, hex(0x8a5a33));
        // Top row of the shelf board: books stand on it and are measured upwards from here. The
        // dark back behind them is 21 rows high and the tallest book 19, so a strip of shadow
        // remains above.
        const int base = H - 5;
        t.r(0, base - 21, W, 21, hex(0x4a2e1a));
        static const std::uint32_t TEINTES[] = {0xc0392b, 0x2a7f9e, 0x3da35d, 0xe0a100, 0x8e5bd6,
                                                0xd9643a, 0x2b5d8a, 0xa8743c, 0xc06c84};
        const Couleur dessus = hex(0x2b1a10);
        const Couleur dorure(1.0f, 0.9f, 0.5f, 0.8f);
        // The loop has no step of its own: each pass moves x forward by the width just painted, at
        // least 3, which is what ends it.
        for (int x = 0; x < W;) {
            const int w = g.entier(3, 6);
            const int h = g.entier(12, 19);
            const Couleur c = hex(TEINTES[g.entier(0, 8)]);
            // About one book in eight lies flat. It is w + 3 long and 4 high, and x moves by w + 4
            // to leave a one-pixel gap; its drawn h goes unused, but the draw still counts in the
            // sequence.
            if (g.reel() < 0.12) {
                // Un livre couché.
                t.r(x, base - 4, w + 3, 4, c.foncee(0.1f));
                t.r(x, base - 4, w + 3, 1, dessus);
                x += w + 4;
                continue;
            }
            const int haut = base - h;
            t.r(x, haut, w, h, c);
            t.r(x + w - 1, haut, 1, h, c.foncee(0.3f));
            t.r(x, haut, w, 1, dessus);
            t.r(x, haut + h / 3, w - 1, 2, c.eclaircie(0.45f));
            // Only covers at least 5 wide get the gilt line, which stops one pixel short of each
            // side. Its alpha of 0.8 lets the cover colour show through.
            if (w >= 5) t.r(x + 1, base - 4, w - 2, 1, dorure);
            x += w;
            if (g.reel() < 0.3) x += 1;
        }
        t.r(0, base, W, 2, hex(0xc08a4e));
        t.r(0, base + 2, W, 2, hex(0x8a5a33));
        t.r(0, H - 1, W, 1, hex(0x3b2416));
        poussiere(18, H - 30, 0.5, 1.2);
    }

    void jardin() {
        const int W = t.W(), H = t.H();
        const Couleur ciel = hex(0xcfe8f7);
        // The sky fades out by dithering. Rows 0 to 3 have k above 0.8 and are solid; below, only
        // every other pixel of a checkerboard is a candidate, kept with probability 1.1 k, so 0.55
        // at row 9. The short-circuit means solid rows and skipped cells take no draw, so the
        // number of draws depends on W.
        for (int y = 0; y < 18; ++y) {
            const double k = 1 - y / 18.0;
            for (int x = 0; x < W; ++x)
                if (k > 0.8 || ((x + y) % 2 == 0 && g.reel() < 1.1 * k)) t.p(x, y, ciel);
        }
        // Two rows of hills, column by column: the far one is 7 to 25 pixels high, the near one 5
        // to 13. The near one is painted second and covers the far one where they meet.
        for (int x = 0; x < W; ++x) {
            const int loin = static_cast<int>(16 + 6 * std::sin(x / 37.0) + 3 * std::sin(x / 13.0));
            t.r(x, H - loin, 1, loin, hex(0xa8d58a));
            t.p(x, H - loin, hex(0xc8e6a8));
            const int pres = static_cast<int>(9 + 4 * std::sin(x / 23.0 + 2));
            t.r(x, H - pres, 1, pres, hex(0x7cc242));
            t.p(x, H - pres, hex(0xa8d58a));
            if (x % 3 == 0) t.p(x, H - pres - 1, hex(0x5f9e2f));
        }
        static const std::uint32_t PETALES[] = {0xf28aa5, 0xffd54a, 0xffffff, 0xb48ee8, 0xe63946};
        for (int i = 0; i < 26; ++i) {
            // The margins keep the side petals inside the image; a stem that reaches below the
            // last row is cut by p.
            const int x = g.entier(2, W - 3);
            const int y = H - g.entier(2, 7);
            t.p(x, y + 1, hex(0x4f8f2a));
            t.p(x, y + 2, hex(0x4f8f2a));
            const Couleur c = hex(PETALES[i % 5]);
            t.p(x - 1, y, c);
            t.p(x + 1, y, c);
            t.p(x, y - 1, c);
            t.p(x, y, hex(0xf4a261));
        }
        t.disque(W - 14, 9, 5, hex(0xffd54a));
        t.disque(W - 15, 8, 2, hex(0xfff3b0));
        for (int i = 0; i < 3; ++i) {
            ParticuleDecor& q = ajouter("nuage");
            q.x = static_cast<float>(g.sous(W));
            // Each cloud gets its own band of heights: 3 to 6, 7 to 10, then 11 to 14.
            q.y = static_cast<float>(3 + 4 * i + g.entier(0, 3));
            q.v = static_cast<float>(g.reel(2, 4));
            q.w = g.entier(12, 20);
        }
        static const std::uint32_t AILES[] = {0xff9db0, 0xffd54a, 0x8ec5ff, 0xc9a0ff};
        for (int i = 0; i < 4; ++i) {
            ParticuleDecor& q = ajouter("papillon");
            q.x = static_cast<float>(g.sous(W));
            q.y = static_cast<float>(H - g.reel(20, 40));
            // Butterflies with an odd index get a negative speed, so the two halves move in
            // opposite directions.
            q.v = static_cast<float>(g.reel(6, 12)) * (i % 2 == 1 ? -1 : 1);
            q.ph = g.phase();
            q.c = hex(AILES[i]);
        }
    }

    // Three triangular tiers, widest at the bottom, above a trunk whose last row is bas - 1. For h
    // = 20 the tiers have 9, 7 and 5 rows; row j is 2j + 1 wide, so the lowest one ends 17 pixels
    // wide on row bas - 4, just above the trunk.
    void sapin(int x, int bas, int h, const Couleur& c) {
        t.r(x - 1, bas - 3, 2, 3, hex(0x6e4628));
        for (int e = 0; e < 3; ++e) {
            const int haut = bas - 3 - (h * (e + 1)) / 4 - 2;
            const int n = static_cast<int>(0.45 * h) - 2 * e;
            for (int j = 0; j < n; ++j) t.ligne_centree(x, haut + j - n / 2 + 2, j, c);
        }
        t.p(x, bas - 4 - h, c);
    }

    void foret() {
        const int W = t.W(), H = t.H();
        for (int x = 0; x < W; ++x) {
            const int h = static_cast<int>(4 + 2 * std::sin(x / 5.0) + std::sin(x / 2.3));
            t.r(x, 0, 1, h, hex(0x6fa65a));
            t.p(x, h, hex(0x4f8f2a));
        }
        // The far trees are paler, taller and painted first; the nearer ones come over them. x and
        // h are drawn in separate statements because C++ does not fix the order in which call
        // arguments are evaluated, and swapped draws would change the forest.
        for (int i = 0; i < 16; ++i) {
            const int x = g.entier(0, W);
            const int h = g.entier(18, 28);
            sapin(x, H - 4, h, hex(0xb9d6a4));
        }
        for (int i = 0; i < 10; ++i) {
            const int x = g.entier(0, W);
            const int h = g.entier(14, 22);
            sapin(x, H - 2, h, hex(0x5f9e4a));
        }
        // Painted after the trees, so it hides the last trunk row of the near ones.
        t.r(0, H - 3, W, 3, hex(0x8a6a3a));
        t.r(0, H - 3, W, 1, hex(0x6fa65a));
        for (int i = 0; i < 6; ++i) {
            const int m = g.entier(4, W - 4);
            const int r = H - 4;
            t.r(m, r - 2, 1, 2, hex(0xfffdf5));
            t.r(m - 2, r - 4, 5, 2, hex(0xe63946));
            t.p(m - 1, r - 4, hex(0xffffff));
            t.p(m + 1, r - 3, hex(0xffffff));
        }
        for (int i = 0; i < 12; ++i) {
            ParticuleDecor& q = ajouter("luciole");
            q.x = static_cast<float>(g.sous(W));
            q.y = static_cast<float>(g.reel(0.45 * H, H - 8));
            q.ph = g.phase();
            q.v = static_cast<float>(g.reel(0.6, 1.4));
        }
        for (int i = 0; i < 6; ++i) {
            ParticuleDecor& q = ajouter("feuille");
            q.x = static_cast<float>(g.sous(W));
            q.y = static_cast<float>(g.sous(H));
            q.v = static_cast<float>(g.reel(5, 9));
            q.ph = g.phase();
        }
    }

    // Paints a column 26 wide whose left edge is s, with its torch and banner. The heights are
    // fixed rather than derived from H, so the image must be tall enough to show them.
    void pilier(int s) {
        const int H = t.H();
        const Couleur joint = hex(0x8a8296);
        t.r(s, 0, 26, H, hex(0xa9a2b4));
        for (int y = 0; y < H; y += 5) {
            t.r(s, y, 26, 1, joint);
            // Every other course shifts its joints by half a brick. At s = 0 an even course has
            // joints at 0, 8, 16 and 24; an odd one starts at -4, pulled back to 0, then 4, 12 and
            // 20.
            const int d = (y / 5) % 2 == 0 ? 0 : 4;
            for (int x = s - d; x < s + 26; x += 8) t.r(x < s ? s : x, y, 1, 5, joint);
            for (int x = s; x < s + 26; ++x)
                if (g.reel() < 0.05) t.p(x, y + 2, hex(0xc4bdcc));
        }
        // The dark edge goes on the side facing the middle of the image: the last column for the
        // pillar at 0, the first for the other one.
        t.r(s == 0 ? 25 : s, 0, 1, H, hex(0x5d5568));
        const int torche = s + 13;
        t.r(torche - 1, 82, 3, 9, hex(0x6e4628));
        t.r(torche - 2, 81, 5, 2, hex(0x3b2416));
        ParticuleDecor& f = ajouter("flamme");
        f.x = static_cast<float>(torche);
        f.y = 80;
        const int b = s + 6;
        const Couleur violet = hex(0x8e44ad);
        t.r(b, 26, 14, 26, violet);
        t.r(b, 26, 14, 2, hex(0xe0a100));
        // Fringe under the banner, mirrored from both sides: even steps land on row 52, odd ones
        // on 53, and the two halves meet at b + 6 and b + 7.
        for (int i = 0; i <= 6; ++i) {
            t.p(b + i, 52 + i % 2, violet);
            t.p(b + 13 - i, 52 + i % 2, violet);
        }
        t.disque(b + 7, 38, 3, hex(0xe0a100));
        t.p(b + 7, 38, violet);
    }

    void tour() {
        const int W = t.W(), H = t.H();
        pilier(0);
        pilier(W - 26);
        // The floor comes after the pillars to cover their feet.
        t.r(0, H - 6, W, 6, hex(0x9b93a6));
        for (int x = 0; x < W; x += 10) t.r(x, H - 6, 1, 6, hex(0x7d7589));
        t.r(0, H - 6, W, 1, hex(0x5d5568));
    }

    void mer() {
        const int W = t.W(), H = t.H();
        t.r(0, H - 14, W, 14, hex(0x7ec8e3));
        t.r(0, H - 6, W, 6, hex(0x4a90d9));
        // This particle carries only its kind; no position, speed or phase is set.
        ajouter("vagues");
    }

    void nuit() {
        const int W = t.W(), H = t.H();
        t.disque(24, 14, 7, hex(0xfff3b0));
        // The moon becomes a crescent by painting a second disc in the scene's background colour
        // over it. This value must stay equal to the one couleur_fond returns for "nuit", or the
        // disc shows.
        t.disque(27, 12, 6, hex(0xe9e6f5));
        for (int i = 0; i < 40; ++i) {
            ParticuleDecor& q = ajouter("astre");
            q.x = static_cast<float>(g.entier(0, W));
            q.y = static_cast<float>(g.entier(0, H));
            q.ph = g.phase();
        }
    }

    void halloween() {
        const int W = t.W(), H = t.H();
        const Couleur violet = hex(0x513366);
        t.r(0, 0, W, 1, violet);
        for (int x = 64; x < W - 16; x += 15) {
            // Pennants alternate with x: 64 / 15 = 4 is orange, 79 / 15 = 5 is purple. Each
            // shrinks from 10 pixels to 2 over five rows.
            const Couleur c = (x / 15) % 2 == 0 ? hex(0xd98338) : violet;
            for (int j = 0; j < 5; ++j) t.r(x + j, 1 + j, 10 - 2 * j, 1, c);
        }
        t.disque(W - 18, 21, 9, hex(0xe7c669));
        // Cuts the crescent with the halloween background of couleur_fond; the two colours must
        // change together.
        t.disque(W - 14, 18, 8, hex(0xf5edf8));
        t.r(0, H - 3, W, 3, violet);
        for (int x : {12, 34, W - 36, W - 14}) {
            const int y = H - 12;
            // Three overlapping discs make the ribs of the pumpkin; the lightest is painted last
            // so that it sits in front.
            t.disque(x - 3, y, 7, hex(0xbf602d));
            t.disque(x + 3, y, 7, hex(0xdf8433));
            t.disque(x, y, 6, hex(0xf4a445));
            t.r(x - 1, y - 10, 2, 4, hex(0x617345));
            t.r(x - 4, y - 2, 2, 2, violet);
            t.r(x + 2, y - 2, 2, 2, violet);
            t.r(x - 3, y + 3, 6, 1, violet);
            t.p(x - 4, y + 2, violet);
            t.p(x + 3, y + 2, violet);
        }
        for (int x : {5, W - 13}) {
            ParticuleDecor& q = ajouter("fantome");
            q.x = static_cast<float>(x);
            q.y = 48;
            q.ph = g.phase();
        }
        for (int x : {76, W - 48}) {
            ParticuleDecor& q = ajouter("chauve_souris");
            q.x = static_cast<float>(x);
            q.y = 10;
            q.ph = g.phase();
        }
    }

    void noel() {
        const int W = t.W(), H = t.H();
        const Couleur sapin_vert = hex(0x427564), rouge = hex(0xc94c55), or_ = hex(0xe8b953);
        t.r(0, 0, W, 2, sapin_vert);
        for (int x = 10; x < W; x += 14) {
            t.r(x, 2, 1, 2, sapin_vert);
            // Baubles come every 14 pixels from 10, so x % 28 is 10, then 24, then 10 again: red
            // and gold alternate.
            t.disque(x, 5, 2, x % 28 == 10 ? rouge : or_);
        }
        t.r(0, H - 3, W, 3, hex(0xc5dfe5));
        for (int x : {16, W - 17}) {
            const int y = H - 28;
            t.r(x - 1, y + 14, 3, 12, hex(0x8a5a33));
            // Each tier has 8 rows but starts only 6 below the previous one, so they overlap by
            // two rows. They also cover the top of the trunk, painted before them.
            for (int e = 0; e < 3; ++e)
                for (int j = 0; j < 8; ++j) t.ligne_centree(x, y + 6 * e + j, j, sapin_vert);
            t.disque(x, y - 2, 2, or_);
            t.disque(x + 3, y + 5, 1, rouge);
            t.disque(x - 3, y + 11, 1, rouge);
            t.disque(x + 3, y + 17, 1, rouge);
            t.r(x - 6, y + 8, 4, 1, hex(0xffffff));
            t.r(x + 2, y + 14, 4, 1, hex(0xffffff));
        }
        const Couleur ruban = hex(0xf4d785);
        for (int x : {34, W - 43}) {
            t.r(x, H - 11, 10, 8, rouge);
            t.r(x + 4, H - 11, 2, 8, ruban);
            t.r(x, H - 8, 10, 1, ruban);
            t.r(x + 2, H - 13, 6, 2, ruban);
        }
        for (int i = 0; i < 18; ++i) {
            ParticuleDecor& q = ajouter("neige");
            // Flakes stay near the two side edges, even ones left and odd ones right. Only the
            // chosen branch runs, so each flake takes one draw for x.
            q.x = static_cast<float>(i % 2 == 0 ? g.reel(2, 10) : g.reel(W - 10, W - 2));
            q.y = static_cast<float>(g.reel(14, H - 36));
            q.ph = g.phase();
        }
    }
};
}  // namespace

// The theme is tested first and wins over the type: "noel" with "nuit" gives the noel colour.
// Other types, "bibliotheque" among them, get the paper colour.
Couleur Decor::couleur_fond(const std::string& type, const std::string& theme) {
    if (theme == "halloween") return hex(0xf5edf8);
    if (theme == "noel") return hex(0xedf5f6);
    if (type == "tour") return hex(0xf1edf4);
    if (type == "mer") return hex(0xeef6f6);
    if (type == "nuit") return hex(0xe9e6f5);
    if (type == "jardin") return hex(0xf6f4e2);
    if (type == "foret") return hex(0xf3f2df);
    return UI::PAPIER;
}

void Decor::peindre(const std::string& type, const std::string& theme, bool leger, int W, int H, ImageRGBA& image,
                    std::vector<ParticuleDecor>& parts) {
    // Must come before the Toile, which copies the dimensions.
    image.creer(W, H);
    Tirage g;
    Toile t(image);
    const Couleur fond = couleur_fond(type, theme);
    image.remplir(fond);
    const Couleur point = fond.foncee(0.05f);
    // Staggered dots: row 3 starts at x = 0, row 12 at 6, row 21 at 0 again. They go down before
    // the scene, which paints over them.
    for (int y = 3; y < H; y += 9)
        for (int x = (y / 9) % 2 == 0 ? 0 : 6; x < W; x += 12) t.p(x, y, point);
    // The caller's list is replaced, not extended.
    parts.clear();
    Peintre p{t, g, parts};
    if (theme == "halloween") p.halloween();
    else if (theme == "noel") p.noel();
    else if (type == "bibliotheque") p.bibliotheque();
    else if (type == "jardin") p.jardin();
    else if (type == "foret") p.foret();
    else if (type == "tour") p.tour();
    else if (type == "mer") p.mer();
    else if (type == "nuit") p.nuit();
    else p.poussiere(14, H, 0.6, 1.4);
    // The light version veils the lower half with the background colour, from alpha 0.55 at
    // mid-height to nearly 0.95 at the bottom; for H = 100, row 99 gets about 0.94. It must follow
    // the painter, since it blends over the finished pixels, and it leaves the particles as they
    // are. H - mi is above zero whenever the loop runs.
    if (leger) {
        const int mi = H / 2;
        for (int y = mi; y < H; ++y) {
            const float k = static_cast<float>(y - mi) / static_cast<float>(H - mi);
            t.r(0, y, W, 1, fond.avec_alpha(0.55f + 0.4f * k));
        }
    }
}
