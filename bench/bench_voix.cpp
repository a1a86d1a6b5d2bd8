// Banc de la voix : d'une demande de mot au premier échantillon que le mixeur peut lire, sur tous
// les mots balisés du contenu livré, cache froid et chaud ; et l'image d'une page d'histoire
// pendant que le fil de synthèse prépare des pages.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "aide_bancs.h"
#include "contenu/banque.h"
#include "lecture/syllabes.h"
#include "moteur/audio/lecteur.h"
#include "moteur/audio/mixeur.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/harnais.h"
#include "moteur/systeme/hasard.h"
#include "moteur/controles/etiquette.h"
#include "principal/ecrans/parole.h"
#include "principal/jeu_principal.h"
#include "voix/mots_voix.h"
#include "voix/voix.h"

namespace {
using Horloge = std::chrono::steady_clock;

struct MotDuContenu {
    std::string texte;
    int mot;
};

// Les textes que la voix lit, et chaque mot qu'un enfant peut y appuyer.
struct Contenu {
    std::vector<std::string> textes;
    std::vector<MotDuContenu> mots;
    Contenu() {
        Banque enigmes, mondes;
        enigmes.charger_dossier(Fichiers::ressource("enigmes"));
        mondes.charger_dossier(Fichiers::ressource("mondes"));
        for (const Banque* b : {&enigmes, &mondes})
            for (const Bloc& bloc : b->blocs)
                for (const char* cle : {"consigne", "question", "indice", "regle", "texte", "fin", "dire"})
                    for (const std::string& v : Banque::vals(bloc, cle)) {
                        textes.push_back(v);
                        for (const MotVoix& m : MotsVoix::decouper(v))
                            if (!m.trou) mots.push_back({v, m.index});
                    }
    }
};

const Contenu& contenu() {
    static const Contenu c;
    return c;
}

// Le vrai chemin du jeu : le fil de synthèse, la boucle qui reprend le résultat et lance le lecteur.
// La boucle tourne ici sans attendre l'image suivante : dans le jeu s'y ajoute au plus une image.
void BM_MotJusquAuMixeur(benchmark::State& etat, bool froid) {
    Mixeur mixeur;
    Voix voix(mixeur, Synthese::Mode::Fil);
    voix.demarrer();
    const auto& mots = contenu().mots;
    std::vector<double> ms;
    std::size_t i = 0;
    // Chaud : les 40 premiers mots, dits une fois, que le cache garde tous.
    const std::size_t chauds = std::min<std::size_t>(mots.size(), 40);
    if (!froid)
        for (std::size_t k = 0; k < chauds; ++k) {
            Voix::dire_mot(mots[k].texte, mots[k].mot);
            while (voix.en_cours() == 0) voix._chaque_image(0);
        }
    for (auto _ : etat) {
        const MotDuContenu& m = mots[i % (froid ? mots.size() : chauds)];
        ++i;
        if (froid) voix.vider_cache();
        const auto t0 = Horloge::now();
        Voix::dire_mot(m.texte, m.mot);
        while (!voix.lecteur().en_lecture()) voix._chaque_image(0);
        ms.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
        Voix::arreter();
    }
    bancs::rapporter(etat, std::move(ms));
    etat.counters["mots"] = static_cast<double>(mots.size());
}

// La première page du premier niveau, dessinée ; avec `voix`, chaque image demande au fil une
// autre page du contenu (il ne chôme jamais).
void BM_PageEnSynthese(benchmark::State& etat, bool voix_active) {
    Harnais harnais(1280, 720);
    JeuPrincipal* jeu = harnais.ajouter(std::make_unique<JeuPrincipal>());
    Mixeur mixeur;
    Voix* voix = harnais.ajouter(std::make_unique<Voix>(mixeur, Synthese::Mode::Fil));
    harnais.avancer(1);
    Hasard::graine(1);
    jeu->jouer_niveau(0, 0);
    for (int k = 0; k < 60; ++k) harnais.avancer(1);
    const auto& textes = contenu().textes;
    std::vector<double> ms;
    std::size_t i = 0;
    for (auto _ : etat) {
        if (voix_active) {
            voix->vider_cache();
            Voix::dire(textes[i++ % textes.size()]);
        }
        const auto t0 = Horloge::now();
        harnais.avancer(1);
        ms.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
    }
    bancs::rapporter(etat, std::move(ms));
}
// Un vrai appui sur un mot de la page d'histoire (le chemin des entrées, la recherche du mot sous le
// doigt, Parole, la voix du fil) jusqu'au premier échantillon que le mixeur lit sur le bus Voix. Les
// mots de la page tour à tour, cache vidé (froid) ou gardé (chaud).
void BM_AppuiSurUnMotDeLaPage(benchmark::State& etat, bool froid) {
    Harnais harnais(1280, 720);
    JeuPrincipal* jeu = harnais.ajouter(std::make_unique<JeuPrincipal>());
    harnais.avancer(1);
    Mixeur& mixeur = Mixeur::principal();
    // La voix du jeu, avec son fil (sous le harnais, le jeu prépare dans l'appel).
    Voix* voix = harnais.ajouter(std::make_unique<Voix>(mixeur, Synthese::Mode::Fil));
    harnais.avancer(1);
    Hasard::graine(1);
    jeu->jouer_niveau(0, 0);
    harnais.avancer(30);
    Voix::arreter();
    const Etiquette* l = harnais.trouver<Etiquette>("texte de la page");
    const std::string texte = jeu->sequence.courante() ? jeu->sequence.courante()->page : "";
    std::vector<Vec2> points;
    if (l) {
        const auto places = Parole::places_montrees(texte, l->texte_brut());
        for (const MotVoix& m : MotsVoix::decouper(texte)) {
            if (m.trou || m.fin <= m.debut) continue;
            const auto r = l->rectangles(places[static_cast<std::size_t>(m.debut)].first,
                                         places[static_cast<std::size_t>(m.fin - 1)].second);
            if (!r.empty()) points.push_back(l->transformation_globale().appliquer(r.front().centre()));
        }
    }
    if (points.empty()) {
        etat.SkipWithError("pas de page à appuyer");
        return;
    }
    std::vector<float> tampon(2 * 64);
    std::vector<double> ms;
    std::size_t i = 0;
    for (auto _ : etat) {
        if (froid) voix->vider_cache();
        const Vec2 p = points[i++ % points.size()];
        const auto t0 = Horloge::now();
        harnais.cliquer(p);
        // La boucle reprend ce que le fil a fini ; le mixeur lit alors le premier bloc du bus Voix.
        while (!voix->lecteur().en_lecture()) voix->_chaque_image(0);
        mixeur.mixer(tampon.data(), 64);
        ms.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
        Voix::arreter();
    }
    bancs::rapporter(etat, std::move(ms));
    etat.counters["mots"] = static_cast<double>(points.size());
}
}  // namespace

BENCHMARK_CAPTURE(BM_AppuiSurUnMotDeLaPage, froid, true)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AppuiSurUnMotDeLaPage, chaud, false)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MotJusquAuMixeur, froid, true)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MotJusquAuMixeur, chaud, false)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageEnSynthese, sans_voix, false)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageEnSynthese, en_synthese, true)->Iterations(300)->Unit(benchmark::kMillisecond);
