// Mesure d'une image : 60 tuiles encadrées avec étiquettes sur un fond 320 × 180 agrandi, par la
// couche plateforme puis par les mêmes appels SDL écrits à la main, dans le même processus.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <vector>

#include "moteur/controles/etiquette.h"
#include "moteur/arbre/grille.h"
#include "moteur/systeme/harnais.h"
#include "moteur/controles/image_controle.h"
#include "moteur/arbre/marges.h"
#include "moteur/arbre/panneau.h"

namespace {

constexpr int COLONNES = 10, RANGEES = 6;

std::shared_ptr<Texture> fond_320x180() {
    ImageRGBA img(320, 180);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            img.definir_pixel(x, y, Couleur::rgb(((x / 8 + y / 8) % 2) ? 0xfbf3e0 : 0xf1e6cc).foncee(y / 900.0f));
    return Texture::depuis_image(std::move(img), Filtrage::Proche);
}

StyleCadre cadre_tuile() {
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

// L'écran, et ce qu'il faut pour le redessiner à la main.
struct Scene {
    Harnais h{1280, 720};
    std::shared_ptr<Texture> fond = fond_320x180();
    StyleCadre cadre = cadre_tuile();
    std::vector<Panneau*> tuiles;
    std::vector<Etiquette*> etiquettes;

    // Les appels de l'image, précalculés : ce que ferait un dessin écrit pour cet écran seul.
    struct Copie {
        SDL_Texture* t;
        SDL_Rect source;
        SDL_FRect dest;
    };
    std::vector<Copie> copies;

    Scene() {
        Controle& racine = h.racine();
        auto* image = racine.creer<ImageControle>(fond);
        image->definir_plein_parent(true);
        image->definir_garde_aspect(false);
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
            tuiles.push_back(p);
            etiquettes.push_back(e);
        }
        h.avancer(2);  // mise en page et textes tramés
        preparer_copies();
    }

    void preparer_copies() {
        Rendu& r = *h.app().rendu();
        SDL_Texture* tf = fond->sdl(r);
        copies.push_back({tf, {0, 0, 320, 180}, {0, 0, 1280, 720}});
        SDL_Texture* tc = cadre.texture->sdl(r);
        const Tranches& m = cadre.tranches;
        const int tl = cadre.texture->largeur(), th = cadre.texture->hauteur();
        const int sx[4] = {0, m.gauche, tl - m.droite, tl}, sy[4] = {0, m.haut, th - m.bas, th};
        for (std::size_t i = 0; i < tuiles.size(); ++i) {
            const Rect g = tuiles[i]->rect_global();
            const float dx[4] = {g.x, g.x + m.gauche, g.droite() - m.droite, g.droite()};
            const float dy[4] = {g.y, g.y + m.haut, g.bas() - m.bas, g.bas()};
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    copies.push_back({tc, {sx[k], sy[j], sx[k + 1] - sx[k], sy[j + 1] - sy[j]},
                                      {dx[k], dy[j], dx[k + 1] - dx[k], dy[j + 1] - dy[j]}});
            const Etiquette* e = etiquettes[i];
            const Rect ge = e->rect_global();
            for (const LigneTexte& l : e->disposition().lignes)
                for (const MorceauTexte& mo : l.morceaux) {
                    const TexteTrame t = Polices::trame(mo.face, mo.taille, mo.texte, mo.couleur, 0, Couleur(), 1.0f);
                    SDL_Texture* st = t.texture->sdl(r);
                    SDL_SetTextureColorMod(st, 255, 255, 255);
                    SDL_SetTextureAlphaMod(st, 255);
                    copies.push_back({st, {0, 0, t.texture->largeur(), t.texture->hauteur()},
                                      {ge.x + mo.x, ge.y + mo.y, t.largeur, t.hauteur}});
                }
        }
        SDL_SetTextureColorMod(tf, 255, 255, 255);
        SDL_SetTextureColorMod(tc, 255, 255, 255);
    }

    void image_couche() { h.avancer(1); }

    void image_directe() {
        SDL_Renderer* r = h.app().rendu()->sdl();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Copie& c : copies) SDL_RenderCopyF(r, c.t, &c.source, &c.dest);
        SDL_RenderPresent(r);
    }
};

Scene& scene() {
    static Scene* s = new Scene();
    return *s;
}

void BM_ImageParLaCouche(benchmark::State& state) {
    Scene& s = scene();
    const std::uint64_t tramages = Polices::nb_tramages();
    for (auto _ : state) s.image_couche();
    state.counters["tramages"] = static_cast<double>(Polices::nb_tramages() - tramages);
    state.counters["appels_sdl"] = static_cast<double>(s.copies.size());
}
BENCHMARK(BM_ImageParLaCouche)->Unit(benchmark::kMillisecond);

void BM_ImageParLaCoucheAvecMiseEnPage(benchmark::State& state) {
    Scene& s = scene();
    const long long avant = Controle::compteur_mises_en_page();
    for (auto _ : state) {
        s.tuiles.front()->parent()->demander_mise_en_page();
        s.image_couche();
    }
    state.counters["mises_en_page"] = static_cast<double>(Controle::compteur_mises_en_page() - avant);
}
BENCHMARK(BM_ImageParLaCoucheAvecMiseEnPage)->Unit(benchmark::kMillisecond);

void BM_ImageEnSdlDirect(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) s.image_directe();
}
BENCHMARK(BM_ImageEnSdlDirect)->Unit(benchmark::kMillisecond);

// Les deux en alternance, pour un rapport qui ne dépend pas de l'humeur de la machine.
void BM_Rapport(benchmark::State& state) {
    Scene& s = scene();
    using Horloge = std::chrono::steady_clock;
    double couche = 0, directe = 0;
    const std::uint64_t tramages = Polices::nb_tramages();
    for (auto _ : state) {
        const auto t0 = Horloge::now();
        s.image_couche();
        const auto t1 = Horloge::now();
        s.image_directe();
        const auto t2 = Horloge::now();
        couche += std::chrono::duration<double, std::milli>(t1 - t0).count();
        directe += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["couche_ms"] = couche / n;
    state.counters["sdl_ms"] = directe / n;
    state.counters["rapport"] = directe > 0 ? couche / directe : 0;
    state.counters["tramages"] = static_cast<double>(Polices::nb_tramages() - tramages);
}
BENCHMARK(BM_Rapport)->Unit(benchmark::kMillisecond);

}  // namespace
