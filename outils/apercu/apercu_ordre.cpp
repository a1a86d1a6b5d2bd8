// Aperçus des énigmes à remettre dans l'ordre (ordre, lettres), tirées du contenu livré : au départ,
// puis résolues par des appuis dans le bon ordre. Le rectangle plus clair est la place que l'écran
// d'énigme leur laisse à 1280 × 720.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contenu/banque.h"
#include "jeux/jeux.h"
#include "jeux/lettres.h"
#include "jeux/ordre.h"
#include "jeux/tuile.h"
#include "moteur/controles/rectangle_couleur.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/hasard.h"
#include "presentation/ui.h"
#include "registre_apercus.h"

namespace {
constexpr float LARGEUR = 1184, HAUTEUR = 490;

std::vector<Tuile*> tuiles(Controle* c) {
    std::vector<Tuile*> out;
    if (auto* t = dynamic_cast<Tuile*>(c)) out.push_back(t);
    for (const auto& e : c->enfants())
        for (Tuile* t : tuiles(e.get())) out.push_back(t);
    return out;
}

// Presse une tuile encore libre de cette valeur, là où elle est dessinée.
void presser(Harnais& h, JeuBase* jeu, const std::string& valeur) {
    for (Tuile* t : tuiles(jeu))
        if (t->cliquable && t->valeur == valeur) {
            h.cliquer(t->rect_global().centre());
            h.avancer(6);
            return;
        }
}

JeuBase* poser(Harnais& h, const std::string& id) {
    Hasard::graine(5);
    h.racine().creer<RectangleCouleur>(UI::PAPIER)->definir_plein_parent(true);
    auto* place = h.racine().creer<RectangleCouleur>(UI::CARTE);
    place->definir_rect(Rect((1280 - LARGEUR) / 2, 720 - 24 - HAUTEUR - 60, LARGEUR, HAUTEUR));
    Banque banque;
    banque.charger_dossier(Fichiers::racine_ressources() + "/enigmes");
    std::unique_ptr<JeuBase> jeu = Jeux::creer(banque.par_id(id));
    if (!jeu) return nullptr;
    jeu->definir_plein_parent(true);
    JeuBase* j = place->ajouter(std::move(jeu));
    h.avancer(60);  // toutes les tuiles apparues
    return j;
}

void resoudre(Harnais& h, JeuBase* jeu) {
    if (auto* o = dynamic_cast<Ordre*>(jeu))
        while (!o->fini) {
            const int avant = o->pos;
            presser(h, o, Jeux::simple(o->ordre_juste[static_cast<std::size_t>(o->pos)]));
            if (o->pos == avant) return;
        }
    if (auto* l = dynamic_cast<Lettres*>(jeu))
        while (!l->fini) {
            const int avant = l->pos;
            presser(h, l, l->lettres_mot[static_cast<std::size_t>(l->pos)]);
            if (l->pos == avant) return;
        }
    h.avancer(60);  // rebonds finis
    h.deplacer(Vec2(0, 0));
}

const bool inscrits = [] {
    const std::pair<const char*, const char*> enigmes[] = {
        {"ordre", "syll-01"},           // des syllabes à joindre en un mot
        {"ordre_mots", "cat-29"},        // les éléments les plus longs
        {"ordre_formes", "forme-23"},    // des formes : pas de ligne de réponse
        {"lettres", "ortho-07"},         // une question, une lettre muette
        {"lettres_longue_question", "det-17"},  // la question la plus longue
    };
    for (const auto& [nom, id] : enigmes) {
        const std::string i = id;
        RegistreApercus::inscrire({std::string(nom) + "_depart", [i](Harnais& h) { poser(h, i); }});
        RegistreApercus::inscrire({std::string(nom) + "_resolu", [i](Harnais& h) {
                                       if (JeuBase* j = poser(h, i)) resoudre(h, j);
                                   }});
    }
    return true;
}();
}  // namespace
