// Aperçus des énigmes de paires : paires et mémoire au départ, résolues, et une mémoire en cours.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apercu_enigmes.h"
#include "jeux/memoire.h"
#include "jeux/paires.h"
#include "jeux/tuile.h"
#include "registre_apercus.h"

namespace {
JeuBase* poser(Harnais& h, const std::string& id) { return poser_enigme(h, id); }
std::vector<Tuile*> tuiles(Controle* c) { return tuiles_de(c); }
void presser(Harnais& h, Tuile* t) { presser_tuile(h, t); }

// Chaque gauche, puis son partenaire à droite.
void relier_tout(Harnais& h, Paires& jeu) {
    const auto toutes = tuiles(&jeu);
    for (Tuile* g : toutes) {
        if (jeu.cote(g) != 0) continue;
        for (Tuile* d : toutes)
            if (jeu.cote(d) == 1 && d->cliquable && d->valeur == jeu.partenaire(g)) {
                presser(h, g);
                presser(h, d);
                break;
            }
    }
}

// Les cartes de la paire k.
std::vector<Tuile*> cartes(Memoire& jeu, int k) {
    std::vector<Tuile*> out;
    for (Tuile* t : tuiles(&jeu))
        if (jeu.paire_de(t) == k) out.push_back(t);
    return out;
}

void inscrire(const std::string& nom, const std::string& id, std::function<void(Harnais&, JeuBase&)> jouer = {}) {
    RegistreApercus::inscrire({nom, [id, jouer](Harnais& h) {
                                   JeuBase* j = poser(h, id);
                                   if (jouer) jouer(h, *j);
                               },
                               1280, 720, 30});
}

const bool inscrits = [] {
    const auto paires_resolues = [](Harnais& h, JeuBase& j) { relier_tout(h, static_cast<Paires&>(j)); };
    const auto memoire_resolue = [](Harnais& h, JeuBase& j) {
        auto& m = static_cast<Memoire&>(j);
        const int n = m.restantes;
        for (int k = 0; k < n; ++k)
            for (Tuile* t : cartes(m, k)) presser(h, t);
        h.avancer(60);
    };
    inscrire("paires_depart", "cat-20");
    inscrire("paires_resolue", "cat-20", paires_resolues);
    inscrire("paires_formes_depart", "forme-14");
    inscrire("paires_formes_resolue", "forme-14", paires_resolues);
    // Une gauche choisie : la sélection en jaune.
    inscrire("paires_choisie", "cat-21", [](Harnais& h, JeuBase& j) {
        auto& p = static_cast<Paires&>(j);
        for (Tuile* t : tuiles(&p))
            if (p.cote(t) == 0) {
                presser(h, t);
                break;
            }
    });
    inscrire("memoire_depart", "mem-04");
    inscrire("memoire_resolue", "mem-04", memoire_resolue);
    // Deux cartes différentes retournées, et une paire déjà trouvée.
    inscrire("memoire_en_cours", "forme-21", [](Harnais& h, JeuBase& j) {
        auto& m = static_cast<Memoire&>(j);
        for (Tuile* t : cartes(m, 0)) presser(h, t);
        h.avancer(30);
        presser(h, cartes(m, 1)[0]);
        presser(h, cartes(m, 2)[0]);
        h.avancer(20);
    });
    // Seize cartes sur six colonnes : la grille, trop large, est réduite pour tenir.
    inscrire("memoire_16_cartes", "mem-13");
    inscrire("memoire_6_colonnes_resolue", "forme-20", memoire_resolue);
    return true;
}();
}  // namespace
