// Aperçu « ajusteur » : une rangée de 4 cartes de 340 et une grille de 6 colonnes de 190, réduites pour tenir.
#include "moteur/arbre/ajusteur.h"
#include "moteur/arbre/boite.h"
#include "moteur/arbre/grille.h"
#include "moteur/arbre/marges.h"
#include "moteur/arbre/panneau.h"
#include "moteur/controles/bouton.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/rectangle_couleur.h"
#include "presentation/ui.h"
#include "registre_apercus.h"

namespace {
// Fills the harness root from back to front: a paper background, then margins holding one column
// with the title, the row of cards and the grid. Each of the two blocks sits in its own Ajusteur,
// so each is scaled separately.
void construire(Harnais& h) {
    h.racine().creer<RectangleCouleur>({.couleur = UI::PAPIER, .place = {.plein_parent = true}});
    // The 48 on each side turns a 1280-wide view into the 1184 used in the sums below.
    auto* m = h.racine().creer<Marges>({.marges = {48, 24, 48, 24}, .place = {.plein_parent = true}});
    auto* pile = m->creer<BoiteVerticale>(16);
    pile->ajouter(UI::titre("Ce qui dé/bor/de est ré/duit pour te/nir", 36));

    // 4 × 340 + 3 × 22 = 1426 de large dans 1184.
    auto* cartes = pile->creer<Ajusteur>({.v = {.etendre = true}})
                       ->creer<BoiteHorizontale>({.ecart = 22, .place = {.v = {Remplissage::Centre}}});
    const char* titres[4] = {"Le jar/din", "La fo/rêt", "La mer", "La tour"};
    for (const char* t : titres) {
        // The minimum width of 340 is what makes the row overflow; a minimum height of 0 leaves
        // the height to the card's contents.
        auto* carte = cartes->creer<Panneau>({.style = UI::boite(UI::CARTE, UI::BORD, 24), .place = {.taille_min = {340, 0}}});
        auto* v = carte->creer<BoiteVerticale>(10);
        v->ajouter(UI::titre(t, 34));
        v->ajouter(UI::texte("Trois ni/veaux à fi/nir pour ga/gner l'é/toi/le.", 26, true, UI::DOUX));
        placer(v->ajouter(UI::bouton("Jouer  ▶", 30)), {.h = {Remplissage::Centre}});
    }

    // 6 × 190 + 5 × 18 = 1230 de large dans 1184.
    auto* grille = pile->creer<Ajusteur>({.v = {.etendre = true}})
                       ->creer<Grille>({.colonnes = 6, .ecart_h = 18, .ecart_v = 14, .place = {.v = {Remplissage::Centre}}});
    // Twelve labels over 6 columns give two full rows.
    const char* lettres[12] = {"ou", "an", "on", "in", "oi", "ch", "ou", "an", "on", "in", "oi", "ch"};
    for (const char* l : lettres)
        grille->creer<Panneau>({.style = UI::boite(UI::CARTE, UI::ACCENT, 12), .place = {.taille_min = {190, 96}}})
            ->ajouter(UI::texte(l, 44, true));
}

// Initialising this constant is what registers the preview, during static initialisation, so no
// other function has to call it.
const bool inscrit = RegistreApercus::inscrire({"ajusteur", construire});
}  // namespace
