// Banc des images des vrais écrans : chacun sur son fond (et ses particules) avec 200 particules
// d'effets, par le rendu logiciel du harnais à 1280 × 720 et 1920 × 1080 ; médiane et 99e centile
// d'une image par écran, et le plancher (une copie opaque de tout l'écran) dans la même exécution.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "aide_bancs.h"
#include "aide_ecrans.h"
#include "moteur/arbre/calque.h"
#include "moteur/systeme/harnais.h"
#include "moteur/systeme/hasard.h"
#include "presentation/decor.h"
#include "presentation/demonstration.h"
#include "presentation/fx.h"
#include "presentation/ui.h"
#include "principal/jeu_principal.h"

namespace {

// Un écran du banc : son nom, la scène de son fond, ce qui le construit dans le conteneur d'écran.
struct EcranBanc {
    const char* nom;
    const char* decor;
    void (*construire)(Controle& ecran);
};

// Un écran de plus : une ligne ici.
const EcranBanc ECRANS[] = {
    {"demonstration", "", [](Controle& e) { construire_demonstration(e); }},
    {"cadre", "bibliotheque", [](Controle& e) { bancs::construire_tuiles(e, bancs::cadre_tuile()); }},
};

// Les écrans du jeu, bâtis par le vrai contrôleur (son fond, ses effets) sur le contenu livré.
struct EcranJeu {
    const char* nom;
    void (*construire)(JeuPrincipal& jeu);
};

// Une énigme de niveau (monde 1, niveau 2) sur son écran, suivie du résultat.
void enigme_de_niveau(JeuPrincipal& jeu, const char* id) {
    montrer_enigmes(jeu, Mode::Niveau, 1, {jeu.catalogue.valide_par_id(id)});
    jeu.sequence.seq.push_back(Etape::fin_niveau());
}

const EcranJeu ECRANS_JEU[] = {
    {"titre", [](JeuPrincipal& j) { j.titre(); }},
    {"niveaux", [](JeuPrincipal& j) { j.niveaux(1); }},
    {"page", [](JeuPrincipal& j) {
         j.jouer_niveau(0, 0);  // la première page : Vuraz et Vazuvodod
     }},
    {"enigme", [](JeuPrincipal& j) { enigme_de_niveau(j, "son-on-02"); }},
    {"memoire_16_cartes", [](JeuPrincipal& j) { enigme_de_niveau(j, "mem-13"); }},
    {"tri_paniers", [](JeuPrincipal& j) { enigme_de_niveau(j, "cat-10"); }},
    {"resultat_confettis", [](JeuPrincipal& j) {
         enigme_de_niveau(j, "son-on-02");
         j.sequence.seq_i = 1;  // l'énigme faite sans faute : trois étoiles et les confettis
         j.etape();
     }},
};

constexpr int SORTIES[][2] = {{1280, 720}, {1920, 1080}};
constexpr int IMAGES = 300;     // images mesurées par écran et par sortie
constexpr int ECHAUFFEMENT = 30; // images d'abord, pour les caches (textes, cadres, fond)

using Horloge = std::chrono::steady_clock;

// Une image complète du harnais : mise à jour, mise en page, dessin et présentation.
void BM_Ecran(benchmark::State& etat, const EcranBanc& e, int l, int h) {
    Hasard::graine(1);
    Harnais harnais(l, h);
    Decor* decor = harnais.ajouter(std::make_unique<Decor>());
    Controle* ecran = harnais.racine().creer<Controle>();
    ecran->definir_plein_parent(true);
    e.construire(*ecran);
    Fx* fx = harnais.app().calque(5).ajouter(std::make_unique<Fx>());
    harnais.avancer(1);
    decor->definir(e.decor);
    for (int i = 0; i < ECHAUFFEMENT; ++i) {
        bancs::garder_vivantes(*fx);
        harnais.avancer(1);
    }
    std::vector<double> ms;
    ms.reserve(IMAGES);
    const long long envois = Texture::nb_envois();
    for (auto _ : etat) {
        bancs::garder_vivantes(*fx);
        const auto t0 = Horloge::now();
        harnais.avancer(1);
        ms.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
    }
    bancs::rapporter(etat, std::move(ms));
    etat.counters["envois"] = static_cast<double>(Texture::nb_envois() - envois);  // textures renvoyées : aucune
    etat.counters["particules_fond"] = static_cast<double>(decor->particules().size());
    etat.counters["particules_fx"] = static_cast<double>(fx->parts.size());
}

// Un écran du jeu : le contrôleur entier, son fond et ses particules, ses effets et 200 de plus.
void BM_EcranJeu(benchmark::State& etat, const EcranJeu& e, int l, int h) {
    Harnais harnais(l, h);
    JeuPrincipal* jeu = harnais.ajouter(std::make_unique<JeuPrincipal>());
    harnais.avancer(1);
    Hasard::graine(1);
    e.construire(*jeu);
    for (int i = 0; i < 2 * ECHAUFFEMENT; ++i) {  // l'écran apparu, ses tuiles posées
        bancs::garder_vivantes(*jeu->services.fx);
        harnais.avancer(1);
    }
    std::vector<double> ms;
    ms.reserve(IMAGES);
    const long long envois = Texture::nb_envois();
    for (auto _ : etat) {
        bancs::garder_vivantes(*jeu->services.fx);
        const auto t0 = Horloge::now();
        harnais.avancer(1);
        ms.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
    }
    bancs::rapporter(etat, std::move(ms));
    etat.counters["envois"] = static_cast<double>(Texture::nb_envois() - envois);
    etat.counters["particules_fond"] = static_cast<double>(jeu->services.fond->particules().size());
    etat.counters["particules_fx"] = static_cast<double>(jeu->services.fx->parts.size());
}

// Le plancher : une texture de la taille de la sortie copiée telle quelle, sans mélange, puis présentée.
void BM_Plancher(benchmark::State& etat, int l, int h) {
    Harnais harnais(l, h);
    SDL_Renderer* r = harnais.app().rendu()->sdl();
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, l, h);
    std::vector<Uint32> pixels(static_cast<std::size_t>(l) * h, 0xffe0f3fbu);
    SDL_UpdateTexture(t, nullptr, pixels.data(), l * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    std::vector<double> ms;
    ms.reserve(IMAGES);
    for (auto _ : etat) {
        const auto t0 = Horloge::now();
        SDL_RenderCopy(r, t, nullptr, nullptr);
        SDL_RenderPresent(r);
        ms.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
    }
    bancs::rapporter(etat, std::move(ms));
    SDL_DestroyTexture(t);
}

const bool inscrits = [] {
    for (const auto& s : SORTIES) {
        const std::string taille = std::to_string(s[0]) + "x" + std::to_string(s[1]);
        benchmark::RegisterBenchmark(("BM_Plancher/" + taille).c_str(), BM_Plancher, s[0], s[1])
            ->Unit(benchmark::kMillisecond)->Iterations(IMAGES)->UseRealTime();
        for (const EcranBanc& e : ECRANS)
            benchmark::RegisterBenchmark(("BM_Ecran/" + std::string(e.nom) + "/" + taille).c_str(), BM_Ecran,
                                         std::cref(e), s[0], s[1])
                ->Unit(benchmark::kMillisecond)->Iterations(IMAGES)->UseRealTime();
        for (const EcranJeu& e : ECRANS_JEU)
            benchmark::RegisterBenchmark(("BM_Ecran/" + std::string(e.nom) + "/" + taille).c_str(), BM_EcranJeu,
                                         std::cref(e), s[0], s[1])
                ->Unit(benchmark::kMillisecond)->Iterations(IMAGES)->UseRealTime();
    }
    return true;
}();

}  // namespace
