// Tri : deux à quatre paniers, chacun avec un nom en texte et au moins un mot.
#include "jeux/tri.h"

#include "contenu/forme.h"
#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "lecture/syllabes.h"
#include "moteur/arbre/rangee_flux.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/hasard.h"
#include "presentation/fx.h"
#include "son/son.h"

namespace {
constexpr Couleur PASTILLES = Couleur::rgb(0x8a7f66);
constexpr int TAILLE_NOM = 52;
}  // namespace

// Refuses fewer than two or more than four baskets, then checks each line for a text name and at
// least one word, stopping at the first problem.
std::string Tri::verifier(const Bloc& b) {
    const auto* paniers = b.champs.trouver("panier");
    if (!paniers || paniers->size() < 2 || paniers->size() > 4) return "il faut 2 à 4 lignes « panier: nom | mot | mot »";
    for (const auto& ligne : *paniers) {
        // Le nom et le nombre de morceaux suffisent : rien à copier.
        std::string_view nom;
        std::size_t n = 0;
        // The first piece is kept as the name; from the second on the callback returns false,
        // since one word is enough to pass.
        Banque::pour_chaque_morceau(std::string_view(ligne), [&](std::string_view m) {
            if (n++ == 0) nom = m;
            return n < 2;
        });
        if (n < 2) return "le panier « " + ligne + " » n'a aucun mot";
        // Le nom s'affiche en titre du panier : une figure n'y aurait pas de sens.
        if (Forme::est_forme(nom)) return "le nom du panier doit être un texte, pas une forme (« " + ligne + " »)";
    }
    return "";
}

// Puts the words of all baskets in one queue whose front is the word shown by `actuel`, then lays
// out one tile per basket. With « fruits | pomme | poire » as first line, the queue gets (pomme,
// 0) and (poire, 0).
void Tri::lancer() {
    const std::vector<std::string> lignes = Banque::vals(e, "panier");
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::vector<std::string> morceaux = Banque::decouper(lignes[i]);
        if (morceaux.empty()) continue;
        noms.push_back(morceaux[0]);
        for (std::size_t j = 1; j < morceaux.size(); ++j) file_mots.emplace_back(morceaux[j], static_cast<int>(i));
    }
    // Word and basket index move together as one pair, so shuffling can't separate them.
    Hasard::melanger(file_mots);

    RangeeFlux* haut = rangee(26);
    // front() on an empty vector is undefined, hence the empty text when there are no words.
    actuel = haut->ajouter(tuile(file_mots.empty() ? "" : file_mots.front().first, 60, Vec2(260, 120)));
    actuel->definir_cliquable(false);

    RangeeFlux* bas = rangee(40);
    for (std::size_t k = 0; k < noms.size(); ++k) {
        comptes.push_back(0);
        Tuile* p = bas->ajouter(tuile("", 40, Vec2(220, 150)));
        p->definir_nom("panier " + std::to_string(k));
        // Captured by value, so each handler keeps the number of its own basket after the loop
        // moves on.
        const int i = static_cast<int>(k);
        p->clic.connecter(this, [this, i](Tuile* t) { _clic(t, i); });
        paniers.push_back(p);
        _maj_panier(i);
    }
}

// changer_texte rewrites the label with the name alone, so the dots must be added after it. The
// tile's `texte` stays the bare name: refreshing the label by another path would drop them.
void Tri::_maj_panier(int k) {
    Tuile* p = paniers[static_cast<std::size_t>(k)];
    p->changer_texte(noms[static_cast<std::size_t>(k)]);
    if (!p->label) return;
    TexteStyle s = Syl::bb(noms[static_cast<std::size_t>(k)]);
    // Only segments without a size of their own take TAILLE_NOM.
    for (Segment& seg : s)
        if (seg.taille == 0) seg.taille = TAILLE_NOM;
    std::string ligne = "\n";
    for (int i = 0; i < comptes[static_cast<std::size_t>(k)]; ++i) ligne += "●";
    // The size is in bytes, and 1 means the line break is still alone. No word gives « ○ », three
    // words give « ●●● ».
    if (ligne.size() == 1) ligne += "○";
    s.push_back(Segment{std::move(ligne), PASTILLES});
    p->label->definir_texte(std::move(s));
    p->label->definir_centre(true);
}

// An empty queue means the game is over, so later presses do nothing. Otherwise the basket index
// of the front word decides, not the text.
void Tri::_clic(Tuile* t, int k) {
    if (file_mots.empty()) return;
    if (file_mots.front().second != k) {
        erreur(t);  // remise après 0,6 s ; le mot reste
        return;
    }
    ++comptes[static_cast<std::size_t>(k)];
    _maj_panier(k);
    t->rebondir();
    Son::jouer("plop");
    Son::jouer("bonne", Son::degre(_bonnes));
    ++_bonnes;
    const Rect r = t->rect_global();
    Fx::etincelles_autour(r, 14);
    Fx::badge("coche", r.centre() - Vec2(0, 50), 0.5f, 4);
    // Erasing the front keeps the others in order and makes the next word current; front() is read
    // again only once the queue is known not to be empty.
    file_mots.erase(file_mots.begin());
    if (file_mots.empty()) {
        actuel->changer_texte("Bravo !");
        actuel->set_etat("ok");
        for (Tuile* p : paniers) p->set_etat("ok");
        gagner();
        return;
    }
    actuel->changer_texte(file_mots.front().first);
    actuel->rebondir();
}

namespace {
[[maybe_unused]] const bool inscrit = Jeux::inscrire<Tri>("tri");
}  // namespace
