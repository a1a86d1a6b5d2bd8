// Paires : au moins deux paires, chacune de deux éléments exactement ; deux colonnes à relier.
#include "jeux/paires.h"

#include <algorithm>

#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "son/son.h"

// The null test covers a block with no `paire` key, which counts as zero lines; past the n < 2
// return, `paires` is therefore non-null and the loop may dereference it.
std::string Paires::verifier(const Bloc& b) {
    const auto* paires = b.champs.trouver("paire");
    const std::size_t n = paires ? paires->size() : 0;
    if (n < 2) return "il faut au moins 2 lignes « paire: a | b »";
    for (const auto& ligne : *paires)
        if (Banque::nombre_morceaux(ligne) != 2)
            return "« paire: " + ligne + " » doit avoir exactement 2 éléments séparés par |";
    return "";
}

// Builds both columns from the `paire` lines and records a mark for every tile; _clic later judges
// a press from those marks alone. The line « chat | miaou » gives (chat, miaou) on the left and
// (miaou, chat) on the right.
void Paires::lancer() {
    // Chaque entrée : l'élément montré et son partenaire.
    std::vector<std::pair<std::string, std::string>> cotes[2];
    std::vector<std::string> tous;
    for (const std::string& ligne : Banque::vals(e, "paire")) {
        const auto p = Banque::decouper(ligne);
        if (p.size() != 2) continue;  // écarté par la vérification
        cotes[0].emplace_back(p[0], p[1]);
        cotes[1].emplace_back(p[1], p[0]);
        tous.insert(tous.end(), p.begin(), p.end());
    }
    // Counts the pairs kept, not the lines read, so a skipped line can't leave the game waiting
    // for a pair that has no tiles.
    restantes = static_cast<int>(cotes[0].size());
    // One size computed from the texts of both columns, so left and right match; 40 is the
    // ceiling.
    const int taille = std::min(40, taille_pour(tous));

    auto* boite = creer<BoiteHorizontale>(ECART_COLONNES);
    boite->definir_dim_h(Remplissage::Centre);
    for (int c = 0; c < 2; ++c) {
        // Les tuiles d'une colonne s'empilent à une même largeur, celle de la plus large.
        auto* colonne = boite->creer<BoiteVerticale>(ECART_TUILES);
        std::vector<std::string> items;
        for (const auto& entree : cotes[c]) items.push_back(entree.first);
        // Chaque élément mélangé retrouve son partenaire : la première entrée pas encore prise.
        std::vector<bool> prise(items.size(), false);
        for (const std::string& item : melange(items)) {
            // The search has no bound: it relies on melange giving back the same items in another
            // order. With « a | 1 » and « a | 2 », the first « a » drawn takes partner 1 and the
            // second takes 2.
            std::size_t i = 0;
            while (prise[i] || cotes[c][i].first != item) ++i;
            prise[i] = true;
            const std::string& autre = cotes[c][i].second;
            Tuile* t = colonne->ajouter(tuile(item, taille, Vec2(240, 80)));
            t->clic.connecter(this, [this](Tuile* x) { _clic(x); });
            // Rognée comme `valeur` : « chat / » se relie à la tuile « chat ».
            _marques.push_back({t, c, Jeux::simple(autre)});
        }
    }
}

// The pointer aims inside `_marques`, so it holds only until the vector next grows; lancer does
// all the adding.
const Paires::Marque* Paires::_marque(const Tuile* t) const {
    const auto it = std::find_if(_marques.begin(), _marques.end(), [t](const Marque& m) { return m.tuile == t; });
    return it == _marques.end() ? nullptr : &*it;
}

int Paires::cote(const Tuile* t) const {
    const Marque* m = _marque(t);
    return m ? m->cote : -1;
}

const std::string& Paires::partenaire(const Tuile* t) const {
    static const std::string aucun;
    const Marque* m = _marque(t);
    return m ? m->partenaire : aucun;
}

void Paires::_deselectionner() {
    if (choisi) choisi->set_etat("normal");
    choisi = nullptr;
}

void Paires::_clic(Tuile* t) {
    if (fini) return;
    if (!choisi) {
        choisi = t;
        t->set_etat("choisi");
        Son::jouer("clic", 1.3);
        return;
    }
    if (t == choisi) {
        _deselectionner();
        return;
    }
    // A tile of the same column can't be the partner: the choice moves to it, with no call to
    // erreur.
    if (cote(t) == cote(choisi)) {
        _deselectionner();
        choisi = t;
        t->set_etat("choisi");
        return;
    }
    if (t->valeur == partenaire(choisi)) {
        // `choisi` is cleared before bonne, so a later _deselectionner can't put a matched tile
        // back to "normal".
        Tuile* premier = choisi;
        choisi = nullptr;
        bonne(premier);
        bonne(t);
        if (--restantes == 0) gagner();
        return;
    }
    // The first tile goes back to "normal" and the second alone takes the error; the next press
    // starts a new choice.
    _deselectionner();
    erreur(t);
}

namespace {
[[maybe_unused]] const bool inscrit = Jeux::inscrire<Paires>("paires");
}  // namespace
