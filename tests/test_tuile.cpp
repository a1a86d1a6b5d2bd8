// Tuile : états et allure, double clic, survol, badge, apparition, retournement, secousse.
#include <gtest/gtest.h>

#include "contenu/forme.h"
#include "jeux/tuile.h"
#include "moteur/arbre/boite.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/harnais.h"

namespace {
// Une rangée de tuiles dans un harnais dont l'image dure une milliseconde : les délais se comptent
// à la milliseconde près.
struct Rangee {
    // Must stay declared before boite, whose initialiser already uses it: members are built in
    // declaration order. With a one-millisecond frame, h.avancer(349) means 349 ms.
    Harnais h{1280, 720, 0.001};
    BoiteHorizontale* boite = h.racine().creer<BoiteHorizontale>(20);
    std::vector<std::string> clics;

    // The click handler captures this, so a Rangee must stay where it was built. One frame runs
    // before returning, which lets the box place the tile before presser reads its rectangle.
    Tuile* ajouter(const std::string& texte) {
        Tuile* t = boite->creer<Tuile>(texte);
        t->clic.connecter([this](Tuile* x) { clics.push_back(x->texte); });
        h.avancer();
        return t;
    }
    // The centre is read once, before the press, so the release lands on the same point even if
    // the press changes the tile's scale. The double-click flag goes with the press only.
    void presser(Tuile* t, bool double_clic = false) {
        const Vec2 c = t->rect_global().centre();
        h.appuyer(c, BoutonSouris::Gauche, double_clic);
        h.relacher(c);
    }
};
}  // namespace

TEST(Tuile, DoubleClicAuxBornesEtEntreTuiles) {
    struct Cas {
        int attente_ms;
        bool double_clic;
        int clics;
    };
    // The second press is swallowed only when it carries the double-click flag and comes less than
    // 350 ms after the first: 349 ms gives one click, 350 ms gives two, and 100 ms without the
    // flag gives two. Each case builds its own row, so no earlier click counts.
    for (const Cas& c : {Cas{349, true, 1}, Cas{350, true, 2}, Cas{100, false, 2}}) {
        Rangee r;
        Tuile* a = r.ajouter("chat");
        r.presser(a);
        r.h.avancer(c.attente_ms);
        r.presser(a, c.double_clic);
        EXPECT_EQ(static_cast<int>(r.clics.size()), c.clics) << c.attente_ms;
    }
    // Deux tuiles différentes ne se retiennent jamais l'une l'autre.
    Rangee r;
    Tuile* a = r.ajouter("a");
    Tuile* b = r.ajouter("b");
    r.presser(a);
    r.h.avancer(10);
    // Flagged as a double click after only 10 ms, this press would be swallowed on the same tile.
    r.presser(b, true);
    EXPECT_EQ(r.clics, (std::vector<std::string>{"a", "b"}));
}

TEST(Tuile, EtatsCliquablesEtCouleurs) {
    Rangee r;
    Tuile* t = r.ajouter("chat");
    struct Cas {
        const char* etat;
        bool muette;  // l'état coupe les appuis
        float opacite;
    };
    for (const Cas& c : {Cas{"choisi", false, 1}, Cas{"faux", false, 1}, Cas{"ok", true, 1}, Cas{"inactif", true, 0.55f}}) {
        // Reset for each case, because set_etat switches it off for "ok" and "inactif". Without
        // this, "inactif" would inherit false from "ok" and its check would prove nothing.
        t->cliquable = true;
        t->set_etat(c.etat);
        EXPECT_EQ(t->cliquable, !c.muette) << c.etat;
        EXPECT_FLOAT_EQ(t->opacite(), c.opacite) << c.etat;
    }
    // Revenue à « normal », elle reste muette tant que l'énigme ne la rend pas cliquable.
    t->set_etat("normal");
    r.h.avancer(400);
    r.presser(t);
    EXPECT_TRUE(r.clics.empty());
    EXPECT_EQ(t->curseur(), Curseur::Fleche);
    // Only this call opens the tile again. The cursor follows the same switch: arrow while mute,
    // hand once clickable.
    t->definir_cliquable(true);
    r.presser(t);
    EXPECT_EQ(r.clics.size(), 1u);
    EXPECT_EQ(t->curseur(), Curseur::Main);
}

TEST(Tuile, SurvolAgranditSeulementUneTuileCliquable) {
    Rangee r;
    Tuile* choisie = r.ajouter("chat");
    Tuile* muette = r.ajouter("chien");
    choisie->set_etat("choisi");
    muette->definir_cliquable(false);
    // Both styles are copied after the states are set and before the pointer arrives, so the later
    // comparisons show what hovering alone changes.
    const StyleCadre jaune = choisie->style();
    const StyleCadre pale = muette->style();
    r.h.deplacer(choisie->rect_global().centre());
    r.h.avancer(200);
    EXPECT_FLOAT_EQ(choisie->echelle().x, 1.05f);
    EXPECT_EQ(choisie->style(), jaune) << "le survol ne change pas les couleurs de « choisi »";
    // One move tests two things: the first tile must shrink back from 1.05 to 1, and the mute one
    // must not grow.
    r.h.deplacer(muette->rect_global().centre());
    r.h.avancer(200);
    EXPECT_FLOAT_EQ(choisie->echelle().x, 1.0f);
    EXPECT_FLOAT_EQ(muette->echelle().x, 1.0f);
    EXPECT_EQ(muette->style(), pale);
    // Après un appui, elle finit à 1 même si le pointeur reste dessus.
    Tuile* c = r.ajouter("loup");
    r.h.deplacer(c->rect_global().centre());
    r.h.avancer(200);
    r.presser(c);
    r.h.avancer(300);
    EXPECT_FLOAT_EQ(c->echelle().x, 1.0f);
}

TEST(Tuile, ValeurContenuEtBadge) {
    Rangee r;
    EXPECT_EQ(Tuile("(h)é/lo").valeur, "hélo");
    // Spaces go after the slash does: trimming only beforehand would leave "chat " with a trailing
    // space.
    EXPECT_EQ(Tuile("  chat / ").valeur, "chat");
    Tuile* f = r.ajouter("Rond-Rouge");
    EXPECT_EQ(f->valeur, "Rond-Rouge");
    ASSERT_NE(f->forme, nullptr);
    EXPECT_EQ(f->label, nullptr);
    // The expected red comes from a Forme built from the colour word alone, so the test holds no
    // colour code of its own.
    EXPECT_EQ(f->forme->couleur.en_hex(), Forme("rouge").couleur.en_hex());
    // D'un jeton à l'autre : la figure est neuve, rien du rouge ne reste.
    f->changer_texte("carre");
    EXPECT_NE(f->label, nullptr);  // « carre » seul n'est pas un jeton
    // Two figures in a row: the triangle names no colour, so it must get the default one, not the
    // blue of the square before it.
    f->changer_texte("carre-bleu");
    f->changer_texte("triangle-grand");
    ASSERT_NE(f->forme, nullptr);
    EXPECT_EQ(f->forme->type, "triangle");
    EXPECT_EQ(f->forme->couleur.en_hex(), Forme("triangle").couleur.en_hex());

    // Le badge déborde en haut à droite : ses pixels sont dessinés hors du rectangle de la tuile.
    Tuile* t = r.ajouter("chat");
    t->set_etat("ok");
    r.h.avancer();
    const Rect g = t->rect_global();
    const ImageRGBA img = r.h.capture();
    // The corner pixel serves as the background reference; a pixel that differs from it counts as
    // drawn.
    const std::uint32_t fond = img.pixel_rgba(0, 0);
    int dessus = 0, a_droite = 0;
    // Scans the 10 rows above the tile, over its last 20 columns.
    for (int y = static_cast<int>(g.y) - 10; y < static_cast<int>(g.y); ++y)
        for (int x = static_cast<int>(g.x + g.l) - 20; x < static_cast<int>(g.x + g.l); ++x)
            dessus += img.pixel_rgba(x, y) != fond;
    // Scans 8 columns past the right edge, over the top 15 rows. The tile is the last in the row,
    // so no neighbour can colour them.
    for (int y = static_cast<int>(g.y); y < static_cast<int>(g.y) + 15; ++y)
        for (int x = static_cast<int>(g.x + g.l); x < static_cast<int>(g.x + g.l) + 8; ++x)
            a_droite += img.pixel_rgba(x, y) != fond;
    EXPECT_GT(dessus, 0);
    EXPECT_GT(a_droite, 0);
}

TEST(Tuile, ApparitionSelonLEtatAuDebutDuFondu) {
    struct Cas {
        bool inactif_avant, inactif_pendant;
        float opacite;
    };
    // A tile made inactive before the call or during the delay must fade in to 0.55, not to 1.
    for (const Cas& c : {Cas{false, false, 1.0f}, Cas{true, false, 0.55f}, Cas{false, true, 0.55f}}) {
        Rangee r;
        Tuile* t = r.ajouter("chat");
        if (c.inactif_avant) t->set_etat("inactif");
        t->apparaitre(0.2);
        EXPECT_EQ(t->opacite(), 0);
        EXPECT_FLOAT_EQ(t->echelle().x, 0.6f);
        r.h.avancer(100);
        // Set 100 ms into the 200 ms delay. Outside an appearance, set_etat("inactif") puts the
        // opacity at 0.55 at once; here it must stay at 0 until the fade starts.
        if (c.inactif_pendant) t->set_etat("inactif");
        EXPECT_EQ(t->opacite(), 0) << "rien ne se montre avant la fin du délai";
        r.h.avancer(500);
        EXPECT_FLOAT_EQ(t->opacite(), c.opacite);
        EXPECT_FLOAT_EQ(t->echelle().x, 1.0f);
    }
}

TEST(Tuile, RetournementEtSecousse) {
    Rangee r;
    Tuile* t = r.ajouter("rond-vert");
    t->definir_face_cachee(true);
    ASSERT_NE(t->label, nullptr);
    EXPECT_EQ(t->label->texte_brut(), "?");
    EXPECT_EQ(t->forme, nullptr);
    // The checks fall at 50, 110 and 310 ms: still the "?", then the figure, then the full width
    // again.
    t->retourner(false);
    r.h.avancer(50);
    EXPECT_NE(t->label, nullptr) << "l'autre face se montre au milieu du tour";
    r.h.avancer(60);
    EXPECT_NE(t->forme, nullptr);
    r.h.avancer(200);
    EXPECT_FLOAT_EQ(t->echelle().x, 1.0f);

    // The shake moves the drawing offset and leaves the position alone. The offset must come back
    // to exactly 0, or the tile would stay shifted.
    const Vec2 place = t->position();
    t->secouer();
    r.h.avancer(100);
    EXPECT_NE(t->decalage().x, 0);
    r.h.avancer(200);
    EXPECT_EQ(t->decalage().x, 0);
    EXPECT_EQ(t->position(), place);
}
