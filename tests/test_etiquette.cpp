// Etiquette : couleur de l'étiquette, texte remplacé, hauteur pour largeur, soulignement, arc de
// liaison, cache du texte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "aide_images.h"
#include "lecture/syllabes.h"
#include "moteur/arbre/boite.h"
#include "moteur/arbre/centreur.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/harnais.h"
#include "presentation/ui.h"

namespace {
// Les faces, l'encre et le trait du jeu, donnés au moteur comme au démarrage.
[[maybe_unused]] const bool MOTEUR_REGLE = (UI::regler_moteur(), true);


// The pixel counts below look for these colours as RRGGBBAA: the RGB value shifted left by 8 with
// alpha 0xff, so this one is searched as 0x1d5bd8ff. Changing a value here means changing those
// literals too.
const Couleur BLEU = Couleur::rgb(0x1d5bd8);
const Couleur DOUX = Couleur::rgb(0x8a7f66);

// A 1280 × 720 canvas on white with the label's corner at (20, 20). Layout positions are relative
// to the label, so tests that read pixels add 20 before looking at the capture.
struct Ecran {
    Harnais h{1280, 720};
    Ecran() { h.app().couleur_fond = Couleur::rgb(0xffffff); }
    Etiquette* etiquette(TexteStyle t, int taille = 60) {
        auto* e = h.ajouter(std::make_unique<Etiquette>(std::move(t), taille));
        e->definir_position(Vec2(20, 20));
        return e;
    }
};

}  // namespace

// The ink is static and shared by all labels, so the test saves it first and puts it back last.
// The loop uses only EXPECT, which does not return early, so a failed check still reaches the
// restoration.
TEST(Etiquette, LaCouleurDeLEtiquetteRemplaceSeulementLEncre) {
    // L'encre est un réglage : celle du moteur, ou celle que le jeu donne au démarrage.
    const Couleur avant = Etiquette::encre();
    for (const std::uint32_t encre_rgb : {0x000000u, 0x2b2a33u}) {
        // The near colour differs by one step of blue: 0x2b2a33 gives 0x2b2a34. A comparison with
        // any tolerance would recolour that segment as well.
        const Couleur encre = Couleur::rgb(encre_rgb), presque = Couleur::rgb(encre_rgb + 1);
        Etiquette::definir_encre(encre);
        Ecran ecran;
        Etiquette* e = ecran.etiquette({{"Le ", encre}, {"cha", BLEU}, {"peau", presque}, {" !", encre}});
        EXPECT_EQ(e->couleur(), encre) << "une étiquette neuve est à l'encre";
        e->definir_couleur(DOUX);
        EXPECT_EQ(e->couleur_montree(e->texte()[0]), DOUX);
        EXPECT_EQ(e->couleur_montree(e->texte()[1]), BLEU);
        EXPECT_EQ(e->couleur_montree(e->texte()[2]), presque) << "seule la couleur exacte est remplacée";
        ecran.h.avancer();
        const ImageRGBA img = ecran.h.capture();
        EXPECT_GT(compter_pixels(img, 0x8a7f66ffu), 20);
        EXPECT_GT(compter_pixels(img, 0x1d5bd8ffu), 20);
        // The sum is taken before the shift: 0x2b2a33 becomes 0x2b2a34, then 0x2b2a34ff. This near
        // colour must still be drawn, while the next check wants no pixel left of the exact ink.
        EXPECT_GT(compter_pixels(img, (encre_rgb + 1) << 8 | 0xffu), 20);
        EXPECT_EQ(compter_pixels(img, encre_rgb << 8 | 0xffu), 0);
        // Plus tard, une autre couleur : les mêmes segments suivent.
        e->definir_couleur(Couleur::rgb(0x1f5f33));
        ecran.h.avancer();
        EXPECT_GT(compter_pixels(ecran.h.capture(), 0x1f5f33ffu), 20);
        EXPECT_EQ(compter_pixels(ecran.h.capture(), 0x8a7f66ffu), 0);
    }
    Etiquette::definir_encre(avant);
}

TEST(Etiquette, UnTexteRemplaceEstRemisEnPage) {
    Ecran ecran;
    auto* boite = ecran.h.ajouter(std::make_unique<BoiteVerticale>(0));
    boite->definir_plein_parent(true);
    auto* e = boite->ajouter(std::make_unique<Etiquette>(TexteStyle{{"un", Etiquette::encre()}}, 60));
    // The label keeps the width of its text instead of filling the column. Stretched, it would
    // measure the same for the short and the long text, and the width checks would tell nothing.
    e->definir_dim_h(Remplissage::Debut);
    ecran.h.avancer();
    const float courte = e->taille().x;
    e->definir_texte({{"un texte bien plus long", Etiquette::encre()}});
    e->definir_couleur(BLEU);
    ecran.h.avancer();
    EXPECT_GT(e->taille().x, courte * 3);
    ImageRGBA img = ecran.h.capture();
    // The search starts at twice the short width, where only the longer text can have put pixels.
    // The 2000 runs past the right edge of the canvas on purpose, to cover the rest of the row.
    EXPECT_GT(compter_pixels(img, 0x1d5bd8ffu, Rect(courte * 2, 0, 2000, 720)), 20);
    e->definir_texte_simple("un");
    ecran.h.avancer();
    EXPECT_EQ(e->taille().x, courte);
    img = ecran.h.capture();
    // The label colour is still blue, so leftovers of the long text would be counted here. The
    // search begins 4 pixels after the short word.
    EXPECT_EQ(compter_pixels(img, 0x1d5bd8ffu, Rect(courte + 4, 0, 2000, 720)), 0) << "l'ancien texte est parti";
    // Deux lignes, puis une : la hauteur suit.
    const float une_ligne = e->taille().y;
    e->definir_texte_simple("un\ndeux");
    ecran.h.avancer();
    EXPECT_EQ(e->taille().y, std::ceil(e->disposition().hauteur));
    EXPECT_GT(e->taille().y, une_ligne * 1.8f);
}

TEST(Etiquette, MontreChaqueCaractereTelQuel) {
    Ecran ecran;
    // The sample mixes the game's own syllable and silent-letter marks, two kinds of tags and a
    // lone 0xff byte, which is never valid in UTF-8. A label given segments directly must
    // interpret none of them.
    const std::string brut = "cha/peau (muet) [b]gras[/b] <i> _ « ok » \xff";
    Etiquette* e = ecran.etiquette({{brut, Etiquette::encre()}}, 30);
    ecran.h.avancer();
    std::string montre;
    // Joining the pieces of the laid-out lines gives back the whole text, so the comparison also
    // proves that the spaces between words are kept in the layout.
    for (const LigneTexte& l : e->disposition().lignes)
        for (const MorceauTexte& m : l.morceaux) montre += m.texte;
    EXPECT_EQ(montre, "cha/peau (muet) [b]gras[/b] <i> _ « ok » \xEF\xBF\xBD") << "l'octet invalide devient U+FFFD";
    // Mesuré mot à mot : à l'approche près entre les mots, la largeur du texte entier.
    EXPECT_NEAR(e->taille_min_combinee().x,
                Polices::largeur(UI::POLICE_REGULIERE, 30, "cha/peau (muet) [b]gras[/b] <i> _ « ok » \xEF\xBF\xBD"), 4);
}

TEST(Etiquette, LaHauteurSuitLaLargeurQueDonneLeConteneur) {
    Ecran ecran;
    auto* boite = ecran.h.ajouter(std::make_unique<BoiteVerticale>(0));
    auto* e = boite->ajouter(std::make_unique<Etiquette>(
        TexteStyle{{"Trouve le mot qui ne rime pas avec les autres mots de la liste.", Etiquette::encre()}}, 36));
    // This neighbour has a fixed minimum size and no gap above it, so its y position shows
    // directly how much height the column gave to the label.
    auto* dessous = boite->ajouter(std::make_unique<Controle>());
    dessous->definir_taille_min(Vec2(10, 10));
    e->definir_retour_auto(true);
    e->definir_centre(true);
    const float une_ligne = std::ceil(Polices::metriques(UI::POLICE_REGULIERE, 36).interligne);
    struct Cas { float largeur; std::size_t lignes_min, lignes_max; };
    // Line counts are given as ranges because the exact breaks depend on the font's widths. The
    // narrowing widths take the same sentence from one line to at least four.
    for (const Cas& c : {Cas{1280, 1, 1}, Cas{500, 2, 3}, Cas{200, 4, 8}}) {
        // The box is only 10 high, less than a single line, so the label's height can only come
        // from its text wrapped at this width.
        boite->definir_rect(Rect(0, 0, c.largeur, 10));
        ecran.h.avancer();
        const std::size_t n = e->disposition().lignes.size();
        EXPECT_GE(n, c.lignes_min) << c.largeur;
        EXPECT_LE(n, c.lignes_max) << c.largeur;
        EXPECT_EQ(e->taille().x, c.largeur);
        EXPECT_EQ(e->taille().y, std::ceil(e->disposition().hauteur)) << c.largeur;
        EXPECT_NEAR(e->taille().y, une_ligne * static_cast<float>(n), 1.0f);
        EXPECT_EQ(dessous->position().y, e->taille().y) << "le voisin suit la hauteur du texte";
        for (const LigneTexte& l : e->disposition().lignes) {
            // A centred line leaves half of the free width on its left: a line of 420 in a width
            // of 500 starts at 40.
            const float gauche = l.morceaux.front().x;
            EXPECT_NEAR(gauche, (c.largeur - l.largeur) / 2, 1.0f);
        }
    }
    // Sans retour à la ligne, la largeur minimale est celle du texte.
    e->definir_retour_auto(false);
    // The box is still 200 wide from the last case, so a single line wider than 200 shows that the
    // label's minimum width wins over the width of its container.
    ecran.h.avancer();
    EXPECT_EQ(e->disposition().lignes.size(), 1u);
    EXPECT_GT(e->taille().x, 200);
}

TEST(Etiquette, LeSoulignementEstUnTraitSousLeSegment) {
    Ecran ecran;
    Etiquette* e = ecran.etiquette({{"un ", Etiquette::encre()}, {"   ", Couleur::rgb(0xe09a00), true}, {" là", Etiquette::encre()}}, 40);
    ecran.h.avancer();
    // The middle segment holds only spaces, which draw no glyph: the orange pixels found below can
    // only come from its underline.
    const MorceauTexte& trou = e->disposition().lignes[0].morceaux[1];
    ASSERT_TRUE(trou.souligne);
    int haut, bas;
    rangees_de(ecran.h.capture(), 0xe09a00ffu, Rect(0, 0, 1280, 720), haut, bas);
    ASSERT_GE(haut, 0) << "le trou souligné se voit";
    EXPECT_GT(haut, 20 + trou.ligne_base) << "sous la ligne de base";
    // At this output size one canvas pixel is one real pixel, so the top row of the line must hold
    // as many pure orange pixels as the piece is wide, with no gap and no blended end.
    EXPECT_EQ(compter_pixels(ecran.h.capture(), 0xe09a00ffu, Rect(0, haut, 1280, 1)), static_cast<int>(trou.largeur));
}

// Une liaison : la lettre qui se dit dans la couleur du mot suivant, et dessous un arc de cette
// couleur, fait de pixels francs (ni fondus ni baveux) à chaque échelle de la sortie.
TEST(Etiquette, UneLiaisonLieSesDeuxMotsSousUnArcNet) {
    constexpr std::uint32_t FOND = 0xffffffffu, C1 = 0x1d5bd8ffu;
    for (const auto& [largeur, hauteur] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{2560, 1440}}) {
        Harnais h(largeur, hauteur);
        h.app().couleur_fond = Couleur::rgb(0xffffff);
        // The flag must be set before Syl::bb, which builds the segments. Switching it later does
        // not change a label already filled, which is why the end of the loop gives the text
        // again.
        Syl::actif = true;
        auto* e = h.ajouter(std::make_unique<Etiquette>(Syl::bb("les~oi/seaux"), 60));
        e->definir_position(Vec2(20, 20));
        h.avancer();
        const float k = h.app().echelle_pixels();
        const auto& ms = e->disposition().lignes.at(0).morceaux;
        const auto arc = std::find_if(ms.begin(), ms.end(), [](const MorceauTexte& m) { return m.arc; });
        ASSERT_NE(arc, ms.end()) << largeur;
        // The arc is carried by the piece between the two words and the linking letter is the
        // piece before it. Stepping back from the first piece would be undefined, hence this
        // check.
        ASSERT_NE(arc, ms.begin());
        const MorceauTexte& lettre = *std::prev(arc);
        ASSERT_EQ(lettre.texte, "s");
        ImageRGBA img = h.capture();
        // Layout is in canvas units but the capture is in output pixels, so zones are multiplied
        // by the scale: 1, 1.5 or 2 for the three outputs.
        const auto en_sortie = [&](float x, float y, float l, float hh) { return Rect(x * k, y * k, l * k, hh * k); };
        const Rect zone_lettre = en_sortie(20 + lettre.x, 20 + lettre.y, lettre.largeur, lettre.ligne_base - lettre.y);
        // The threshold grows with the area: 10 pixels at scale 1, 22 at 1.5, 40 at 2.
        EXPECT_GT(compter_pixels(img, C1, zone_lettre), static_cast<int>(10 * k * k)) << "le s de les est bleu";
        EXPECT_EQ(compter_pixels(img, 0xa8a294ffu, zone_lettre), 0) << "et pas grisé";

        // Sous la ligne de base, autour de l'espace : rien que l'arc bleu et le fond.
        const Rect sous = en_sortie(20 + arc->x - 12, 20 + arc->ligne_base + 2, arc->largeur + 24, 26);
        EXPECT_GT(compter_pixels(img, C1, sous), static_cast<int>(arc->largeur * k)) << largeur;
        // Blue and white together must fill the whole strip. A single pixel of an intermediate
        // colour makes the sum fall short of the area.
        EXPECT_EQ(compter_pixels(img, C1, sous) + compter_pixels(img, FOND, sous),
                  static_cast<int>(std::round(sous.l)) * static_cast<int>(std::round(sous.h)))
            << "des pixels fondus sous la liaison, sortie " << largeur;
        // Un creux : le milieu descend plus bas que les bouts.
        std::vector<int> fond_colonne;
        // For each column the lowest blue row is kept, and columns without arc are skipped. Since
        // y grows downwards, a hollow has its largest value in the middle, here at least two
        // pixels below both ends.
        for (int x = static_cast<int>(sous.x); x < static_cast<int>(sous.x + sous.l); ++x) {
            int haut = -1, bas = -1;
            rangees_de(img, C1, Rect(static_cast<float>(x), sous.y, 1, sous.h), haut, bas);
            if (bas >= 0) fond_colonne.push_back(bas);
        }
        ASSERT_GE(fond_colonne.size(), 6u);
        EXPECT_GT(fond_colonne[fond_colonne.size() / 2], fond_colonne.front() + 1);
        EXPECT_GT(fond_colonne[fond_colonne.size() / 2], fond_colonne.back() + 1);

        // Sans les couleurs : le texte simple avec son espace, sans arc.
        Syl::actif = false;
        e->definir_texte(Syl::bb("les~oi/seaux"));
        h.avancer();
        img = h.capture();
        EXPECT_EQ(e->texte_brut(), "les oiseaux");
        EXPECT_EQ(compter_pixels(img, C1), 0);
        EXPECT_EQ(compter_pixels(img, FOND, sous), static_cast<int>(std::round(sous.l)) * static_cast<int>(std::round(sous.h)));
        // The flag is global: it is turned on again so that tests run later in the same process do
        // not inherit the plain text mode.
        Syl::actif = true;
    }
}

TEST(Etiquette, UneImageStableNeTrameAucunTexte) {
    Ecran ecran;
    auto* boite = ecran.h.ajouter(std::make_unique<BoiteVerticale>(8));
    boite->definir_plein_parent(true);
    for (int i = 0; i < 5; ++i) {
        auto* e = boite->ajouter(std::make_unique<Etiquette>(
            TexteStyle{{"ligne ", Etiquette::encre()}, {"nu/mé/ro " + std::to_string(i), BLEU, true}}, 30));
        e->definir_retour_auto(true);
    }
    ecran.h.avancer();
    // The count is read after the first frame, which has to rasterise the texts. Only what comes
    // afterwards is measured.
    const std::uint64_t apres_premiere = Polices::nb_tramages();
    ecran.h.avancer(3);
    EXPECT_EQ(Polices::nb_tramages(), apres_premiere);
    // Une autre couleur se trame une fois, puis plus rien.
    static_cast<Etiquette*>(boite->enfant(0))->definir_couleur(DOUX);
    // The first label has an ink segment and a blue one. Its colour replaces only the ink, so just
    // one piece of text is rasterised again, hence exactly one more.
    ecran.h.avancer();
    EXPECT_EQ(Polices::nb_tramages(), apres_premiere + 1);
    ecran.h.avancer();
    EXPECT_EQ(Polices::nb_tramages(), apres_premiere + 1);
}

TEST(Etiquette, LeTexteEstTrameALEchelleReelleDeLaSortie) {
    // Une sortie 2560 × 1440 : deux pixels réels par pixel du canevas.
    Harnais h(2560, 1440);
    auto* e = h.ajouter(std::make_unique<Etiquette>(TexteStyle{{"net et précis", Etiquette::encre()}}, 40));
    h.avancer();
    ASSERT_FLOAT_EQ(h.app().echelle_pixels(), 2.0f);
    const std::uint64_t avant = Polices::nb_tramages();
    // The request repeats the label's face, size, text, colour and scale. If the label had drawn
    // at scale 1, this call would find nothing in the cache and the counter would rise.
    const TexteTrame t = Polices::trame(e->face(), 40, "net et précis", Etiquette::encre(), 0, Couleur(), 2.0f);
    EXPECT_EQ(Polices::nb_tramages(), avant) << "l'étiquette a déjà tramé ce texte à l'échelle 2";
    EXPECT_NEAR(static_cast<float>(t.texture->largeur()), 2 * t.largeur, 1.0f);
}

TEST(Etiquette, UnFondEncadreEntoureLeTexteDeSesMarges) {
    Ecran ecran;
    auto* e = ecran.h.racine()
                  .creer<Centreur>({.plein_parent = true})
                  ->creer<Etiquette>(TexteStyle{{"Indice : relis la règle.", BLEU}},
                                     {.taille = 28, .fond = cadre_uni(Couleur::rgb(0xfffdf7), {18, 6, 18, 10})});
    ecran.h.avancer();
    const TexteDispose& d = e->disposition();
    // The margins are left 18, top 6, right 18, bottom 10, so the frame adds 36 to the width and
    // 16 to the height.
    EXPECT_EQ(e->taille(), Vec2(std::ceil(d.largeur) + 36, std::ceil(d.hauteur) + 16));
    const Rect r = e->rect();
    const ImageRGBA img = ecran.h.capture();
    EXPECT_EQ(img.pixel_rgba(static_cast<int>(r.x) + 2, static_cast<int>(r.y) + 2), 0xfffdf7ffu);
    EXPECT_EQ(compter_pixels(img, 0x1d5bd8ffu, Rect(r.x, r.y, 18, r.h)), 0) << "rien dans la marge gauche";
    EXPECT_EQ(compter_pixels(img, 0x1d5bd8ffu, Rect(r.x, r.y, r.l, 6)), 0) << "rien dans la marge du haut";
    EXPECT_GT(compter_pixels(img, 0x1d5bd8ffu, r), 50);
    // Avec retour à la ligne, les marges comptent dans la largeur offerte.
    e->definir_retour_auto(true);
    // With a width of 200 and 36 of margins, 164 remain for the text, which is the limit checked
    // on each line.
    e->definir_taille_min(Vec2(200, 0));
    ecran.h.avancer();
    EXPECT_GE(e->disposition().lignes.size(), 2u);
    for (const LigneTexte& l : e->disposition().lignes) EXPECT_LE(l.largeur, 200 - 36);
    EXPECT_EQ(e->taille().y, std::ceil(e->disposition().hauteur) + 16);
}

// Les places du texte disposé, pour qui montre un mot sous le doigt : le point de code sous un point,
// le mot (sans blancs) qui le porte, les rectangles d'une plage qui passe à la ligne, et un fond
// derrière la plage, sous les lettres, jamais un trait.
TEST(Etiquette, LesPlacesDuTexteEtLeFondDUnePlage) {
    Ecran ecran;
    // Deux lignes (« noir » après le saut) ; un fond encadré décale tout de ses marges.
    Etiquette* e = ecran.etiquette({{"un petit chat\nnoir", Etiquette::encre()}}, 40);
    e->definir_fond(cadre_uni(Couleur::rgb(0xffffff), {.gauche = 10, .haut = 6, .droite = 10, .bas = 6}));
    ecran.h.avancer();
    const std::vector<Rect> petit = e->rectangles(3, 8);
    ASSERT_EQ(petit.size(), 1u);
    struct Cas {
        int debut, fin;  // la plage, en points de code
    };
    // Ranges exclude their end and count the blanks: « un » is 0 to 2, the space is 2, « petit » 3
    // to 8, « chat » 9 to 13, the line break is 13 and « noir » 14 to 18.
    for (const Cas& c : {Cas{0, 2}, Cas{3, 8}, Cas{9, 13}, Cas{14, 18}}) {
        const std::vector<Rect> r = e->rectangles(c.debut, c.fin);
        ASSERT_EQ(r.size(), 1u) << c.debut;
        EXPECT_EQ(e->point_sous(r[0].position() + Vec2(1, 1)), c.debut) << "sa première lettre";
        EXPECT_EQ(e->mot_sous(r[0].centre()), (std::pair<int, int>{c.debut, c.fin})) << "le mot entier";
        EXPECT_GE(r[0].x, 10.0f) << "dans les marges du fond";
    }
    const std::vector<Rect> deux_lignes = e->rectangles(9, 18);
    ASSERT_EQ(deux_lignes.size(), 2u);
    EXPECT_LT(deux_lignes[0].y, deux_lignes[1].y);
    EXPECT_EQ(e->point_sous(Vec2(petit[0].droite() + 200, petit[0].y + 2)), -1) << "au-delà du texte";
    EXPECT_EQ(e->mot_sous(Vec2(petit[0].x - 3, petit[0].centre().y)), (std::pair<int, int>{-1, -1})) << "une espace";

    // Le fond derrière « chat » : sa couleur à côté des lettres, les lettres par-dessus.
    const std::uint32_t JAUNE = 0xffe9a8ffu;
    e->definir_surlignage(9, 13, Couleur::rgb(0xffe9a8));
    ecran.h.avancer();
    // The rectangles are relative to the label, margins included, so only its position of 20 is
    // added to find them in the capture.
    const Rect z(20 + deux_lignes[0].x, 20 + deux_lignes[0].y, deux_lignes[0].l, deux_lignes[0].h);
    const int fond = compter_pixels(ecran.h.capture(), JAUNE, z);
    EXPECT_GT(fond, static_cast<int>(z.l * z.h) / 2) << "un fond, pas un trait";
    EXPECT_LT(fond, static_cast<int>(z.l * z.h)) << "les lettres restent dessus";
    const Rect zp(20 + petit[0].x, 20 + petit[0].y, petit[0].l, petit[0].h);
    EXPECT_EQ(compter_pixels(ecran.h.capture(), JAUNE, zp), 0) << "rien derrière les autres mots";
    // An empty range removes the highlight: no yellow pixel may remain anywhere in the capture.
    e->definir_surlignage(0, 0, Couleur::rgb(0xffe9a8));
    ecran.h.avancer();
    EXPECT_EQ(compter_pixels(ecran.h.capture(), JAUNE), 0);
}
