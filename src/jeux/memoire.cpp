// Mémoire : deux à huit paires, le plateau ne tiendrait pas plus de seize cartes ; le jeu de cartes.
#include "jeux/memoire.h"

#include <algorithm>

#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "moteur/arbre/grille.h"
#include "moteur/systeme/hasard.h"

std::string Memoire::verifier(const Bloc& b) {
    const auto* paires = b.champs.trouver("paire");
    const std::size_t n = paires ? paires->size() : 0;
    if (n < 2 || n > 8) return "il faut 2 à 8 lignes « paire: a | b »";
    for (const auto& ligne : *paires)
        if (Banque::nombre_morceaux(ligne) != 2)
            return "« paire: " + ligne + " » doit avoir 2 éléments séparés par |";
    return "";
}

int Memoire::colonnes_pour(int cartes) {
    if (cartes <= 4) return cartes;
    if (cartes <= 8) return 4;
    return 6;
}

void Memoire::lancer() {
    // Chaque carte : son texte et le numéro de sa paire.
    std::vector<std::string> textes;
    std::vector<int> paires;
    for (const std::string& ligne : Banque::vals(e, "paire")) {
        const auto p = Banque::decouper(ligne);
        if (p.size() != 2) continue;  // écarté par la vérification
        for (const std::string& item : p) {
            textes.push_back(item);
            paires.push_back(restantes);
        }
        ++restantes;
    }
    // Un simple mélange, pas `melange` : l'ordre des auteurs peut revenir, on ne le voit pas.
    std::vector<std::size_t> ordre(textes.size());
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    Hasard::melanger(ordre);

    const auto n = static_cast<int>(textes.size());
    const auto col = Jeux::entier(v("colonnes"));
    grille = creer<Grille>(col && *col > 0 ? static_cast<int>(std::min<long long>(*col, 8)) : colonnes_pour(n), ECART,
                           ECART);
    grille->definir_dim_h(Remplissage::Centre);
    const int taille = std::min(40, taille_pour(textes));
    std::vector<Tuile*> tuiles;
    Vec2 carte(190, 110);
    for (std::size_t i : ordre) {
        tuiles.push_back(grille->ajouter(tuile(textes[i], taille, carte)));
        const Vec2 face = tuiles.back()->taille_min_combinee();
        carte = Vec2(std::max(carte.x, face.x), std::max(carte.y, face.y));
    }
    // Toutes les cartes à la taille de la plus grande face du jeu : une carte qui se retourne ne
    // pousse pas ses voisines (l'ajusteur de l'écran réduit la grille si elle ne tient plus).
    for (std::size_t k = 0; k < tuiles.size(); ++k) {
        Tuile* t = tuiles[k];
        const std::size_t i = ordre[k];
        t->definir_taille_min(carte);
        // Posée face cachée tout de suite : aucune carte ne se montre avant d'être retournée.
        t->definir_face_cachee(true);
        t->clic.connecter(this, [this](Tuile* x) { _clic(x); });
        _cartes.push_back({t, paires[i]});
    }
}

int Memoire::paire_de(const Tuile* t) const {
    const auto it = std::find_if(_cartes.begin(), _cartes.end(), [t](const Carte& c) { return c.tuile == t; });
    return it == _cartes.end() ? -1 : it->paire;
}

void Memoire::_clic(Tuile* t) {
    if (bloque || fini || !t->face_cachee || std::find(ouvertes.begin(), ouvertes.end(), t) != ouvertes.end())
        return;
    t->retourner(false);
    ouvertes.push_back(t);
    if (ouvertes.size() < 2) return;
    Tuile* a = ouvertes[0];
    Tuile* b = ouvertes[1];
    ouvertes.clear();
    // Les minuteries sont à l'énigme, comme les cartes : aucune ne survit à l'autre.
    if (paire_de(a) == paire_de(b)) {
        --restantes;
        // Pas de blocage : on peut retourner d'autres cartes pendant ce temps, celles-ci sont visibles.
        ++_en_attente;
        apres(DELAI_TROUVEE, [this, a, b] {
            --_en_attente;
            bonne(a);
            bonne(b);
            // Deux paires trouvées coup sur coup : gagner à la première couperait le vert de la seconde.
            if (restantes == 0 && _en_attente == 0) gagner();
        });
        return;
    }
    // Les deux délais comptent depuis la seconde carte : pressable de nouveau 1,25 s après elle.
    bloque = true;
    apres(DELAI_MONTREES, [a, b] {
        a->retourner(true);
        b->retourner(true);
    });
    apres(DELAI_MONTREES + DELAI_DEBLOQUE, [this] { bloque = false; });
}

namespace {
[[maybe_unused]] const bool inscrit = Jeux::inscrire<Memoire>("memoire");
}  // namespace
