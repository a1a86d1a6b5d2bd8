// UI : boutons (contour, cadres d'état, même hauteur enfoncé), couleur des étiquettes, fiche, bulle, icône.
#include <gtest/gtest.h>

#include "moteur/controles/bouton.h"
#include "moteur/arbre/centreur.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/harnais.h"
#include "moteur/controles/image_controle.h"
#include "moteur/arbre/panneau.h"
#include "moteur/controles/separateur.h"
#include "presentation/pixel.h"
#include "presentation/sprites.h"
#include "lecture/syllabes.h"
#include "presentation/ui.h"

namespace {
// Les étiquettes (dans l'ordre de l'arbre) sous un contrôle.
void etiquettes(Controle* c, std::vector<Etiquette*>& out) {
    // A control is added before its children are visited, so a parent's label comes ahead of those
    // below it. The list is appended to, not cleared, and its pointers stay owned by the tree.
    if (auto* e = dynamic_cast<Etiquette*>(c)) out.push_back(e);
    for (const auto& enfant : c->enfants()) etiquettes(enfant.get(), out);
}
// The control itself counts too, and the search stops at the first separator found.
bool a_separateur(Controle* c) {
    if (dynamic_cast<Separateur*>(c)) return true;
    for (const auto& enfant : c->enfants())
        if (a_separateur(enfant.get())) return true;
    return false;
}
}  // namespace

TEST(UIBouton, ContourEtCadresDEtat) {
    struct Cas { int taille; int contour; };
    for (const Cas& c : {Cas{22, 4}, {34, 5}, {40, 6}, {60, 10}}) {
        auto b = UI::bouton("Jouer  ▶", c.taille);
        EXPECT_EQ(b->contour(), c.contour) << c.taille;
    }
    auto b = UI::bouton("ma/man", 34, UI::OR);
    EXPECT_EQ(b->legende(), "ma/man");  // pas de rendu des syllabes
    EXPECT_EQ(b->couleur_contour(), UI::OR.foncee(0.55f));
    EXPECT_EQ(b->taille_min().y, 72);
    EXPECT_EQ(b->curseur(), Curseur::Main);
    EXPECT_FALSE(b->prend_focus());
    // The lift moves the text without changing the height. At rest the margins are 8 - 3 = 5 and
    // 16 + 3 = 19; pressed, they are 16 - 3 = 13 and 8 + 3 = 11. Both add up to 24, and the
    // caption sinks by 8.
    const float d = 3;  // remontee(34)
    struct Etat { EtatBouton e; float haut, bas; int relief; Couleur fond; };
    const Couleur bord = UI::OR.foncee(0.55f);
    for (const Etat& e : {Etat{EtatBouton::Normal, 8 - d, 16 + d, 2, UI::OR},
                          {EtatBouton::Survol, 8 - d, 16 + d, 2, UI::OR.eclaircie(0.15f)},
                          {EtatBouton::Presse, 16 - d, 8 + d, 0, UI::OR.foncee(0.08f)},
                          {EtatBouton::Desactive, 8 - d, 16 + d, 2, UI::OR.melange(Couleur::rgb(0xbdb6a6), 0.6f)}}) {
        const StyleCadre& s = b->style(e.e);
        EXPECT_EQ(s.contenu, (ValeursMarges{30, e.haut, 30, e.bas})) << static_cast<int>(e.e);
        // Only the disabled state greys the border. Hover and press change the fill but keep the
        // border derived from the base gold.
        const Couleur b_etat = e.e == EtatBouton::Desactive ? bord.melange(Couleur::rgb(0x8f877a), 0.6f) : bord;
        // Frames are cached, so asking again with the same fill, border and relief must give back
        // the texture the button holds.
        EXPECT_EQ(s.texture, Pixel::cadre(e.fond, b_etat, e.relief).texture) << static_cast<int>(e.e);
    }
    EXPECT_EQ(b->couleur_legende(EtatBouton::Normal), Couleur(1, 1, 1, 1));
    EXPECT_EQ(b->couleur_legende(EtatBouton::Desactive), Couleur(1, 1, 1, 0.6f));
    // Le cadre gardé en cache n'a pas bougé : l'enfoncé est une copie.
    EXPECT_EQ(Pixel::cadre(UI::OR.foncee(0.08f), bord, 0).contenu, (ValeursMarges{12, 8, 12, 8}));
}

TEST(UIBouton, MemeHauteurEnfonceQuAuRepos) {
    Harnais h(1280, 720);
    for (int taille : {34, 60}) {
        Bouton* b = h.ajouter(UI::bouton("Suite  ▶", taille));
        b->definir_position(Vec2(100, 100));
        h.avancer(2);
        // Read after two frames, once layout has settled, as the reference for the pressed size.
        const Vec2 repos = b->taille();
        h.appuyer(b->rect_global().centre());
        h.avancer(2);
        EXPECT_EQ(b->etat(), EtatBouton::Presse);
        EXPECT_EQ(b->taille(), repos) << taille;
        // The minimum size is checked as well, since a container relies on it: a change there
        // would shift the neighbours at each press.
        EXPECT_EQ(b->taille_min_combinee(), repos) << taille;
        // The button is released before it is freed, so the next size does not start with the
        // mouse held down. The frame after liberer sweeps it away, and b must not be used past
        // that point.
        h.relacher(b->rect_global().centre());
        b->liberer();
        h.avancer(1);
    }
}

TEST(UITexte, LaCouleurDeLEtiquetteRemplaceLeTexteSeulement) {
    // Comme au démarrage du jeu : le texte simple du balisage est l'encre des étiquettes.
    UI::regler_moteur();
    EXPECT_EQ(Etiquette::encre(), Syl::TEXTE);
    // This setting is global, so it is saved here and put back after the loop. The loop uses only
    // EXPECT checks, which do not leave the function, so the restoring line is reached.
    const bool actif = Syl::actif;
    for (bool aide : {true, false}) {
        Syl::actif = aide;
        auto e = UI::texte("le cha/peau (et) moi", 36, false, UI::DOUX);
        bool syllabe_coloree = false;
        for (const Segment& s : e->texte()) {
            const Couleur montree = e->couleur_montree(s);
            // Segments in this plain ink take the label's colour; any other segment keeps its own,
            // so syllable colours survive a custom label colour.
            if (s.couleur == Couleur::rgb(0x2b2a33)) EXPECT_EQ(montree, UI::DOUX) << s.texte;
            else {
                EXPECT_EQ(montree, s.couleur) << s.texte;
                syllabe_coloree = true;
            }
        }
        // With the aid on, at least one segment must be coloured, otherwise the loop would prove
        // nothing about them; with it off, none may be.
        EXPECT_EQ(syllabe_coloree, aide);
        EXPECT_TRUE(e->retour_auto());
        EXPECT_EQ(e->filtre_souris(), FiltreSouris::Ignorer);
        EXPECT_EQ(e->taille_police(), 36);
    }
    Syl::actif = actif;
    auto t = UI::titre("Bra/vo");
    EXPECT_EQ(t->face(), UI::police_grasse());
    // The normal and bold faces are the same here, so bold markup inside a title does not change
    // its font.
    EXPECT_EQ(t->face_grasse(), UI::police_grasse());
    EXPECT_TRUE(t->centre());
    EXPECT_EQ(t->taille_police(), 44);
    // The label is adjusted in place and still belongs to t. A bottom margin of 6 on vertically
    // centred text raises it by 3, the same lift as the button caption at size 34.
    Etiquette* r = UI::remonter(t.get(), 34);
    EXPECT_EQ(r->fond().contenu.bas, 6);
    EXPECT_EQ(r->dim_v().mode, Remplissage::Centre);
}

TEST(UIFiche, ContenuSelonCeQuiEstDonne) {
    {
        // With nothing given, the card keeps only its heading: no empty label and no separator.
        auto f = UI::fiche("", "", {});
        std::vector<Etiquette*> e;
        etiquettes(f.get(), e);
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0]->texte_brut(), "LA RÈGLE");
        EXPECT_EQ(e[0]->couleur().en_hex(), "c8692a");
        EXPECT_EQ(e[0]->taille_police(), 22);
        EXPECT_FALSE(a_separateur(f.get()));
        EXPECT_GE(f->taille_min_combinee().x, 960);
        EXPECT_EQ(f->style().contenu, (ValeursMarges{28, 21, 28, 25}));
    }
    auto f = UI::fiche("Le son [o]", "", {"un cha/peau", "un bâ/teau"});
    std::vector<Etiquette*> e;
    etiquettes(f.get(), e);
    // Heading, title and two examples make four: the empty explanation adds no label. ASSERT stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[1]->taille_police(), 40);
    EXPECT_EQ(e[2]->taille_police(), 34);
    // An example stays on one line instead of wrapping.
    EXPECT_FALSE(e[2]->retour_auto());
    EXPECT_TRUE(a_separateur(f.get()));
    Harnais h(1280, 720);
    // The panel moves into the harness, so f is null from here on and p is the pointer to use.
    Panneau* p = h.ajouter(std::move(f));
    h.avancer(2);
    EXPECT_GE(p->taille().x, 960);
}

TEST(UIFiche, CentreeALEcranElleTientEnEntierEtMesureSesTextesASaLargeur) {
    Harnais h(1280, 720);
    auto* c = h.ajouter(std::make_unique<Centreur>());
    c->definir_plein_parent(true);
    Panneau* p = c->ajouter(UI::fiche("Le son [o] s'é/crit sou/vent au",
                                      "Dans beau/coup de mots, on en/tend [o] et on é/crit «\u00A0au\u00A0» ou "
                                      "«\u00A0eau\u00A0».",
                                      {"un cha/peau", "au/jour/d'hui", "un ba/teau", "jau/ne", "l'oi/seau"}));
    h.avancer(2);
    // Sa hauteur minimale est celle de ses textes à sa largeur de 960, pas à leur largeur minimale.
    EXPECT_EQ(p->taille_min_combinee().y, p->taille().y);
    EXPECT_EQ(p->taille().x, 960);
    // Texts measured at their minimum width would wrap into many more lines and give a far taller
    // card.
    EXPECT_LT(p->taille().y, 500);
    EXPECT_EQ(c->taille().y, 720);
    // The centred position is rounded down to a whole pixel: a height of 401 would give 159.5,
    // hence 159.
    EXPECT_EQ(p->position().y, std::floor((720 - p->taille().y) / 2));
}

TEST(UIBulleEtIcone, CouleursEtTailles) {
    auto b = UI::bulle();
    // The bottom margin is the top one plus 4, as in the box below (18 and 22) and the card above
    // (21 and 25).
    EXPECT_EQ(b->style().contenu, (ValeursMarges{36, 27, 36, 31}));
    EXPECT_EQ(b->style().texture, Pixel::cadre(UI::CARTE, UI::BORD.foncee(0.35f), 1).texture);
    const StyleCadre boite = UI::boite(UI::CARTE, UI::OR);
    EXPECT_EQ(boite.contenu, (ValeursMarges{24, 18, 24, 22}));
    auto i = Pixel::icone("etoile", 3);
    EXPECT_EQ(i->taille_min(), Vec2(33, 33));
    EXPECT_EQ(i->filtre_souris(), FiltreSouris::Ignorer);
    EXPECT_EQ(i->texture(), Sprites::texture("etoile"));
}
