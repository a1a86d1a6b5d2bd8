// Écran de démonstration : les pièces de la boîte à outils aux couleurs du jeu, pour voir chacune à l'œil.
#include "presentation/demonstration.h"

#include <cmath>
#include <vector>

#include "lecture/syllabes.h"
#include "moteur/arbre/boite.h"
#include "moteur/arbre/centreur.h"
#include "moteur/arbre/grille.h"
#include "moteur/arbre/marges.h"
#include "moteur/arbre/panneau.h"
#include "moteur/arbre/rangee_flux.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/rectangle_couleur.h"
#include "moteur/controles/separateur.h"
#include "moteur/dessin/rendu.h"
#include "presentation/pixel.h"
#include "presentation/ui.h"

namespace {

// Un polygone (étoile) et un disque lisse, dessinés à la main.
class Dessin : public Controle {
public:
    // The shapes sit at fixed x positions, so the minimum size has to contain them: the star spans
    // 8 to 112, the large disc 124 to 216, and a radius of 52 fits in a height of 120.
    Dessin() { definir_taille_min(Vec2(260, 120)); }

protected:
    void _dessiner(Rendu& r) override {
        std::vector<Vec2> etoile;
        const Vec2 c(60, taille().y / 2);
        // Ten points 36 degrees apart, on radii of 52 and 22 in turn, give five branches. The
        // start at minus a quarter turn puts the first point straight above the centre, at (60,
        // c.y - 52).
        for (int i = 0; i < 10; ++i) {
            const float a = -1.5707963f + static_cast<float>(i) * 3.14159265f / 5;
            const float rayon = i % 2 ? 22.0f : 52.0f;
            etoile.push_back(c + Vec2(std::cos(a), std::sin(a)) * rayon);
        }
        r.polygone(etoile, UI::OR);
        r.disque(Vec2(170, taille().y / 2), 46, UI::ACCENT);
        // Painted last to show on the large disc. Its centre is about 21 away from the other one,
        // so with its radius of 14 it stays inside the 46.
        r.disque(Vec2(186, taille().y / 2 - 14), 14, UI::CARTE);
    }
};

// Les boutons des quatre états et un groupe de bascules.
Bouton* boutons(BoiteVerticale& gauche) {
    // Returns the "Survol" button, which looks like the others here: showing it hovered is left to
    // whoever receives the pointer.
    auto* etats = gauche.creer<BoiteHorizontale>(12);
    etats->ajouter(UI::bouton("Normal", 28));
    auto* survole = etats->ajouter(UI::bouton("Survol", 28));
    auto* enfonce = etats->ajouter(UI::bouton("Enfoncé", 28));
    enfonce->definir_bascule(true);
    // The pressed state is set by code, so the look appears without a click.
    enfonce->definir_enfonce(true);
    etats->ajouter(UI::bouton("Inactif", 28))->definir_desactive(true);

    auto* bascules = gauche.creer<BoiteHorizontale>(12);
    bascules->creer<Etiquette>("Groupe :", {.taille = 28, .place = {.v = {Remplissage::Centre}}});
    auto groupe = std::make_shared<GroupeBoutons>();
    for (const char* nom : {"1/2", "Tout", "Rien"}) bascules->ajouter(UI::bouton(nom, 28, UI::OR))->definir_groupe(groupe);
    // Picks "Tout", the second name of the list. The index needs the group to be filled already,
    // so this stays after the loop.
    groupe->boutons()[1]->definir_enfonce(true);
    return survole;
}

// Une grille de 4 colonnes, une rangée qui passe à la ligne, un panneau agrandi et estompé.
void conteneurs(BoiteVerticale& droite) {
    // Eight cells over four columns give two rows; the loop bound below must follow the length of
    // lettres.
    auto* grille = droite.creer<Grille>({.colonnes = 4, .ecart_h = 10, .ecart_v = 10});
    const char* lettres[] = {"a", "é", "ou", "ch", "gn", "oi", "in", "an"};
    for (int i = 0; i < 8; ++i) {
        // The tinted background falls on cells 0, 3 and 6 while the letter colour alternates every
        // other cell, so the two patterns drift and several pairings appear.
        const Couleur fond = i % 3 ? UI::CARTE : Couleur::rgb(0xfff3d1);
        auto* case_ = grille->creer<Panneau>(
            {.style = Pixel::cadre_marges(fond, Couleur::rgb(0x8a7350), 2, 10, 4), .place = {.h = {.etendre = true}}});
        case_->creer<Etiquette>(TexteStyle{{lettres[i], i % 2 ? Syl::c1 : Syl::ROUGE}}, {.taille = 34, .centre = true});
    }

    // Ten short words, enough to make the row wrap when the column is narrow.
    auto* flux = droite.creer<RangeeFlux>({.ecart_h = 10, .ecart_v = 8});
    for (const char* mot : {"le", "chat", "dort", "sur", "le", "grand", "tapis", "rouge", "du", "salon"})
        flux->creer<Panneau>(Pixel::cadre_marges(Couleur::rgb(0xe8f4f2), UI::ACCENT.foncee(0.35f), 1, 12, 2))
            ->creer<Etiquette>(mot, {.taille = 28});

    auto* bas = droite.creer<BoiteHorizontale>(20);
    bas->creer<Dessin>();
    auto* centre = bas->creer<Centreur>({.h = {.etendre = true}});
    auto* fantome = centre->creer<Panneau>(Pixel::cadre_marges(Couleur::rgb(0xd9ecff), Syl::c1.foncee(0.35f), 2, 16, 5));
    fantome->creer<Etiquette>("×1,2 et 50 %", {.taille = 28});
    // With the pivot at the centre, the scale of 1.2 spreads evenly on both sides instead of
    // pushing the panel one way. The label quotes the scale and opacity set here, so the three
    // must change together.
    fantome->definir_pivot_centre(true);
    fantome->definir_echelle(Vec2(1.2f, 1.2f));
    fantome->definir_opacite(0.5f);
}

}  // namespace

Bouton* construire_demonstration(Controle& racine) {
    // The background and the margins both fill racine and therefore overlap; the background is
    // created first, the content after it.
    racine.creer<RectangleCouleur>({.couleur = UI::PAPIER, .place = {.plein_parent = true}});
    auto* marges = racine.creer<Marges>({.marges = {32, 20, 32, 20}, .place = {.plein_parent = true}});
    auto* pile = marges->creer<BoiteVerticale>(14);

    // Le texte stylé tel quel : les barres ne sont pas du balisage pour une étiquette.
    pile->creer<Etiquette>(TexteStyle{{"Dé/mons/tra/tion du ", UI::ENCRE}, {"mo", Syl::c1}, {"teur", Syl::ROUGE}},
                           {.taille = 40, .centre = true, .face = UI::police_grasse(), .face_grasse = UI::police_grasse()});
    pile->creer<Separateur>(false, 2, Syl::MUET, 6);

    // The columns take the height left under the title and the separator. Both stretch in width,
    // with a larger ratio on the left, which holds the long text.
    auto* colonnes = pile->creer<BoiteHorizontale>({.ecart = 28, .place = {.v = {.etendre = true}}});
    auto* gauche = colonnes->creer<BoiteVerticale>({.ecart = 14, .place = {.h = {.etendre = true, .ratio = 1.2f}}});
    auto* droite = colonnes->creer<BoiteVerticale>({.ecart = 14, .place = {.h = {.etendre = true}}});

    // Une boîte du jeu : texte stylé qui passe à la ligne, soulignés, trou, mot trop long coupé.
    const Couleur c1 = Syl::c1, c2 = Syl::ROUGE, encre = UI::ENCRE;
    // A word may span several pieces: "cha" and "peau" touch because neither has a space, and the
    // spaces between words live in the ink-coloured pieces. Dropping one would join two words.
    gauche->creer<Panneau>(UI::boite(UI::CARTE, UI::OR, 28))
        ->creer<Etiquette>(
            TexteStyle{{"Le ", encre}, {"cha", c1}, {"peau", c2}, {" de ", encre}, {"Vu", c1}, {"raz", c2},
                       {" est ", encre}, {"rou", c1}, {"ge", c2}, {" et ", encre}, {"   ", Syl::TROU, true},
                       {" ; il ", encre}, {"sou", c1}, {"lign", c2}, {"e", Syl::MUET}, {" les mots ", encre},
                       {"importants", UI::ACCENT_FONCE, true},
                       {" et passe à la ligne entre les mots.\nUn saut de ligne, puis un mot très long : ", encre},
                       {"anticonstitutionnellementextraordinairementlong", UI::DOUX}},
            {.taille = 30, .retour_auto = true, .couleur = Couleur::rgb(0x3b3a45)});
    // Kept until the end: the right column is still to be built before this pointer is returned.
    Bouton* survole = boutons(*gauche);

    conteneurs(*droite);
    // Un texte balisé, centré, dans la couleur de son étiquette : les syllabes gardent les leurs.
    droite->ajouter(UI::texte("Un texte cen/tré qui passe à la ligne et garde ses couleurs.", 26, true, UI::ACCENT_FONCE));
    return survole;
}
