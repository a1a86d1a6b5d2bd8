// Aperçus des énigmes à choix (trou, intrus, cocher, suite) tirées du contenu livré : au départ,
// puis résolues par des appuis sur les bonnes tuiles.
#include <algorithm>
#include <string>
#include <vector>

#include "contenu/banque.h"
#include "jeux/jeu_base.h"
#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/rectangle_couleur.h"
#include "moteur/systeme/fichiers.h"
#include "presentation/ui.h"
#include "registre_apercus.h"

namespace {
// La place de l'énigme sur l'écran d'énigme à 1280 × 720, sous l'en-tête et la consigne.
constexpr float X = 48, Y = 146, LARGEUR = 1184, HAUTEUR = 490;

const Banque& banque() {
    static const Banque b = [] {
        Banque b;
        b.charger_dossier(Fichiers::racine_ressources() + "/enigmes");
        return b;
    }();
    return b;
}

std::vector<Tuile*> tuiles(Controle* c) {
    std::vector<Tuile*> out;
    if (auto* t = dynamic_cast<Tuile*>(c); t && !t->en_liberation()) out.push_back(t);
    for (const auto& e : c->enfants())
        for (Tuile* t : tuiles(e.get())) out.push_back(t);
    return out;
}

// Le papier, la place de l'énigme teintée pour voir ses bords, la consigne au-dessus, l'énigme.
JeuBase* poser(Harnais& h, const Bloc& b) {
    h.racine().creer<RectangleCouleur>(UI::PAPIER)->definir_plein_parent(true);
    auto* place = h.racine().creer<RectangleCouleur>(UI::PAPIER.foncee(0.04f));
    place->definir_rect(Rect(X, Y, LARGEUR, HAUTEUR));
    std::unique_ptr<JeuBase> j = Jeux::creer(b);
    JeuBase* jeu = j.get();
    auto* consigne = h.racine().ajouter(UI::texte(Banque::val(b, "consigne", jeu->consigne_defaut()), 34, true));
    consigne->definir_rect(Rect(X, Y - 70, LARGEUR, 50));
    jeu->definir_plein_parent(true);
    place->ajouter(std::move(j));
    h.avancer(60);  // toutes les tuiles apparues
    return jeu;
}

void resoudre(Harnais& h, JeuBase* jeu) {
    const Bloc& b = jeu->e;
    std::vector<std::string> justes;
    if (b.type == "cocher") {
        for (const std::string& s : Banque::liste(b, "bons")) justes.push_back(Jeux::simple(s));
    } else {
        justes.push_back(Jeux::simple(Banque::val(b, b.type == "intrus" ? "intrus" : "bon")));
    }
    for (Tuile* t : tuiles(jeu)) {
        if (!t->cliquable || std::find(justes.begin(), justes.end(), t->valeur) == justes.end()) continue;
        h.cliquer(t->rect_global().centre());
        h.avancer(20);
    }
    h.avancer(60);  // rebonds finis, victoire annoncée
}

void inscrire(const std::string& type, const std::string& id) {
    const std::string nom = "enigme_" + type + "_" + id;
    RegistreApercus::inscrire({nom + "_depart", [id](Harnais& h) { poser(h, banque().par_id(id)); }});
    RegistreApercus::inscrire({nom + "_resolue", [id](Harnais& h) { resoudre(h, poser(h, banque().par_id(id))); }});
}

const bool inscrits = [] {
    inscrire("trou", "det-06");
    inscrire("intrus", "cat-07");
    inscrire("cocher", "cat-19");
    inscrire("cocher", "homo-et-06");  // la rangée la plus large du contenu
    inscrire("suite", "suite-fo-01");
    inscrire("suite", "suite-nb-06");  // le « ? » au milieu
    return true;
}();
}  // namespace
