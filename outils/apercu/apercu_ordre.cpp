// Aperçus des énigmes à remettre dans l'ordre (ordre, lettres), tirées du contenu livré : au départ,
// puis résolues par des appuis dans le bon ordre.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apercu_enigmes.h"
#include "jeux/jeux.h"
#include "jeux/lettres.h"
#include "jeux/ordre.h"
#include "jeux/tuile.h"
#include "registre_apercus.h"

namespace {
// Presse une tuile encore libre de cette valeur, là où elle est dessinée.
void presser(Harnais& h, JeuBase* jeu, const std::string& valeur) {
    for (Tuile* t : tuiles_de(jeu))
        if (t->cliquable && t->valeur == valeur) {
            presser_tuile(h, t);
            h.avancer(4);
            return;
        }
}

JeuBase* poser(Harnais& h, const std::string& id) { return poser_enigme(h, id); }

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
