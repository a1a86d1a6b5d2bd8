// Ordre : au moins deux éléments, sinon il n'y a rien à ranger ; la ligne de réponse au-dessus,
// les tuiles mélangées dessous, à presser dans l'ordre.
#include "jeux/ordre.h"

#include <algorithm>

#include "contenu/forme.h"
#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "lecture/syllabes.h"
#include "moteur/arbre/rangee_flux.h"
#include "moteur/controles/etiquette.h"

std::string Ordre::verifier(const Bloc& b) {
    if (Banque::nombre_morceaux(b, "elements") < 2) return "il faut au moins 2 éléments dans « elements: a | b | c »";
    return "";
}

bool Ordre::_joindre() const { return v("joindre") == "oui"; }

std::string Ordre::consigne_defaut() const { return consigne_du_type(_joindre()); }

void Ordre::lancer() {
    ordre_juste = l("elements");
    const bool formes = std::any_of(ordre_juste.begin(), ordre_juste.end(), [](const std::string& s) {
        return Forme::est_forme(s);
    });
    // Des figures ne s'écrivent pas : pas de ligne de réponse avec des formes.
    if (!formes) {
        reponse = grand_texte("", 60);
        reponse->definir_nom("reponse");
        reponse->definir_taille_min(Vec2(0, 80));
        reponse->definir_texte(Syl::bb(_ligne()));
    }
    _tuiles = grille_ou_rangee(22);
    // Les syllabes à joindre se montrent sans couleurs : c'est le mot assemblé qui les prend.
    const bool simples = _joindre() && !formes;
    const int taille = taille_pour(ordre_juste);
    for (const std::string& el : melange(ordre_juste)) {
        Tuile* t = _tuiles->ajouter(tuile(simples ? Syl::plain(el) : el, taille, Vec2(120, 100)));
        t->clic.connecter(this, [this](Tuile* x) { _clic(x); });
    }
}

std::string Ordre::_ligne() const {
    const bool joindre = _joindre();
    std::string s;
    for (int i = 0; i < pos; ++i) {
        if (i > 0) s += joindre ? "/" : "  ";
        s += ordre_juste[static_cast<std::size_t>(i)];
    }
    // Une syllabe seule reste une syllabe balisée, en couleur comme les suivantes.
    if (joindre && pos == 1) s += "/";
    if (pos < static_cast<int>(ordre_juste.size())) s += joindre && pos > 0 ? "_" : " _";
    return s;
}

void Ordre::_clic(Tuile* t) {
    // Gagnée (aussi par le raccourci de développement, tuiles encore vivantes) : plus rien ne compte.
    if (fini) return;
    if (t->valeur != Jeux::simple(ordre_juste[static_cast<std::size_t>(pos)])) {
        erreur(t);
        return;
    }
    ++pos;
    bonne(t);
    if (reponse) reponse->definir_texte(Syl::bb(_ligne()));
    if (pos == static_cast<int>(ordre_juste.size())) gagner();
}

namespace {
[[maybe_unused]] const bool inscrit = Jeux::inscrire<Ordre>("ordre");
}  // namespace
