// Pour les tests de l'écran d'énigme : des énigmes jouées en séquence dans un mode, et les gestes
// d'un joueur (la bonne tuile, une mauvaise).
#pragma once
#include <string>
#include <vector>

#include "aide_ecrans.h"
#include "jeux/jeu_base.h"
#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "moteur/arbre/recherche.h"
#include "moteur/systeme/hasard.h"

struct EssaiEnigme : JeuEssai {
    // Le jeu tire sa graine de l'horloge en démarrant : ici, les mêmes tirages à chaque fois.
    EssaiEnigme(const std::string& ressources, bool sauvegarde)
        : JeuEssai(Options{.ressources = ressources, .sauvegarde = sauvegarde}) {
        Hasard::graine(7);
    }

    const Bloc& bloc(const std::string& id) const { return *jeu->catalogue.valide_par_id(id); }
    // Ces énigmes en séquence dans ce mode (monde 1, ce niveau), la première à l'écran, ses tuiles apparues.
    void jouer(Mode mode, int niveau, const std::vector<std::string>& ids) {
        std::vector<const Bloc*> blocs;
        for (const std::string& id : ids) blocs.push_back(&bloc(id));
        montrer_enigmes(*jeu, mode, niveau, blocs);
        attendre(1.0);
    }
    JeuBase* enigme() const { return jeu->courant.jeu.get(); }
    // Une tuile de l'énigme à l'écran qui se presse, la bonne (celle de `valeur`, sinon de `bon`) ou une mauvaise.
    Tuile* tuile(bool juste, const std::string& valeur = "") const {
        if (!enigme()) return nullptr;
        const std::string bon = valeur.empty() ? Jeux::simple(Banque::val(enigme()->e, "bon")) : valeur;
        for (Tuile* t : tous_dans<Tuile>(*enigme()))
            if (t->cliquable && (t->valeur == bon) == juste) return t;
        return nullptr;
    }
    // Une mauvaise tuile (un quiz la laisse « faux » : chaque faute en prend une autre), puis un temps.
    bool faute() {
        const bool ok = cliquer(tuile(false));
        attendre(0.7);
        return ok;
    }
    // La bonne tuile, puis le temps que l'énigme annonce sa victoire.
    bool reussir() {
        const bool ok = cliquer(tuile(true));
        attendre(0.75);
        return ok;
    }
};
