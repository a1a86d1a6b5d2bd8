// La mémoire d'une longue partie, dessinée image par image à 1280 × 720 comme dans une fenêtre de
// cette taille : tous les niveaux, 300 énigmes d'entraînement et de révision, cinq séances. La
// mémoire résidente après le premier niveau, au plus haut, et à la fin : la fin doit rester à 10 %
// de l'après-premier-niveau (rien ne s'accumule), le plus haut sous 150 Mo.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <string>

#include "aide_joueur_jeu.h"
#include "moteur/dessin/polices.h"
#include "moteur/dessin/rendu.h"
#include "moteur/dessin/texture.h"
#include "moteur/systeme/hasard.h"
#include "presentation/pixel.h"
#include "presentation/sprites.h"

namespace {
// Une ligne de /proc/self/status, en Mo (VmRSS : maintenant ; VmHWM : le plus haut jusqu'ici).
double memoire_mo(const std::string& cle) {
    std::ifstream f("/proc/self/status");
    for (std::string ligne; std::getline(f, ligne);)
        if (ligne.rfind(cle + ":", 0) == 0) return std::stod(ligne.substr(cle.size() + 1)) / 1024.0;
    return 0;
}

void BM_LonguePartie(benchmark::State& etat) {
    for (auto _ : etat) {
        Hasard::graine(21);
        JeuEssai e({.sauvegarde = false, .dessin = true});
        JoueurJeu joueur{e};
        joueur.fautes = [](int n) { return n % 5 == 3 ? 1 : 0; };
        double apres_premier = 0;
        const bool ok = joueur.longue_partie(300, 5, [&] {
            e.jeu->titre();
            e.attendre(12.0);  // au titre, les caches n'ont plus que ce qu'il montre
            malloc_trim(0);  // ce que l'allocateur garde sans s'en servir ne compte pas
            apres_premier = memoire_mo("VmRSS");
            etat.counters["fontes_premier"] = static_cast<double>(Polices::nb_fontes());
            etat.counters["pieces_premier"] = static_cast<double>(Pixel::nb_en_cache() + Sprites::nb_textures());
        });
        e.jeu->titre();
        e.attendre(12.0);
        malloc_trim(0);
        if (!ok) {
            etat.SkipWithError(joueur.probleme.c_str());
            return;
        }
        etat.counters["apres_premier_niveau_mo"] = apres_premier;
        etat.counters["fin_mo"] = memoire_mo("VmRSS");
        etat.counters["plus_haut_mo"] = memoire_mo("VmHWM");
        etat.counters["fin_sur_premier"] = memoire_mo("VmRSS") / apres_premier;
        etat.counters["enigmes"] = joueur.enigmes_jouees;
        // Les caches de toute la partie, dans leurs bornes.
        etat.counters["textes_mo"] = static_cast<double>(Polices::pixels_trames()) * 4 / (1 << 20);
        etat.counters["cadres_mo"] = static_cast<double>(e.h.app().rendu()->cadres().pixels()) * 4 / (1 << 20);
        etat.counters["textures"] = static_cast<double>(Texture::nb_vivantes());
        etat.counters["fontes"] = static_cast<double>(Polices::nb_fontes());
        etat.counters["pieces"] = static_cast<double>(Pixel::nb_en_cache() + Sprites::nb_textures());
    }
}
BENCHMARK(BM_LonguePartie)->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace
