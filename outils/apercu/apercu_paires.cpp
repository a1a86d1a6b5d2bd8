// Aperçus des énigmes de paires : paires et mémoire au départ, résolues, et une mémoire en cours.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contenu/banque.h"
#include "jeux/jeux.h"
#include "jeux/memoire.h"
#include "jeux/paires.h"
#include "jeux/tuile.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/rectangle_couleur.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/hasard.h"
#include "presentation/ui.h"
#include "registre_apercus.h"

namespace {
// La place que l'écran d'énigme laisse à l'énigme à 1280 × 720, sous la consigne.
const Rect PLACE((1280 - 1184) / 2.0f, 720 - 24 - 490 - 60, 1184, 490);

const Bloc& bloc(const std::string& id) {
    static Banque banque = [] {
        Banque b;
        b.charger_dossier(Fichiers::racine_ressources() + "/enigmes");
        return b;
    }();
    return banque.par_id(id);
}

// Le fond, la consigne du bloc (ou celle du type), un aplat pâle sur la place, l'énigme dedans.
JeuBase* poser(Harnais& h, const std::string& id) {
    Hasard::graine(7);
    const Bloc& b = bloc(id);
    auto* fond = h.racine().creer<RectangleCouleur>(UI::PAPIER);
    fond->definir_plein_parent(true);
    std::unique_ptr<JeuBase> jeu = Jeux::creer(b);
    const std::string consigne = Banque::val(b, "consigne", jeu->consigne_defaut());
    Etiquette* c = h.racine().ajouter(UI::texte(consigne, 40, true));
    c->definir_rect(Rect(PLACE.x, PLACE.y - 80, PLACE.l, 60));
    auto* place = h.racine().creer<RectangleCouleur>(UI::PAPIER.foncee(0.04f));
    place->definir_rect(PLACE);
    JeuBase* j = place->ajouter(std::move(jeu));
    j->definir_plein_parent(true);
    h.avancer(70);  // toutes les tuiles apparues
    return j;
}

std::vector<Tuile*> tuiles(Controle* c) {
    std::vector<Tuile*> out;
    if (auto* t = dynamic_cast<Tuile*>(c)) out.push_back(t);
    for (const auto& e : c->enfants())
        for (Tuile* t : tuiles(e.get())) out.push_back(t);
    return out;
}

void presser(Harnais& h, Tuile* t) {
    h.cliquer(t->rect_global().centre());
    h.avancer(2);
}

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
    // Seize cartes sur six colonnes : la grille déborde de sa place (l'ajusteur la réduira).
    inscrire("memoire_16_cartes", "mem-13");
    inscrire("memoire_6_colonnes_resolue", "forme-20", memoire_resolue);
    return true;
}();
}  // namespace
