// Animations et minuteries sur l'horloge virtuelle : durées, courbes, enchaînements, arrêts, libération.
#include <gtest/gtest.h>

#include <cmath>

#include "aide_controles.h"
#include "moteur/arbre/animation.h"
#include "moteur/arbre/boite.h"
#include "moteur/systeme/harnais.h"

// Plays animations and timers on a virtual clock and compares control properties with values
// worked out from frame counts. A default Harnais advances 1/60 s per frame, so 0.5 s is 30 frames
// and avancer(15) stops halfway. The tests build a chain from animer(), advance the harness, then
// read the control or a PoigneeAnimation taken from the chain. Timers set with apres and
// a_l_image_suivante run on the same clock and, like animations, end with the control that owns
// them.
TEST(Courbes, BornesEtSymetries) {
    const FormeCourbe formes[] = {FormeCourbe::Lineaire, FormeCourbe::Quad, FormeCourbe::Cubique, FormeCourbe::Sinus,
                                  FormeCourbe::Retour};
    for (FormeCourbe f : formes) {
        const Courbe in{f, SensCourbe::Entree}, out{f, SensCourbe::Sortie}, inout{f, SensCourbe::EntreeSortie};
        for (const Courbe& c : {in, out, inout}) {
            EXPECT_EQ(c.appliquer(0), 0.0);
            EXPECT_EQ(c.appliquer(1), 1.0);
        }
        EXPECT_NEAR(inout.appliquer(0.5), 0.5, 1e-12);
        for (double t : {0.1, 0.25, 0.4, 0.7, 0.9}) {
            // The outgoing curve is the incoming one turned around the centre: its value at 0.1
            // must equal 1 minus the incoming value at 0.9.
            EXPECT_NEAR(out.appliquer(t), 1 - in.appliquer(1 - t), 1e-12);
            EXPECT_NEAR(inout.appliquer(t) + inout.appliquer(1 - t), 1, 1e-12);
        }
    }
    EXPECT_DOUBLE_EQ(LINEAIRE.appliquer(0.3), 0.3);
}

TEST(Animations, CourbesSurLHorlogeVirtuelle) {
    struct Cas {
        Courbe courbe;
        bool depasse_la_fin, passe_sous_le_debut;
    };
    for (const Cas& cas : {Cas{LINEAIRE, false, false}, Cas{RETOUR_SORTIE, true, false},
                           Cas{RETOUR_ENTREE_SORTIE, true, true}, Cas{QUAD_SORTIE, false, false}}) {
        // Each curve gets a fresh harness, so frame counts restart and no earlier control is left
        // in the tree.
        Harnais h;
        auto* c = h.racine().creer<Controle>();
        c->animer().echelle(Vec2(2, 2), 0.5, cas.courbe);
        // Both extremes start at the initial scale of 1, so mini only drops below 1 if the curve
        // really undershoots its start.
        float mini = 1, maxi = 1;
        for (int i = 1; i <= 30; ++i) {
            h.avancer();
            mini = std::min(mini, c->echelle().x);
            maxi = std::max(maxi, c->echelle().x);
            if (i == 15 && cas.courbe == LINEAIRE) {
                EXPECT_FLOAT_EQ(c->echelle().x, 1.5f);
            }
            // The animation stays counted through frame 29 and is gone at frame 30, the one that
            // reaches 0.5 s.
            if (i < 30) {
                EXPECT_EQ(c->nb_animations(), 1u) << i;
            }
        }
        EXPECT_EQ(c->echelle(), Vec2(2, 2));  // exactement la valeur d'arrivée
        EXPECT_EQ(c->nb_animations(), 0u);
        // The flags are compared both ways: a curve that should stay within bounds fails on
        // overshoot, just as a returning curve fails without it.
        EXPECT_EQ(maxi > 2, cas.depasse_la_fin);
        EXPECT_EQ(mini < 1, cas.passe_sous_le_debut);
    }
}

TEST(Animations, EtapesEnchaineesEtParalleles) {
    Harnais h;
    auto* a = h.racine().creer<Controle>();
    auto* b = h.racine().creer<Controle>();
    a->animer().echelle(Vec2(2, 2), 0.25).opacite(0, 0.25);
    // parallele() ties the opacity step to the start of the scale step. At frame 15 the opacity is
    // finished while the scale is only halfway, at 1.5.
    b->animer().echelle(Vec2(2, 2), 0.5).parallele().opacite(0, 0.25);
    Couleur teinte;
    b->animer().valeur<Couleur>([&](const Couleur& c) { teinte = c; }, Couleur::rgb(0x000000), Couleur::rgb(0xffffff),
                                0.5);
    h.avancer(15);
    // Halfway between 0 and 255 is 127.5, which rounds to 128, or 80 in hexadecimal, for each
    // channel.
    EXPECT_EQ(teinte.en_hex(), "808080");
    EXPECT_EQ(a->echelle(), Vec2(2, 2));
    EXPECT_EQ(a->opacite(), 1);
    EXPECT_FLOAT_EQ(b->echelle().x, 1.5f);
    EXPECT_EQ(b->opacite(), 0);
    h.avancer(15);
    EXPECT_EQ(a->opacite(), 0);
    EXPECT_EQ(b->echelle(), Vec2(2, 2));
    // Une étape lit son départ quand elle commence, pas quand on la construit.
    a->animer().intervalle(0.1).opacite(1, 0.1);
    // Changed after the chain is built but before its second step starts. The interval takes 6
    // frames, then 3 of the 6 opacity frames run: 0.5 + 0.5 × 0.5 = 0.75. A start read at
    // construction, when opacity was 0, would give 0.5.
    a->definir_opacite(0.5f);
    h.avancer(9);
    EXPECT_FLOAT_EQ(a->opacite(), 0.75f);
}

TEST(Animations, IntervallesEtRappelsALeurTour) {
    Harnais h;
    auto* c = h.racine().creer<Controle>();
    std::vector<long long> images;
    auto noter = [&] { images.push_back(Application::image()); };
    c->animer().intervalle(0.1).appeler(noter).intervalle(0.2).appeler(noter).a_la_fin(noter);
    // In fully parallel mode the callback does not wait for the 0.5 s interval written before it,
    // hence the 1 at the head of the expected list.
    c->animer().tout_en_parallele().intervalle(0.5).appeler(noter).echelle(Vec2(3, 3), 0.05);
    h.avancer(40);
    // 0,1 s = 6 images ; 0,3 s = 18 ; les deux étapes parallèles partent ensemble (rappel à l'image 1).
    EXPECT_EQ(images, (std::vector<long long>{1, 6, 18, 18}));
    EXPECT_EQ(c->echelle(), Vec2(3, 3));
    // Le secouement : six pas de 0,045 s se posent exactement à leur point de départ en 0,27 s.
    auto* s = h.racine().creer<Controle>();
    Animation& a = s->animer();
    // Each call appends a step to the same animation, so the durations add up: 6 × 0.045 = 0.27 s.
    // That is 16.2 frames, so it still runs at frame 16 and ends at frame 17.
    for (float x : {8.f, -8.f, 8.f, -8.f, 8.f, 0.f}) a.decalage_x(x, 0.045);
    EXPECT_DOUBLE_EQ(a.duree_totale(), 0.27);
    const PoigneeAnimation p = a.poignee();
    h.avancer(16);  // 0,2667 s
    EXPECT_TRUE(p.en_cours());
    h.avancer();
    EXPECT_FALSE(p.en_cours());
    EXPECT_EQ(s->decalage(), Vec2(0, 0));
}

TEST(Animations, ArreterLaisseLesValeursOuEllesSont) {
    Harnais h;
    auto* c = h.racine().creer<Controle>();
    bool fin = false;
    // The handle comes last in the chain and controls the whole animation, including its end
    // callback.
    PoigneeAnimation survol = c->animer().echelle(Vec2(2, 2), 1).a_la_fin([&] { fin = true; }).poignee();
    h.avancer(30);
    survol.arreter();
    EXPECT_FALSE(survol.en_cours());
    EXPECT_EQ(c->nb_animations(), 0u);
    // Sixty more frames go well past the planned 1 s end, so a stop that merely paused or skipped
    // ahead would show in the scale or in fin.
    h.avancer(60);
    EXPECT_FLOAT_EQ(c->echelle().x, 1.5f);
    EXPECT_FALSE(fin);
    // La suivante repart de là où l'autre s'est arrêtée.
    c->animer().echelle(Vec2(1, 1), 0.5);
    // Half of the way from 1.5 down to 1 gives 1.25; a restart from 2 would give 1.5.
    h.avancer(15);
    EXPECT_FLOAT_EQ(c->echelle().x, 1.25f);
    c->arreter_animations();
    h.avancer(30);
    EXPECT_FLOAT_EQ(c->echelle().x, 1.25f);
}

TEST(Animations, FinieElleEstRetireeAvantSesRappels) {
    Harnais h;
    auto* c = h.racine().creer<Controle>();
    // 99 cannot be mistaken for a real count, so a callback that never runs fails the test.
    std::size_t pendant_appel = 99, pendant_fin = 99;
    bool en_cours_pendant_fin = true;
    PoigneeAnimation p;
    // p is declared before the chain because the end callback captures it by reference and reads
    // it only when it fires, after the assignment.
    p = c->animer()
            .echelle(Vec2(2, 2), 0.1)
            .appeler([&] { pendant_appel = c->nb_animations(); })
            .a_la_fin([&] {
                pendant_fin = c->nb_animations();
                en_cours_pendant_fin = p.en_cours();
            })
            .poignee();
    h.avancer(10);
    EXPECT_EQ(pendant_appel, 0u);
    EXPECT_EQ(pendant_fin, 0u);
    EXPECT_FALSE(en_cours_pendant_fin);
}

TEST(Animations, LibererTueAnimationsEtMinuteriesSansRappel) {
    Harnais h;
    auto* parent = h.racine().creer<Controle>();
    auto* c = parent->creer<Controle>();
    int rappels = 0;
    c->animer().intervalle(0.5).appeler([&] { ++rappels; });
    c->apres(0.3, [&] { ++rappels; });
    c->a_l_image_suivante([&] { ++rappels; });
    parent->apres(0.4, [&] { ++rappels; });
    // 100 ms is 6 frames, too short for the delays of 0.3, 0.4 and 0.5 s; only the next-frame wait
    // can have fired.
    h.avancer_ms(100);
    EXPECT_EQ(rappels, 1);  // l'attente d'une image
    parent->liberer();      // emporte l'enfant et tout ce qu'il attendait
    h.avancer(60);
    EXPECT_EQ(rappels, 1);
    EXPECT_EQ(h.racine().nb_enfants(), 0u);

    // Un rappel qui libère son propre contrôle : la suite ne part jamais.
    auto* d = h.racine().creer<Controle>();
    d->animer().appeler([d] { d->liberer(); }).appeler([&] { ++rappels; });
    d->apres(0.2, [&] { ++rappels; });
    h.avancer(30);
    EXPECT_EQ(rappels, 1);

    // Un rappel qui détruit son contrôle sur-le-champ (retiré puis jeté) : rien ne le touche après.
    auto* e = h.racine().creer<Controle>();
    e->apres(0.1, [&h, e] { h.racine().retirer(e); });
    e->apres(0.1, [&] { ++rappels; });
    // The timer above and this animation both come due at 0.1 s and both remove e. Whichever runs
    // first destroys the control, so the other must not run, or it would use a dead pointer.
    e->animer().intervalle(0.1).appeler([&h, e] { h.racine().retirer(e); }).appeler([&] { ++rappels; });
    h.avancer(30);
    EXPECT_EQ(rappels, 1);
    EXPECT_EQ(h.racine().nb_enfants(), 0u);
}

TEST(Minuteries, DureesAnnulationEtNaissancePendantLImage) {
    Harnais h;
    auto* a = h.racine().creer<Controle>();
    auto* b = h.racine().creer<Controle>();
    std::vector<std::string> journal;
    auto noter = [&](const std::string& s) {
        // s is captured by value because the parameter is gone once noter returns; the frame
        // number is read when the timer fires.
        return [&journal, s] { journal.push_back(s + "@" + std::to_string(Application::image())); };
    };
    b->apres(0.7, noter("gagne"));
    const int annulee = b->apres(0.2, noter("annulee"));
    b->annuler(annulee);
    // a passe avant b dans l'arbre : une minuterie qu'il arme sur b pendant l'image 1 attend l'image 2.
    a->definir_chaque_image([&, premier = true](double) mutable {
        if (!premier) return;
        premier = false;
        b->apres(1.0 / 60, noter("armee_par_a"));
    });
    // Un rappel qui réarme : la nouvelle minuterie compte à partir de l'image suivante.
    b->apres(0.1, [&, b] {
        journal.push_back("premiere@" + std::to_string(Application::image()));
        // A zero delay still waits one frame, hence 7 after 6. Firing in the same frame would let
        // a callback that rearms itself loop forever.
        b->apres(0, noter("rearmee"));
    });
    h.avancer(50);
    EXPECT_EQ(journal, (std::vector<std::string>{"armee_par_a@2", "premiere@6", "rearmee@7", "gagne@42"}));
    EXPECT_EQ(b->nb_minuteries(), 0u);
    // Le pas ne change rien aux durées : à 30 images par seconde, 0,7 s font 21 images.
    Harnais lent(1280, 720, 1.0 / 30);
    auto* c = lent.racine().creer<Controle>();
    long long image = 0;
    c->apres(0.7, [&] { image = Application::image(); });
    lent.avancer(30);
    // 0.7 × 30 = 21. The count is that of lent and does not include the 50 frames already played
    // by h.
    EXPECT_EQ(image, 21);
    EXPECT_EQ(Application::temps_ms(), 1000);
}

TEST(Minuteries, LImageSuivanteVoitLaMiseEnPageFaite) {
    Harnais h;
    auto* v = h.ajouter(std::make_unique<BoiteVerticale>());
    v->definir_rect(Rect(0, 0, 300, 0));
    auto* t = v->ajouter(std::make_unique<TexteFactice>(10));
    float vue = -1;
    long long image = 0;
    h.avancer();
    t->definir_caracteres(100);  // 4 lignes de 20 à cette largeur
    // Requested between frames 1 and 2, the callback runs at frame 3, because frame 2 has to lay
    // out the new text first. Run any earlier, it would read the old height instead of 4 × 20 =
    // 80.
    t->a_l_image_suivante([&] {
        vue = t->taille().y;
        image = Application::image();
    });
    h.avancer();
    EXPECT_EQ(vue, -1);  // pas encore : l'image 2 vient de mettre en page
    h.avancer();
    EXPECT_EQ(vue, 80);
    EXPECT_EQ(image, 3);
}
