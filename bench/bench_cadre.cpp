// Mesure d'une image : 60 tuiles encadrées avec étiquettes sur un fond 320 × 180 agrandi, par la
// couche plateforme puis par les mêmes appels SDL écrits à la main, dans le même processus.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <vector>

#include "aide_bancs.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/image_controle.h"
#include "moteur/systeme/harnais.h"

namespace {

// L'écran, et ce qu'il faut pour le redessiner à la main.
struct Scene {
    // Members are built in declaration order, so the harness exists before the textures and before
    // the constructor body fills its tree.
    Harnais h{1280, 720};
    std::shared_ptr<Texture> fond = bancs::fond_320x180();
    StyleCadre cadre = bancs::cadre_tuile();
    // Plain pointers to controls created in the tree of h. Both vectors share the same index:
    // etiquettes[i] is the label inside tuiles[i].
    std::vector<Panneau*> tuiles;
    std::vector<Etiquette*> etiquettes;

    // Les appels de l'image, précalculés : ce que ferait un dessin écrit pour cet écran seul (le fond
    // opaque copié sans mélange, les cadres et les textes mélangés).
    struct Copie {
        // Borrowed, not owned: whatever holds the texture must keep it alive as long as the list
        // is replayed.
        SDL_Texture* t;
        SDL_Rect source;
        SDL_FRect dest;
        // Entries written with three values get this default; only the background gives a fourth.
        SDL_BlendMode melange = SDL_BLENDMODE_BLEND;
    };
    // The order of the list is the order of painting: the background, then for each tile its frame
    // followed by its text.
    std::vector<Copie> copies;

    Scene() {
        Controle& racine = h.racine();
        auto* image = racine.creer<ImageControle>(fond);
        image->definir_plein_parent(true);
        image->definir_garde_aspect(false);
        bancs::Tuiles t = bancs::construire_tuiles(racine, cadre);
        tuiles = std::move(t.panneaux);
        etiquettes = std::move(t.etiquettes);
        // Has to come before preparer_copies, which reads the final rectangles and the text layout
        // of each label. Positions are frozen at that point: a later change to the tree would not
        // reach the direct drawing.
        h.avancer(2);  // mise en page et textes tramés
        preparer_copies();
    }

    void preparer_copies() {
        Rendu& r = *h.app().rendu();
        SDL_Texture* tf = fond->sdl(r);
        // 320 × 180 enlarged four times in both directions gives exactly 1280 × 720.
        copies.push_back({tf, {0, 0, 320, 180}, {0, 0, 1280, 720}, SDL_BLENDMODE_NONE});
        SDL_Texture* tc = cadre.texture->sdl(r);
        const Tranches& m = cadre.tranches;
        const int tl = cadre.texture->largeur(), th = cadre.texture->hauteur();
        // Four cuts bound three columns and three rows, slice k running from sx[k] to sx[k + 1].
        // For a texture 48 wide with side slices of 12, sx is 0, 12, 36, 48.
        const int sx[4] = {0, m.gauche, tl - m.droite, tl}, sy[4] = {0, m.haut, th - m.bas, th};
        for (std::size_t i = 0; i < tuiles.size(); ++i) {
            const Rect g = tuiles[i]->rect_global();
            // The margins are carried over unscaled, so the corners keep their source size and
            // only the middle bands stretch. A tile narrower than its two side slices would give
            // the middle a negative width.
            const float dx[4] = {g.x, g.x + m.gauche, g.droite() - m.droite, g.droite()};
            const float dy[4] = {g.y, g.y + m.haut, g.bas() - m.bas, g.bas()};
            // Nine copies per tile, hence 540 for the 60 tiles, on top of the background and one
            // copy per piece of text.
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
                    // SDL stores modulation in the texture itself and multiplies each copy by it;
                    // 255 is neutral. It is set once here because image_directe only sets the
                    // blend mode again.
                    SDL_SetTextureColorMod(st, 255, 255, 255);
                    SDL_SetTextureAlphaMod(st, 255);
                    // The source covers the whole texture in pixels, while the destination uses
                    // the size reported by the rasterised text; the piece's offset is relative to
                    // the label's rectangle.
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
        for (const Copie& c : copies) {
            // The blend mode also belongs to the texture, which the layer may use between two
            // direct frames, so it is set again before each copy.
            SDL_SetTextureBlendMode(c.t, c.melange);
            SDL_RenderCopyF(r, c.t, &c.source, &c.dest);
        }
        SDL_RenderPresent(r);
    }
};

Scene& scene() {
    // Built on the first call and never deleted, so no destructor runs at exit. The benchmarks
    // here share this scene, and each fetches it before its loop, which keeps construction out of
    // the timing.
    static Scene* s = new Scene();
    return *s;
}

void BM_ImageParLaCouche(benchmark::State& state) {
    Scene& s = scene();
    // The counter is global and already includes the scene's preparation; subtracting this
    // starting value leaves only what the loop rasterised.
    const std::uint64_t tramages = Polices::nb_tramages();
    for (auto _ : state) s.image_couche();
    state.counters["tramages"] = static_cast<double>(Polices::nb_tramages() - tramages);
    // Length of the precomputed list, that is, the copies made by the direct version; it is not a
    // count taken from the layer.
    state.counters["appels_sdl"] = static_cast<double>(s.copies.size());
}
BENCHMARK(BM_ImageParLaCouche)->Unit(benchmark::kMillisecond);

void BM_ImageParLaCoucheAvecMiseEnPage(benchmark::State& state) {
    Scene& s = scene();
    const long long avant = Controle::compteur_mises_en_page();
    for (auto _ : state) {
        // The tile's parent is the grid. Asking before each frame makes the layout part of the
        // measured time; the counter below is a total over all iterations, not a mean per frame.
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
        // t1 closes the first interval and opens the second, so both frames are timed back to back
        // within one iteration.
        const auto t1 = Horloge::now();
        s.image_directe();
        const auto t2 = Horloge::now();
        couche += std::chrono::duration<double, std::milli>(t1 - t0).count();
        directe += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["couche_ms"] = couche / n;
    state.counters["sdl_ms"] = directe / n;
    // Above 1, the layer is slower: 3 ms against 2 ms gives 1.5. The test avoids dividing by zero
    // if the clock saw no time pass.
    state.counters["rapport"] = directe > 0 ? couche / directe : 0;
    state.counters["tramages"] = static_cast<double>(Polices::nb_tramages() - tramages);
}
BENCHMARK(BM_Rapport)->Unit(benchmark::kMillisecond);

}  // namespace
