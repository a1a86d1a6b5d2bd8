// Fx : émetteurs, mise à jour de chaque image et dessin des effets.
#include "presentation/fx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "moteur/systeme/hasard.h"
#include "moteur/dessin/rendu.h"
#include "presentation/sprites.h"

namespace {
// Runs short-lived visual effects: sparks, puffs, confetti, sprite badges and stars that fly along
// an arc. Static emitters append to the lists of the current Fx, the last one built, and do
// nothing when there is none. On each frame avancer ages the lists, removes what has expired and
// runs the callbacks of stars that have arrived. Drawing is separate: traits turns the current
// state into coloured rectangles and sprites without changing it, and _dessiner sends them to the
// renderer.
constexpr float PI = std::numbers::pi_v<float>;
// Not an owner: it is set by the constructor and cleared by the destructor.
Fx* g_courant = nullptr;

float au_hasard(float a, float b) { return static_cast<float>(Hasard::reel(a, b)); }
float angle_au_hasard() { return static_cast<float>(Hasard::reel() * 2 * std::numbers::pi); }
Couleur hex(std::uint32_t v) { return Couleur::rgb(v); }

}  // namespace

Fx::Fx() {
    definir_nom("fx");
    definir_plein_parent(true);
    // The layer covers its whole parent, so it must leave the mouse to what lies under it.
    definir_filtre_souris(FiltreSouris::Ignorer);
    g_courant = this;
}

Fx::~Fx() {
    // If a second Fx was built before this one went away, the pointer already names the new one
    // and must stay.
    if (g_courant == this) g_courant = nullptr;
}

Fx* Fx::courant() { return g_courant; }

// Snaps to the art-pixel grid. The floor keeps the steps even across zero: with a PX of 4, -1 goes
// to -4, where truncation would give 0.
float Fx::caler(float v) { return std::floor(v / PX) * PX; }

void Fx::etincelles(Vec2 pos, int nombre) {
    Fx* fx = courant();
    if (!fx) return;
    static const std::uint32_t TEINTES[4] = {0xffd54a, 0xfff3b0, 0xffffff, 0x7cdc7c};
    static const int TAILLES[3] = {2, 2, 1};
    for (int i = 0; i < nombre; ++i) {
        const float a = angle_au_hasard();
        const float v = au_hasard(160, 340);
        ParticuleFx p;
        p.pos = pos;
        // The -80 throws the burst slightly upwards before gravity pulls it down.
        p.vit = Vec2(std::cos(a) * v, std::sin(a) * v - 80);
        p.duree = au_hasard(0.45f, 0.75f);
        p.gravite = 520;
        p.type = "etoile";
        p.couleur = hex(TEINTES[i % 4]);
        p.taille = TAILLES[i % 3];
        fx->parts.push_back(p);
    }
    // The badge is added even when nombre is zero.
    badge("etincelle", pos, 0.5f, 6);
}

void Fx::etincelles_autour(const Rect& r, int nombre) {
    Fx* fx = courant();
    if (!fx || nombre <= 0) return;
    static const std::uint32_t TEINTES[3] = {0xffd54a, 0xffffff, 0x7cdc7c};
    const Vec2 c = r.centre();
    for (int i = 0; i < nombre; ++i) {
        // Directions are spread evenly around the circle, each nudged by up to 0.3 radian so the
        // ring looks less regular.
        const float a = i * 2 * PI / nombre + au_hasard(0, 0.3f);
        // dir has length 1, so d below is a distance in pixels. For a rectangle 100 by 40 and a =
        // 0, d is min(50, 20 / 0.001) = 50, the middle of the right side; the 0.001 floor avoids
        // dividing by zero.
        const Vec2 dir(std::cos(a), std::sin(a));
        // Là où le rayon parti du centre sort du rectangle.
        const float d = std::min(r.l / 2 / std::max(std::fabs(dir.x), 0.001f), r.h / 2 / std::max(std::fabs(dir.y), 0.001f));
        ParticuleFx p;
        p.pos = c + dir * d;
        p.vit = dir * au_hasard(180, 300);
        p.duree = au_hasard(0.4f, 0.6f);
        p.gravite = 300;
        p.type = "etoile";
        p.couleur = hex(TEINTES[i % 3]);
        p.taille = 2 + i % 2;
        fx->parts.push_back(p);
    }
}

void Fx::nuage(Vec2 pos) {
    Fx* fx = courant();
    if (!fx) return;
    for (int i = 0; i < 10; ++i) {
        const float a = angle_au_hasard();
        ParticuleFx p;
        p.pos = pos + Vec2(30 * std::cos(a), 0);
        // Reuses the angle of the starting point, so each puff moves outwards from the side it
        // starts on. The vertical part is positive, hence downwards, with at least 0.3 of the
        // speed.
        p.vit = Vec2(1.6f * std::cos(a), std::fabs(std::sin(a)) + 0.3f) * au_hasard(50, 90);
        p.duree = au_hasard(0.35f, 0.55f);
        p.gravite = 60;
        p.type = "nuage";
        p.couleur = Couleur(0.55f, 0.52f, 0.50f, 0.7f);
        p.taille = 3;
        fx->parts.push_back(p);
    }
}

void Fx::badge(const std::string& nom, Vec2 pos, float duree, int echelle) {
    Fx* fx = courant();
    if (!fx) return;
    fx->badges.push_back(BadgeFx{nom, pos, 0, duree, echelle});
}

void Fx::etoile_volante(Vec2 de, Vec2 a) {
    Fx* fx = courant();
    if (!fx) return;
    EtoileVolante e;
    e.de = de;
    e.a = a;
    fx->volants.push_back(std::move(e));
}

// The callback runs on arrival, provided the owner still exists. Without a current Fx no star is
// launched and fin is not called, so nothing essential should depend on it alone.
void Fx::etoile_volante(Vec2 de, Vec2 a, const Controle& proprietaire, std::function<void()> fin) {
    Fx* fx = courant();
    if (!fx) return;
    etoile_volante(de, a);
    // back() is the star the call above has just appended; nothing may be added in between.
    fx->volants.back().fin = std::move(fin);
    fx->volants.back().vie = proprietaire.jeton().temoin();
}

void Fx::confettis(float largeur, int nombre) {
    Fx* fx = courant();
    if (!fx) return;
    static const std::uint32_t TEINTES[6] = {0xe63946, 0xffd54a, 0x3da35d, 0x1d5bd8, 0x8e5bd6, 0xf28aa5};
    for (int i = 0; i < nombre; ++i) {
        ParticuleFx p;
        p.pos.x = au_hasard(0, largeur);
        // Pieces start at various heights above the top edge, so they come into view one after
        // another.
        p.pos.y = au_hasard(-80, -10);
        p.vit.x = au_hasard(-40, 40);
        p.vit.y = au_hasard(80, 200);
        p.duree = au_hasard(2.0f, 3.2f);
        p.gravite = 30;
        p.type = "confetti";
        p.couleur = hex(TEINTES[i % 6]);
        p.taille = 2;
        p.phase = angle_au_hasard();
        fx->parts.push_back(p);
    }
}

bool Fx::avancer(double dt_d) {
    if (vide()) return false;
    const float dt = static_cast<float>(dt_d);
    for (ParticuleFx& p : parts) {
        p.vie += dt;
        // Speed is updated before position, so gravity already counts in this frame's move.
        p.vit.y += p.gravite * dt;
        p.pos += p.vit * dt;
        if (p.type == "confetti") p.pos.x += std::sin(p.vie * 6 + p.phase) * 40 * dt;
        else p.vit = p.vit * 0.94f;  // une fois par image, quel que soit dt
    }
    std::erase_if(parts, [](const ParticuleFx& p) { return p.vie >= p.duree; });

    // Ce qu'une arrivée ajoute ne bouge qu'à partir de l'image suivante.
    const std::size_t nb_badges = badges.size();
    const std::size_t nb_volants = volants.size();
    // Callbacks are moved out here and run only once the loop and the removal are done. One of
    // them may launch a new star, and growing volants would invalidate the reference e and the
    // iterators.
    std::vector<std::pair<std::function<void()>, std::weak_ptr<char>>> arrivees;
    for (std::size_t i = 0; i < nb_volants; ++i) {
        EtoileVolante& e = volants[i];
        e.t += dt;
        if (e.fin && e.vie.expired()) e.fin = nullptr;  // son propriétaire est parti : jetée
        // The exchange empties the star's callback, so it can fire only once.
        if (e.t >= e.duree && e.fin) arrivees.emplace_back(std::exchange(e.fin, nullptr), e.vie);
    }
    volants.erase(std::remove_if(volants.begin(), volants.begin() + static_cast<std::ptrdiff_t>(nb_volants),
                                 [](const EtoileVolante& e) { return e.t >= e.duree; }),
                  volants.begin() + static_cast<std::ptrdiff_t>(nb_volants));
    // Une arrivée peut libérer le propriétaire d'une autre : chacun est revu juste avant.
    for (auto& [f, vie] : arrivees)
        if (!vie.expired()) f();

    // The iterator is taken after the callbacks, because a badge added by one of them may have
    // moved the storage. The count dates from before, so new badges are not aged yet.
    const auto fin_badges = badges.begin() + static_cast<std::ptrdiff_t>(nb_badges);
    for (auto it = badges.begin(); it != fin_badges; ++it) it->t += dt;
    badges.erase(std::remove_if(badges.begin(), fin_badges, [](const BadgeFx& b) { return b.t >= b.duree; }),
                 fin_badges);
    // True also when this very step removed the last effect; the next call returns false.
    return true;
}

void Fx::_chaque_image(double dt) { avancer(dt); }

// Appends to sortie without clearing it. Particles come first, then badges, then flying stars,
// which therefore end up on top.
void Fx::traits(std::vector<TraitFx>& sortie) const {
    for (const ParticuleFx& p : parts) {
        // Remaining share of life, from 1 down to 0.
        const float k = 1 - p.vie / p.duree;
        const float s = static_cast<float>(p.taille * PX);
        const float x = caler(p.pos.x), y = caler(p.pos.y);
        if (p.type == "etoile") {
            // Opaque while k is above 0.625, then fading out.
            const Couleur c = p.couleur.avec_alpha(std::min(1.0f, 1.6f * k));
            sortie.push_back({Rect(x, y, s, s), c, {}});
            // Larger stars get a small block on each side at mid-height, which makes a cross.
            if (p.taille >= 2) {
                sortie.push_back({Rect(x - 4, y + s / 2 - 2, 4, 4), c, {}});
                sortie.push_back({Rect(x + s, y + s / 2 - 2, 4, 4), c, {}});
            }
        } else if (p.type == "nuage") {
            sortie.push_back({Rect(x, y, s, s), p.couleur.avec_alpha(0.7f * k), {}});
        } else {
            const Couleur c = p.couleur.avec_alpha(std::min(1.0f, 3 * k));
            // Fakes a spinning piece of paper: it is drawn at half height about two thirds of the
            // time.
            const bool de_chant = std::fabs(std::sin(p.vie * 8 + p.phase)) > 0.5f;
            sortie.push_back({Rect(x, y, s, de_chant ? s / 2 : s), c, {}});
        }
    }
    for (const BadgeFx& b : badges) {
        const float k = b.t / b.duree;
        const float g = std::min(6 * k, 1.0f);
        // The badge grows from half size to full size during the first sixth of its life. The
        // scale is rounded to a whole number, at least 1, so sprite pixels stay square: for
        // echelle 6 it goes from 3 through 5 at g = 0.5 to 6.
        const int e = std::max(1, static_cast<int>(std::lround(b.echelle * (0.5f + 0.5f * g) * (1 + 0.15f * std::sin(g * PI)))));
        // Opaque for 70 % of its life, then a linear fade to zero.
        const float a = k < 0.7f ? 1.0f : 1 - (k - 0.7f) / 0.3f;
        const float l = static_cast<float>(Sprites::largeur(b.nom) * e), h = static_cast<float>(Sprites::hauteur(b.nom) * e);
        sortie.push_back({Rect(caler(b.pos.x - l / 2), caler(b.pos.y - h / 2), l, h), Couleur(1, 1, 1, a), b.nom});
    }
    for (const EtoileVolante& v : volants) {
        const float k = std::clamp(v.t / v.duree, 0.0f, 1.0f);
        // Eases the start and the end of the flight. The height follows k instead, peaking at 120
        // pixels halfway and returning to zero at both ends, so the star lands exactly on its
        // target.
        const float kk = k * k * (3 - 2 * k);
        const auto sur_arc = [&](float q) { return v.de + (v.a - v.de) * q - Vec2(0, 120 * std::sin(q * PI)); };
        const Vec2 p = v.de + (v.a - v.de) * kk - Vec2(0, 120 * std::sin(k * PI));
        // Shrinks from scale 5 to 3 on the way, passing 4 at the middle.
        const int e = static_cast<int>(std::lround(5 + (3 - 5) * kk));
        const float l = static_cast<float>(Sprites::largeur("etoile") * e), h = static_cast<float>(Sprites::hauteur("etoile") * e);
        sortie.push_back({Rect(caler(p.x - l / 2), caler(p.y - h / 2), l, h), Couleur(1, 1, 1, 1), "etoile"});
        for (int j = 0; j < 3; ++j) {
            // Three trailing squares follow at 0.06, 0.12 and 0.18 behind, with sides of 12, 8 and
            // 4 and falling alpha. The clamp holds them at the start until the star has moved far
            // enough.
            const float kj = std::max(0.0f, kk - 0.06f * (j + 1));
            const Vec2 q = sur_arc(kj);
            const float cote = 4.0f * (3 - j);
            sortie.push_back({Rect(caler(q.x), caler(q.y), cote, cote), Couleur(1.0f, 0.85f, 0.3f, 0.5f - 0.15f * j), {}});
        }
    }
}

void Fx::_dessiner(Rendu& r) {
    if (vide()) return;
    // The buffer is kept from one drawing to the next; it must be emptied because traits only
    // appends.
    _traits.clear();
    traits(_traits);
    for (const TraitFx& t : _traits) {
        if (t.sprite.empty()) r.rectangle(t.r, t.c);
        else r.texture(*Sprites::texture(t.sprite), t.r, t.c);
    }
    // Counts only the drawings that had something to show.
    ++_nb_dessins;
}
