// Bouton : cadres et couleurs par état, action au relâché, bascules exclusives, focus, légende brute.
#include <gtest/gtest.h>

#include "aide_images.h"
#include "moteur/controles/bouton.h"
#include "moteur/systeme/harnais.h"
#include "presentation/ui.h"

namespace {
// Les faces, l'encre et le trait du jeu, donnés au moteur comme au démarrage.
[[maybe_unused]] const bool MOTEUR_REGLE = (UI::regler_moteur(), true);


// Chaque état a son cadre et sa couleur de légende, tous différents pour les reconnaître à l'écran.
struct Etat {
    EtatBouton etat;
    std::uint32_t cadre, legende;
};
// The order must follow the values of EtatBouton, because the tests index this table with the
// state converted to an integer, and ETATS[2] is used directly for Presse.
const Etat ETATS[] = {{EtatBouton::Normal, 0x2a9d8fffu, 0xffffffffu},
                      {EtatBouton::Survol, 0x55b1a5ffu, 0xfff3d1ffu},
                      {EtatBouton::Presse, 0x27907fffu, 0xffe0e0ffu},
                      {EtatBouton::Desactive, 0xbdb6a6ffu, 0xf0f0f0ffu}};

// Table colours carry their alpha in the low byte, as captured pixels do; the shift drops it, so
// 0x2a9d8fff becomes 0x2a9d8f.
Couleur de(std::uint32_t rgba) { return Couleur::rgb(rgba >> 8); }

// One harness and one press counter shared by the buttons made here. The signal handlers capture
// this, so an Ecran must stay in place while its buttons live.
struct Ecran {
    Harnais h{1280, 720};
    int appuis = 0;

    Bouton* bouton(const std::string& legende, Vec2 position = Vec2(100, 100)) {
        auto* b = h.ajouter(std::make_unique<Bouton>(legende, 40));
        for (const Etat& e : ETATS) {
            // The margins add up to 60 across and 24 down, the figures that the size checks below
            // rely on.
            b->definir_style(e.etat, cadre_uni(de(e.cadre), ValeursMarges{30, 8, 30, 16}));
            b->definir_couleur_legende(e.etat, de(e.legende));
        }
        b->definir_position(position);
        b->definir_taille_min(Vec2(0, 72));
        b->appuye.connecter([this] { ++appuis; });
        return b;
    }
    Vec2 centre(const Bouton* b) const { return b->rect().centre(); }
    // Le coin du cadre (hors légende) et la légende, comptés à l'écran.
    std::uint32_t coin(const Bouton* b) { return h.capture().pixel_rgba(int(b->rect().x) + 3, int(b->rect().y) + 3); }
    int pixels_legende(const Bouton* b, std::uint32_t c) { return compter_pixels(h.capture(), c, b->rect()); }
};

}  // namespace

TEST(Bouton, CadreEtCouleurDeLegendeSuiventLEtat) {
    Ecran ecran;
    Bouton* b = ecran.bouton("Jouer");
    ecran.h.avancer();
    auto verifier = [&](EtatBouton attendu, const char* quand) {
        // A frame has to pass before reading, so that the state and the captured picture both
        // reflect the last input.
        ecran.h.avancer();
        // Inside a lambda, ASSERT leaves only the lambda: the test goes on with its next step
        // after a failure here.
        ASSERT_EQ(b->etat(), attendu) << quand;
        const Etat& e = ETATS[static_cast<int>(attendu)];
        EXPECT_EQ(ecran.coin(b), e.cadre) << quand;
        // A minimum is enough to prove the colour was drawn, without tying the test to the exact
        // glyph shapes.
        EXPECT_GT(ecran.pixels_legende(b, e.legende), 30) << quand;
        for (const Etat& autre : ETATS)
            if (autre.etat != attendu) {
                EXPECT_EQ(ecran.pixels_legende(b, autre.legende), 0) << quand;
            }
    };
    verifier(EtatBouton::Normal, "au repos");
    ecran.h.deplacer(ecran.centre(b));
    verifier(EtatBouton::Survol, "survolé");
    ecran.h.appuyer(ecran.centre(b));
    verifier(EtatBouton::Presse, "tenu");
    EXPECT_EQ(ecran.appuis, 0) << "l'action part au relâché";
    ecran.h.relacher(ecran.centre(b));
    // After release the pointer is still over the button, so it returns to Survol and not to
    // Normal.
    verifier(EtatBouton::Survol, "relâché");
    EXPECT_EQ(ecran.appuis, 1);
    ecran.h.deplacer(Vec2(1000, 600));
    verifier(EtatBouton::Normal, "quitté");
    b->definir_desactive(true);
    verifier(EtatBouton::Desactive, "désactivé");
    ecran.h.cliquer(ecran.centre(b));
    verifier(EtatBouton::Desactive, "désactivé et cliqué");
    EXPECT_EQ(ecran.appuis, 1) << "désactivé, il ne fait rien";
}

TEST(Bouton, GlisserDehorsAvantDeRelacherAnnule) {
    Ecran ecran;
    Bouton* b = ecran.bouton("Suite  ▶");
    ecran.h.avancer();
    ecran.h.appuyer(ecran.centre(b));
    // Leaving with the button held already restores the Normal look; releasing outside must then
    // drop the press without counting it.
    ecran.h.deplacer(Vec2(1000, 600));
    ecran.h.avancer();
    EXPECT_EQ(b->etat(), EtatBouton::Normal);
    ecran.h.relacher(Vec2(1000, 600));
    EXPECT_EQ(ecran.appuis, 0);
    // Un autre bouton que le gauche ne fait rien non plus.
    ecran.h.cliquer(ecran.centre(b), BoutonSouris::Droit);
    EXPECT_EQ(ecran.appuis, 0);
    ecran.h.cliquer(ecran.centre(b));
    EXPECT_EQ(ecran.appuis, 1);
}

TEST(Bouton, LaLegendeEnfonceeDescendSansChangerLaTaille) {
    Ecran ecran;
    Bouton* b = ecran.bouton("Suite");
    // Comme les boutons du jeu : le cadre enfoncé prend 8 en haut et les rend en bas.
    b->definir_style(EtatBouton::Presse, cadre_uni(de(ETATS[2].cadre), ValeursMarges{30, 16, 30, 8}));
    ecran.h.avancer();
    const Vec2 repos = b->taille();
    // Height is the larger of the 72 minimum and the 24 of margins plus the line height of the
    // font.
    EXPECT_EQ(repos.y, std::max(72.0f, 24.0f + Polices::metriques(UI::POLICE_GRASSE, 40).hauteur));
    int haut_repos, bas_repos, haut_presse, bas_presse;
    rangees_de(ecran.h.capture(), ETATS[0].legende, b->rect(), haut_repos, bas_repos);
    b->definir_enfonce(true);
    ecran.h.avancer();
    rangees_de(ecran.h.capture(), ETATS[2].legende, b->rect(), haut_presse, bas_presse);
    EXPECT_EQ(b->taille(), repos);
    EXPECT_EQ(haut_presse - haut_repos, 8);
    // Top and bottom rows must move by the same 8 pixels: the legend is shifted, not stretched or
    // clipped.
    EXPECT_EQ(bas_presse - bas_repos, 8);
}

TEST(Bouton, BasculesExclusivesDansUnGroupe) {
    Ecran ecran;
    auto groupe = std::make_shared<GroupeBoutons>();
    Bouton* a = ecran.bouton("A", Vec2(100, 100));
    Bouton* b = ecran.bouton("B", Vec2(300, 100));
    Bouton* c = ecran.bouton("C", Vec2(500, 100));
    for (Bouton* x : {a, b, c}) x->definir_groupe(groupe);
    ecran.h.avancer();
    auto enfonces = [&] { return std::vector<bool>{a->enfonce(), b->enfonce(), c->enfonce()}; };

    ecran.h.cliquer(ecran.centre(a));
    EXPECT_EQ(enfonces(), (std::vector<bool>{true, false, false}));
    ecran.h.cliquer(ecran.centre(b));
    EXPECT_EQ(enfonces(), (std::vector<bool>{false, true, false}));
    // Clicking the chosen button again cannot deselect it in a group, but its action still runs,
    // which makes three presses in total.
    ecran.h.cliquer(ecran.centre(b));
    EXPECT_EQ(enfonces(), (std::vector<bool>{false, true, false})) << "le bouton choisi reste choisi";
    EXPECT_EQ(ecran.appuis, 3);
    EXPECT_EQ(groupe->enfonce(), b);

    // Choisir par le code ne lance pas l'action.
    c->definir_enfonce(true);
    EXPECT_EQ(enfonces(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(ecran.appuis, 3);
    // The pointer is moved away so that the Presse look can only come from the selection, not from
    // hovering.
    ecran.h.deplacer(Vec2(1000, 600));
    ecran.h.avancer();
    EXPECT_EQ(c->etat(), EtatBouton::Presse);
    EXPECT_EQ(ecran.coin(c), ETATS[2].cadre);

    // Un bouton libéré quitte son groupe.
    a->liberer();
    ecran.h.avancer();
    EXPECT_EQ(groupe->boutons().size(), 2u);

    // Une bascule seule se relève au second clic.
    Bouton* seul = ecran.bouton("Son", Vec2(700, 300));
    seul->definir_bascule(true);
    ecran.h.avancer();
    ecran.h.cliquer(ecran.centre(seul));
    EXPECT_TRUE(seul->enfonce());
    ecran.h.cliquer(ecran.centre(seul));
    EXPECT_FALSE(seul->enfonce());
}

TEST(Bouton, LeFocusDuClavierActiveEtSeDessine) {
    Ecran ecran;
    Bouton* b = ecran.bouton("Valider");
    Bouton* sans_focus = ecran.bouton("Autre", Vec2(500, 100));
    // The focus frame has a colour of its own, so finding it at the corner proves it is drawn over
    // the button's own frame.
    b->definir_focalisable(true, cadre_uni(Couleur::rgb(0xff00ff)));
    ecran.h.avancer();
    ecran.h.touche(Touche::Tab);
    ASSERT_TRUE(b->a_le_focus());
    ecran.h.touche(Touche::Entree);
    EXPECT_EQ(ecran.appuis, 1);
    ecran.h.touche(Touche::Espace, false, true);
    EXPECT_EQ(ecran.appuis, 1) << "une répétition de touche ne relance pas l'action";
    ecran.h.avancer();
    EXPECT_EQ(ecran.coin(b), 0xff00ffffu) << "le cadre de focus par-dessus";
    // Un bouton qui ne prend pas le focus ne le garde pas et ne dessine rien pour lui.
    ecran.h.cliquer(ecran.centre(sans_focus));
    EXPECT_FALSE(sans_focus->a_le_focus());
    EXPECT_EQ(ecran.appuis, 2);
    ecran.h.touche(Touche::Entree);
    EXPECT_EQ(ecran.appuis, 2);
}

TEST(Bouton, LaLegendeEstDuTexteBrutEtLeCurseurUneMain) {
    Ecran ecran;
    struct Cas { const char* legende; };
    for (const Cas& c : {Cas{"1/2"}, Cas{"cha/peau (muet)"}, Cas{"◀ Retour"}}) {
        Bouton* b = ecran.bouton(c.legende);
        ecran.h.avancer();
        EXPECT_EQ(b->legende(), c.legende);
        // Expected width is the raw legend measured at size 40 plus 60 of margins, rounded up.
        // Treating a slash or parentheses as markup would change the measure.
        EXPECT_EQ(b->taille().x, std::ceil(Polices::largeur(UI::POLICE_GRASSE, 40, c.legende) + 60)) << c.legende;
        // The next button goes to the same place, so this one is freed and a frame is played
        // before another is created.
        b->liberer();
        ecran.h.avancer();
    }
    Bouton* b = ecran.bouton("ok");
    ecran.h.avancer();
    ecran.h.deplacer(ecran.centre(b));
    EXPECT_EQ(ecran.h.app().entrees().curseur(), Curseur::Main);
}

TEST(Bouton, IconeAGaucheDeLaLegende) {
    Ecran ecran;
    ImageRGBA img(9, 9);
    img.remplir(Couleur::rgb(0xff0000));
    Bouton* b = ecran.bouton("La règle");
    b->definir_icone(Texture::depuis_image(std::move(img)), 10, Vec2(27, 27));
    ecran.h.avancer();
    EXPECT_EQ(b->taille().x, std::ceil(Polices::largeur(UI::POLICE_GRASSE, 40, "La règle") + 27 + 10 + 60));
    // The 9 × 9 image is drawn at 27 × 27, so 729 pure red pixels must be found; blurred edges or
    // an overlapping legend would lower the count.
    EXPECT_EQ(compter_pixels(ecran.h.capture(), 0xff0000ffu, b->rect()), 27 * 27);
    int haut, bas;
    rangees_de(ecran.h.capture(), 0xff0000ffu, b->rect(), haut, bas);
    // The icon is centred in the height left by the margins. For a button 72 high, (72 - 24 - 27)
    // / 2 gives 10 in whole pixels, so its first row is 18 below the top.
    EXPECT_EQ(haut, static_cast<int>(b->rect().y) + 8 + (static_cast<int>(b->taille().y) - 24 - 27) / 2);
}
