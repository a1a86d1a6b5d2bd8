// Aides des bancs : l'écran de tuiles encadrées de bench_cadre, 200 particules d'effets gardées vivantes.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "moteur/arbre/grille.h"
#include "moteur/arbre/marges.h"
#include "moteur/arbre/panneau.h"
#include "moteur/controles/etiquette.h"
#include "moteur/dessin/style_cadre.h"
#include "presentation/fx.h"

namespace bancs {

// Médiane, 99e centile et pire des durées mesurées (ms), en compteurs du banc.
inline void rapporter(benchmark::State& etat, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    const auto rang = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
    etat.counters["mediane_ms"] = rang(0.5);
    etat.counters["p99_ms"] = rang(0.99);
    etat.counters["max_ms"] = ms.back();
}

constexpr int COLONNES = 10, RANGEES = 6;

// Le fond de bench_cadre : un damier 320 × 180, agrandi à tout l'écran par ceux qui le montrent.
inline std::shared_ptr<Texture> fond_320x180() {
    ImageRGBA img(320, 180);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            img.definir_pixel(x, y, Couleur::rgb(((x / 8 + y / 8) % 2) ? 0xfbf3e0 : 0xf1e6cc).foncee(y / 900.0f));
    return Texture::depuis_image(std::move(img), Filtrage::Proche);
}

inline StyleCadre cadre_tuile() {
    ImageRGBA img(48, 52);
    img.remplir(Couleur::rgb(0x6b5a3a));
    for (int y = 4; y < 44; ++y)
        for (int x = 4; x < 44; ++x) img.definir_pixel(x, y, Couleur::rgb(0xfffdf7));
    for (int y = 44; y < 48; ++y)
        for (int x = 4; x < 44; ++x) img.definir_pixel(x, y, Couleur::rgb(0xd8cfb8));
    StyleCadre s;
    s.texture = Texture::depuis_image(std::move(img), Filtrage::Proche);
    s.tranches = Tranches{12, 12, 12, 16};
    s.contenu = ValeursMarges{14, 6, 14, 12};
    return s;
}

// Les 60 tuiles encadrées à étiquettes de deux syllabes, en grille de 10 colonnes sous `racine`.
struct Tuiles {
    std::vector<Panneau*> panneaux;
    std::vector<Etiquette*> etiquettes;
};

inline Tuiles construire_tuiles(Controle& racine, const StyleCadre& cadre) {
    Tuiles t;
    auto* marges = racine.creer<Marges>(20, 20, 20, 20);
    marges->definir_plein_parent(true);
    auto* grille = marges->creer<Grille>(COLONNES, 8, 8);
    const char* syllabes[][2] = {{"cha", "peau"}, {"ba", "teau"}, {"lu", "ne"}, {"pi", "rate"}, {"mou", "ton"}};
    for (int i = 0; i < COLONNES * RANGEES; ++i) {
        auto* p = grille->creer<Panneau>(cadre);
        p->definir_dim_h(Remplissage::Remplir, true);
        p->definir_dim_v(Remplissage::Remplir, true);
        const auto& s = syllabes[i % 5];
        auto* e = p->ajouter(std::make_unique<Etiquette>(
            TexteStyle{{s[0], Couleur::rgb(0x1d5bd8)}, {s[1], Couleur::rgb(0xd42a3c)}}, 28));
        e->definir_centre(true);
        t.panneaux.push_back(p);
        t.etiquettes.push_back(e);
    }
    return t;
}

// 200 particules d'effets qui ne meurent jamais, réparties sur une sortie de l × h.
inline void garder_vivantes(Fx& fx, float l = 1280, float h = 720) {
    if (fx.parts.size() < 200) {
        Fx::confettis(l, 100);
        Fx::etincelles(Vec2(l / 2, h / 2), 100);
        fx.badges.clear();
    }
    for (ParticuleFx& p : fx.parts) {
        p.vie = 0.1f;
        p.duree = 10;
        p.pos = Vec2(std::fmod(p.pos.x + l, l), std::fmod(p.pos.y + h, h));
    }
}

}  // namespace bancs
