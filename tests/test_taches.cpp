// Tâches (coroutines d'un contrôle), signaux liés à un contrôle, balayage des libérés.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "aide_controles.h"
#include "moteur/arbre/animation.h"
#include "moteur/arbre/tache.h"
#include "moteur/systeme/application.h"
#include "moteur/systeme/harnais.h"

namespace {
// Compte ses vies : sa destruction dit que le cadre de la coroutine a été détruit.
struct Compteur {
    int* vivants;
    explicit Compteur(int* v) : vivants(v) { ++*vivants; }
    Compteur(const Compteur&) = delete;
    ~Compteur() { --*vivants; }
};

Tache journal_apres(std::vector<std::string>& j, std::vector<double> attentes, int* vivants) {
    Compteur local(vivants);
    for (double s : attentes) {
        co_await attendre(s);
        j.push_back(std::to_string(Application::image()));
    }
}
}  // namespace

// Une attente de 0,7 s reprend à 0,7 s, ni une image trop tôt ni trop tard, et les attentes
// enchaînées se comptent l'une après l'autre.
TEST(Taches, LesAttentesReprennentAuBonMoment) {
    struct Cas {
        std::vector<double> attentes;
        std::vector<std::string> attendu;  // l'image (de 1/60 s) de chaque reprise
    };
    const Cas cas[] = {
        {{0.7}, {"42"}},
        // Chaque attente part de l'image où la précédente a repris : 0,38 s font 23 images.
        {{0.3, 0.38, 0.38, 0.38}, {"18", "41", "64", "87"}},
        {{0.0}, {"1"}},  // au plus tôt l'image suivante
    };
    for (const Cas& c : cas) {
        Harnais h;
        auto* ecran = h.racine().creer<Controle>();
        std::vector<std::string> j;
        int vivants = 0;
        ecran->lancer(journal_apres(j, c.attentes, &vivants));
        EXPECT_EQ(vivants, 1);
        EXPECT_EQ(ecran->nb_taches(), 1u);
        h.avancer_ms(2000);
        EXPECT_EQ(j, c.attendu);
        EXPECT_EQ(vivants, 0);  // finie : son cadre est détruit
        EXPECT_EQ(ecran->nb_taches(), 0u);
    }
}

TEST(Taches, UneTacheDontLeControleEstLibereNeReprendJamais) {
    Harnais h;
    auto* ecran = h.racine().creer<Controle>();
    std::vector<std::string> j;
    int vivants = 0;
    ecran->lancer(journal_apres(j, {0.3, 0.4}, &vivants));
    h.avancer_ms(400);
    EXPECT_EQ(j, std::vector<std::string>{"18"});
    ecran->liberer();
    EXPECT_EQ(vivants, 0);  // les variables locales sont détruites dès la libération
    h.avancer_ms(2000);
    EXPECT_EQ(j.size(), 1u);

    // Lancée sur un contrôle déjà libéré : rien ne court.
    int vivants2 = 0;
    auto* autre = h.racine().creer<Controle>();
    autre->liberer();
    autre = nullptr;
    auto* encore = h.racine().creer<Controle>();
    encore->liberer();
    encore->lancer(journal_apres(j, {0.1}, &vivants2));
    EXPECT_EQ(vivants2, 0);
}

namespace {
// Une tâche qui libère son propre contrôle au milieu de son cours : elle finit son pas, puis meurt.
Tache se_libere(Controle* moi, int* etapes, int* vivants) {
    Compteur local(vivants);
    co_await attendre(0.1);
    ++*etapes;
    moi->liberer();
    ++*etapes;  // le pas en cours va jusqu'au bout
    co_await attendre(0.1);
    ++*etapes;  // jamais
}

Tache attend_image_et_animation(Controle* moi, std::vector<std::string>& j) {
    co_await image_suivante();
    j.push_back("image " + std::to_string(Application::image()));
    Animation& a = moi->animer().opacite(0, 0.25);
    co_await fin(a);
    j.push_back("fin " + std::to_string(Application::image()));
    co_await quand([moi] { return moi->opacite() > 0.5f; });
    j.push_back("quand " + std::to_string(Application::image()));
}
}  // namespace

TEST(Taches, UneTacheQuiLibereSonControle) {
    Harnais h;
    auto* ecran = h.racine().creer<Controle>();
    int etapes = 0, vivants = 0;
    ecran->lancer(se_libere(ecran, &etapes, &vivants));
    h.avancer_ms(500);
    EXPECT_EQ(etapes, 2);
    EXPECT_EQ(vivants, 0);
}

TEST(Taches, ImageSuivanteFinDAnimationEtCondition) {
    Harnais h;
    auto* c = h.racine().creer<Controle>();
    std::vector<std::string> j;
    h.avancer();  // image 1
    c->lancer(attend_image_et_animation(c, j));
    // Née entre deux images : l'image 2 doit d'abord être mise en page et dessinée.
    h.avancer();
    EXPECT_TRUE(j.empty());
    h.avancer();
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0], "image 3");
    // L'animation née pendant l'image 3 compte à partir de la 4 : 15 images, finie à la 18, et la
    // tâche qui attend une animation de son propre contrôle reprend à cette même image.
    h.avancer_ms(300);
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[1], "fin 18");
    c->definir_opacite(1);
    h.avancer();
    ASSERT_EQ(j.size(), 3u);
}

TEST(Animations, UneNouvelleAnimationSurUnePropriete) {
    Harnais h;
    auto* t = h.racine().creer<Controle>();
    // L'ancienne (rebond, 0,3 s) survit à la nouvelle (survol, 0,08 s) : sans l'arrêter, elle
    // gagnerait à la fin et l'échelle reviendrait à 1.
    Animation& rebond = t->animer().echelle(Vec2(1.18f, 1.18f), 0.1).echelle(Vec2(1, 1), 0.2);
    PoigneeAnimation p_rebond = rebond.poignee();
    h.avancer(3);
    const Vec2 avant = t->echelle();
    t->animer().echelle(Vec2(1.05f, 1.05f), 0.08);
    h.avancer(1);  // la nouvelle commence : l'ancienne lâche l'échelle là où elle est
    EXPECT_GT(t->echelle().x, avant.x - 0.001f);
    h.avancer_ms(600);
    EXPECT_EQ(t->echelle(), Vec2(1.05f, 1.05f));
    EXPECT_FALSE(p_rebond.en_cours());

    // Les autres propriétés de l'ancienne continuent : l'apparition garde son fondu quand un
    // survol prend l'échelle en cours de route.
    t->definir_opacite(0);
    t->definir_echelle(Vec2(0.6f, 0.6f));
    t->animer().opacite(1, 0.12).parallele().echelle(Vec2(1, 1), 0.22);
    h.avancer(2);
    t->animer().echelle(Vec2(1.05f, 1.05f), 0.08);
    h.avancer_ms(500);
    EXPECT_EQ(t->opacite(), 1);
    EXPECT_EQ(t->echelle(), Vec2(1.05f, 1.05f));

    // Une étape qui n'a pas encore commencé n'est pas lâchée : la plus récente à commencer gagne.
    t->animer().intervalle(0.2).echelle(Vec2(2, 2), 0.1);
    t->animer().echelle(Vec2(0.5f, 0.5f), 0.05);
    h.avancer_ms(500);
    EXPECT_EQ(t->echelle(), Vec2(2, 2));

    // echelle_x et echelle sont deux propriétés : un retournement survit à un appui.
    t->definir_echelle(Vec2(1, 1));
    t->animer().echelle_x(0, 0.1).echelle_x(1, 0.1);
    t->animer().valeur<Vec2>([t](const Vec2& v) { t->definir_echelle(v); }, Vec2(0.94f, 0.94f), Vec2(1, 1), 0.12);
    h.avancer_ms(500);
    EXPECT_EQ(t->echelle(), Vec2(1, 1));
}

TEST(Signaux, DeconnecteEnPleineEmissionEtLieAUnControle) {
    Signal<int> s;
    std::vector<std::string> j;
    int second = 0;
    s.connecter([&](int v) {
        j.push_back("a" + std::to_string(v));
        s.deconnecter(second);
        s.connecter([&](int w) { j.push_back("nouveau" + std::to_string(w)); });
    });
    second = s.connecter([&](int v) { j.push_back("b" + std::to_string(v)); });
    s.emettre(1);
    s.emettre(2);
    // b est retiré par a pendant la première émission : jamais appelé ; le nouveau attend la suivante.
    EXPECT_EQ(j, (std::vector<std::string>{"a1", "a2", "nouveau2"}));

    // Un écran qui écoute un service de toute la partie : libéré, son écouteur ne court plus.
    Signal<> service;
    auto ecran = std::make_unique<Controle>();
    int appels = 0;
    service.connecter(ecran.get(), [&] { ++appels; });
    service.connecter(ecran.get(), [&] { ecran->liberer(); });  // libéré pendant l'émission
    service.connecter(ecran.get(), [&] { ++appels; });
    service.emettre();
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(service.nb_ecouteurs(), 0u);
    service.emettre();
    EXPECT_EQ(appels, 1);
}

TEST(Arbre, UnEnfantLibereSousUnParentDetacheEstDetruit) {
    Harnais h;
    auto* parent = h.racine().creer<Controle>();
    auto* enfant = parent->creer<Controle>();
    auto* reste = parent->creer<Controle>();
    const PoigneeFaible<Controle> p_reste(reste);
    std::unique_ptr<Controle> detache = h.racine().retirer(parent);
    enfant->liberer();
    const long long avant = Controle::nb_vivants();
    h.avancer();
    EXPECT_EQ(Controle::nb_vivants(), avant - 1);
    ASSERT_EQ(detache->nb_enfants(), 1u);
    EXPECT_EQ(detache->enfant(0), reste);
    h.racine().ajouter(std::move(detache));
    h.avancer();
    EXPECT_EQ(parent->nb_enfants(), 1u);
    EXPECT_TRUE(p_reste);

    // Un libéré sous un libéré : détruit une fois, avec son ancêtre.
    auto* a = h.racine().creer<Controle>();
    auto* b = a->creer<Controle>();
    b->liberer();
    a->liberer();
    h.avancer();
    EXPECT_EQ(Controle::nb_vivants(), avant - 1);
    EXPECT_EQ(Controle::nb_liberes_en_attente(), 0u);
}

// Libéré pendant qu'il est détaché, balayé sans parent (il appartient alors à qui le tient), puis
// rattaché : il ne doit pas rester invisible dans l'arbre jusqu'à la mort de son parent.
TEST(Arbre, UnLibereDetachePuisRattacheEstDetruit) {
    Harnais h;
    auto* c = h.racine().creer<Controle>();
    auto g = h.racine().retirer(c);
    c->liberer();
    h.avancer();
    ASSERT_NE(g, nullptr);
    const long long avant = Controle::nb_vivants();
    h.racine().ajouter(std::move(g));
    h.avancer(3);
    EXPECT_EQ(h.racine().nb_enfants(), 0u);
    EXPECT_EQ(Controle::nb_vivants(), avant - 1);
    EXPECT_EQ(Controle::nb_liberes_en_attente(), 0u);
}
