// Suite : au moins deux éléments, la bonne réponse et des mauvaises ; la suite telle qu'écrite
// (son « ? » en jaune), puis les choix mêlés. La bonne réponse vient prendre la place du « ? ».
#include "jeux/suite.h"

#include <algorithm>

#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "moteur/arbre/espaceur.h"
#include "moteur/arbre/rangee_flux.h"

std::string Suite::verifier(const Bloc& b) {
    if (Banque::nombre_morceaux(b, "suite") < 2) return "il faut au moins 2 éléments dans « suite: »";
    if (Banque::premiere_valeur(b, "bon").empty()) return "il manque la ligne « bon: »";
    if (Banque::nombre_morceaux(b, "faux") == 0) return "il manque la ligne « faux: »";
    return "";
}

bool Suite::est_inconnue(std::string_view piece) {
    constexpr std::string_view BLANCS[] = {" ", "\t", "\n", "\r", "\u00a0", "\u202f"};
    for (bool rogne = true; rogne;) {
        rogne = false;
        for (std::string_view b : BLANCS) {
            if (piece.starts_with(b)) piece.remove_prefix(b.size()), rogne = true;
            if (piece.ends_with(b)) piece.remove_suffix(b.size()), rogne = true;
        }
    }
    return piece == "?";
}

void Suite::lancer() {
    std::vector<std::string> suite = l("suite");
    // Le premier « ? » est le trou, écrit tout seul pour être bien centré ; sans « ? », il vient
    // à la fin.
    const auto inconnue = std::find_if(suite.begin(), suite.end(), &Suite::est_inconnue);
    if (inconnue == suite.end())
        suite.push_back("?");
    else
        inconnue->assign(1, '?');
    // Une seule taille pour les deux rangées, celle de la suite : le « ? » et sa remplaçante
    // ont la taille des choix.
    const int taille = taille_pour(suite);
    const Vec2 taille_min(110, 110);
    _suite = rangee(14);
    for (const std::string& s : suite) {
        Tuile* t = _suite->ajouter(tuile(s, taille, taille_min));
        t->definir_cliquable(false);  // montrée seulement : la flèche, pas la main
        if (s == "?" && !trou) {  // seul le premier : un second « ? » se montre tel quel
            trou = t;
            t->set_etat("choisi");
        }
    }
    // La voix dit la suite montrée, le « ? » comme un silence.
    std::string dite;
    for (const std::string& s : suite) dite += (dite.empty() ? "" : ", ") + (s == "?" ? std::string("_") : s);
    lire_aussi(dite + ".");
    creer<Espaceur>(Vec2(0, 10));  // avec les écarts de la boîte : les rangées à 82 l'une de l'autre
    std::vector<std::string> choix{v("bon")};
    for (const std::string& f : l("faux")) choix.push_back(f);
    _choix = rangee(30);
    poser_tuiles(_choix, melange(choix), taille, taille_min, [this](Tuile* t) { _clic(t); });
}

void Suite::_clic(Tuile* t) {
    if (t->valeur != Jeux::simple(v("bon"))) {
        erreur(t, true);  // reste « faux » : chaque mauvais choix compte une fois
        return;
    }
    bonne(t);
    // Une tuile neuve à la place du « ? », de sa taille ; elle n'a pas d'apparition.
    const auto place = static_cast<std::size_t>(trou->indice());
    Tuile* neuve = _suite->inserer(tuile(v("bon"), trou->taille_police(), trou->taille_min()), place);
    neuve->cliquable = false;
    trou->liberer();
    trou = neuve;
    neuve->set_etat("ok");
    neuve->rebondir();
    eteindre(_choix);
    gagner();
}

namespace {
[[maybe_unused]] const bool inscrit = Jeux::inscrire<Suite>("suite");
}  // namespace
