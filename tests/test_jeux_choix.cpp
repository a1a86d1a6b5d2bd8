// Les énigmes à choix trou, intrus, cocher et suite, jouées par leurs tuiles : mises en page,
// appuis justes et faux, remises, victoire, ce que montre chaque tuile ensuite.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "aide_jeux.h"
#include "contenu/forme.h"
#include "jeux/cocher.h"
#include "jeux/jeux.h"
#include "jeux/suite.h"
#include "jeux/trou.h"
#include "lecture/syllabes.h"
#include "moteur/arbre/grille.h"
#include "moteur/arbre/rangee_flux.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/fichiers.h"

namespace {
const std::string TROU =
    "=== trou\nfamille: ortho\nphrase: En/ (h)i/ver, il/ fait/ _ .\nbon: froi(d)/\nfaux: chaud/ | bon/\n";
const std::string INTRUS = "=== intrus\nfamille: logique\nmots: chat/ | chien/ | loup/\nintrus: ro/se\n";
const std::string COCHER = "=== cocher\nfamille: ortho\nbons: a | b | c\nfaux: x | y\n";
const std::string SUITE = "=== suite\nfamille: logique\nsuite: 1 | 2 | ? | 4\nbon: 3\nfaux: 5 | 6\n";

// Presse la tuile de cette valeur là où elle est dessinée, sans avancer le temps.
void appuyer(Partie& p, const std::string& valeur) {
    Tuile* t = p.tuile(valeur);
    ASSERT_NE(t, nullptr) << valeur;
    EXPECT_TRUE(p.presser(t)) << valeur;
}

std::vector<Tuile*> tuiles_de(const Controle* c) {
    std::vector<Tuile*> out;
    for (const auto& e : c->enfants())
        if (auto* t = dynamic_cast<Tuile*>(e.get()); t && !t->en_liberation()) out.push_back(t);
    return out;
}

// Parmi les choix (les tuiles qui se pressent) : la rangée d'une suite peut montrer la même valeur.
Tuile* choix_de(const Partie& p, const std::string& valeur) {
    for (Tuile* t : p.tuiles())
        if (t->cliquable && t->valeur == valeur) return t;
    return nullptr;
}

bool aucune_ne_se_presse(const Partie& p) {
    const auto t = p.tuiles();
    return std::none_of(t.begin(), t.end(), [](Tuile* x) { return x->cliquable; });
}
}  // namespace

TEST(JeuxChoix, ConsignesParDefaut) {
    const std::pair<std::string, std::string> cas[] = {
        {TROU, "Complète avec la bonne réponse."},
        {INTRUS, "Trouve l'intrus."},
        {COCHER, "Clique sur toutes les bonnes réponses."},
        {SUITE, "Qu'est-ce qui vient à la place du « ? » ?"},
    };
    for (const auto& [bloc, consigne] : cas) {
        Partie p(bloc);
        ASSERT_NE(p.jeu, nullptr) << bloc;
        EXPECT_EQ(p.jeu->consigne_defaut(), consigne);
    }
}

// Chaque type pose ses choix dans le bon conteneur, à la bonne taille et aux bons écarts.
TEST(JeuxChoix, TaillesEtEcarts) {
    struct Cas {
        std::string bloc;
        Vec2 taille_min;
        float ecart;  // entre deux tuiles voisines d'une même ligne
        int police;
    };
    const Cas cas[] = {
        {TROU, Vec2(130, 96), 26, 46},
        {INTRUS, Vec2(140, 110), 26, 46},
        {COCHER, Vec2(140, 100), 22, 46},
        {"=== cocher\nfamille: ortho\nbons: a | b\nfaux: x\ncolonnes: 2\n", Vec2(140, 100), 18, 46},
        {"=== intrus\nfamille: ortho\nmots: a | b\nintrus: abcdefghijklm\n", Vec2(140, 110), 26, 36},
    };
    for (const Cas& c : cas) {
        Partie p(c.bloc);
        p.attendre(1.0);
        const auto t = p.tuiles();
        ASSERT_GE(t.size(), 2u) << c.bloc;
        EXPECT_TRUE(p.tout_tient()) << c.bloc;
        for (Tuile* x : t) {
            EXPECT_EQ(x->taille_min(), c.taille_min) << c.bloc;
            EXPECT_EQ(x->taille_police(), c.police) << c.bloc;
        }
        EXPECT_NEAR(t[1]->rect().x - (t[0]->rect().x + t[0]->rect().l), c.ecart, 0.01) << c.bloc;
    }
}

TEST(Trou, JouerParLesTuiles) {
    Partie p(TROU, 0.001);
    auto* jeu = dynamic_cast<Trou*>(p.jeu);
    ASSERT_NE(jeu, nullptr);
    // La phrase d'abord, en grand, son « _ » dessiné comme un trou ; puis les choix.
    ASSERT_EQ(jeu->enfant(0), jeu->phrase_lbl);
    EXPECT_EQ(jeu->phrase_lbl->taille_police(), 56);
    EXPECT_EQ(jeu->phrase_lbl->texte(), Syl::bb("En/ (h)i/ver, il/ fait/ _ ."));
    p.h.avancer(1000);
    ASSERT_EQ(p.tuiles().size(), 3u);

    appuyer(p, "chaud");
    p.h.avancer(700);  // pas de remise : elle reste fausse et ne compte qu'une fois
    EXPECT_EQ(p.tuile("chaud")->etat, "faux");
    EXPECT_FALSE(p.tuile("chaud")->cliquable);
    appuyer(p, "chaud");
    EXPECT_EQ(p.rate, 1);

    appuyer(p, "froid");
    EXPECT_EQ(p.tuile("froid")->etat, "ok");
    EXPECT_EQ(p.tuile("chaud")->etat, "inactif");
    EXPECT_EQ(p.tuile("bon")->etat, "inactif");
    // Le trou rempli par la bonne réponse telle qu'écrite, marques comprises : en syllabes.
    EXPECT_EQ(jeu->phrase_lbl->texte(), Syl::bb("En/ (h)i/ver, il/ fait/ froi(d)/ ."));
    EXPECT_TRUE(jeu->phrase_lbl->centre());
    p.h.avancer(699);
    EXPECT_EQ(p.gagne, 0);
    p.h.avancer(1);
    EXPECT_EQ(p.gagne, 1);
    EXPECT_EQ(p.rate, 1);
}

TEST(Trou, PhraseSurPlusieursLignes) {
    Partie p("=== trou\nfamille: ortho\nphrase: Le/ chat/\nphrase: boit/ du/ _ .\nbon: lait/\nfaux: pain/\n");
    auto* jeu = dynamic_cast<Trou*>(p.jeu);
    ASSERT_NE(jeu, nullptr);
    EXPECT_EQ(jeu->phrase_lbl->texte(), Syl::bb("Le/ chat/\nboit/ du/ _ ."));
    p.attendre(1.0);
    appuyer(p, "lait");
    EXPECT_EQ(jeu->phrase_lbl->texte(), Syl::bb("Le/ chat/\nboit/ du/ lait/ ."));
}

TEST(Intrus, UneTuileFausseRevientEtCompteDeNouveau) {
    Partie p(INTRUS, 0.001);
    p.h.avancer(1000);
    ASSERT_EQ(p.tuiles().size(), 4u);
    EXPECT_EQ(p.jeu->enfant(0), p.tuile("chat")->parent());  // rien au-dessus de la rangée
    Tuile* chat = p.tuile("chat");
    appuyer(p, "chat");
    EXPECT_EQ(p.rate, 1);
    EXPECT_EQ(chat->etat, "faux");
    appuyer(p, "chat");  // pas encore remise : ne se presse pas
    EXPECT_EQ(p.rate, 1);
    p.h.avancer(599);
    EXPECT_EQ(chat->etat, "faux");
    EXPECT_FALSE(chat->cliquable);
    p.h.avancer(1);
    EXPECT_EQ(chat->etat, "normal");
    EXPECT_TRUE(chat->cliquable);
    appuyer(p, "chat");
    EXPECT_EQ(p.rate, 2);

    // Une fausse qui attend sa remise quand l'intrus est trouvé devient inactive et le reste.
    p.h.avancer(700);
    appuyer(p, "loup");
    p.h.avancer(200);
    appuyer(p, "rose");
    EXPECT_EQ(p.rate, 3);
    EXPECT_EQ(p.tuile("rose")->etat, "ok");
    p.h.avancer(699);
    EXPECT_EQ(p.gagne, 0);
    p.h.avancer(1);
    EXPECT_EQ(p.gagne, 1);
    for (const char* v : {"chat", "chien", "loup"}) EXPECT_EQ(p.tuile(v)->etat, "inactif") << v;
    EXPECT_TRUE(aucune_ne_se_presse(p));
}

TEST(Cocher, GagneALaDerniereBonneQuellesQueSoientLesFautes) {
    Partie p(COCHER, 0.001);
    auto* jeu = dynamic_cast<Cocher*>(p.jeu);
    ASSERT_NE(jeu, nullptr);
    p.h.avancer(1000);
    ASSERT_EQ(p.tuiles().size(), 5u);
    EXPECT_NE(dynamic_cast<RangeeFlux*>(p.tuile("a")->parent()), nullptr);
    EXPECT_EQ(jeu->restants, 3);

    appuyer(p, "a");
    EXPECT_EQ(jeu->restants, 2);
    appuyer(p, "x");
    EXPECT_EQ(p.rate, 1);
    p.h.avancer(600);  // remise : compte de nouveau
    EXPECT_EQ(p.tuile("x")->etat, "normal");
    appuyer(p, "x");
    appuyer(p, "b");
    EXPECT_EQ(p.rate, 2);
    EXPECT_EQ(p.gagne, 0);
    EXPECT_FALSE(p.jeu->fini);
    // x est encore « faux » à la troisième bonne : elle devient inactive et le reste.
    appuyer(p, "c");
    EXPECT_EQ(jeu->restants, 0);
    EXPECT_TRUE(p.jeu->fini);
    for (const char* v : {"a", "b", "c"}) EXPECT_EQ(p.tuile(v)->etat, "ok") << v;
    p.h.avancer(700);
    EXPECT_EQ(p.gagne, 1);
    EXPECT_EQ(p.tuile("x")->etat, "inactif");
    EXPECT_EQ(p.tuile("y")->etat, "inactif");
    EXPECT_EQ(p.rate, 2);
    EXPECT_TRUE(aucune_ne_se_presse(p));
}

TEST(Cocher, TroisColonnesEtSeptTuiles) {
    Partie p("=== cocher\nfamille: ortho\nbons: a | b | c | d\nfaux: e | f | g\ncolonnes: 3\n");
    p.attendre(1.0);
    const auto t = p.tuiles();
    ASSERT_EQ(t.size(), 7u);
    auto* g = dynamic_cast<Grille*>(t[0]->parent());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->colonnes(), 3);
    std::set<float> xs, ys;
    for (Tuile* x : t) xs.insert(x->rect().x), ys.insert(x->rect().y);
    EXPECT_EQ(xs.size(), 3u);
    EXPECT_EQ(ys.size(), 3u);
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [&](Tuile* x) { return x->rect().y == *ys.rbegin(); }), 1);
    // Écarts de 18 ; la grille garde sa largeur, centrée dans l'énigme.
    EXPECT_FLOAT_EQ(t[1]->rect().x - t[0]->rect().x, t[0]->rect().l + 18);
    EXPECT_FLOAT_EQ(t[3]->rect().y - t[0]->rect().y, t[0]->rect().h + 18);
    EXPECT_FLOAT_EQ(g->rect().l, 3 * t[0]->rect().l + 2 * 18);
    EXPECT_NEAR(g->rect_global().centre().x, p.place->rect_global().centre().x, 0.5);
    EXPECT_TRUE(p.tout_tient());
}

TEST(Suite, LaBonneReponsePrendLaPlaceDuTrou) {
    Partie p(SUITE, 0.001);
    auto* jeu = dynamic_cast<Suite*>(p.jeu);
    ASSERT_NE(jeu, nullptr);
    Tuile* trou = jeu->trou;
    ASSERT_NE(trou, nullptr);
    Controle* rangee = trou->parent();
    const auto suite = tuiles_de(rangee);
    ASSERT_EQ(suite.size(), 4u);
    // La suite telle qu'écrite, montrée seulement ; le « ? » en jaune.
    const char* ordre[] = {"1", "2", "?", "4"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(suite[i]->valeur, ordre[i]);
        EXPECT_FALSE(suite[i]->cliquable);
        EXPECT_EQ(suite[i]->curseur(), Curseur::Fleche);
        EXPECT_EQ(suite[i]->taille_min(), Vec2(110, 110));
    }
    EXPECT_EQ(suite[2], trou);
    EXPECT_EQ(trou->etat, "choisi");
    p.h.avancer(1000);
    // Écarts de 14 dans la suite, de 30 entre les choix ; les deux rangées à 82 l'une de l'autre.
    EXPECT_FLOAT_EQ(suite[1]->rect().x - suite[0]->rect().x, suite[0]->rect().l + 14);
    Tuile* trois = choix_de(p, "3");
    ASSERT_NE(trois, nullptr);
    Controle* choix = trois->parent();
    const auto c = tuiles_de(choix);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_FLOAT_EQ(c[1]->rect().x - c[0]->rect().x, c[0]->rect().l + 30);
    EXPECT_FLOAT_EQ(choix->rect().y - (rangee->rect().y + rangee->rect().h), 82);
    EXPECT_TRUE(p.tout_tient());

    appuyer(p, "5");
    p.h.avancer(700);
    appuyer(p, "5");  // reste fausse : une seule faute
    EXPECT_EQ(p.rate, 1);

    const PoigneeFaible<Controle> ancien(trou);
    EXPECT_TRUE(p.presser(trois));
    EXPECT_EQ(trois->etat, "ok");
    Tuile* neuve = jeu->trou;
    ASSERT_NE(neuve, trou);
    EXPECT_EQ(neuve->parent(), rangee);
    EXPECT_EQ(neuve->indice(), 2);
    EXPECT_EQ(neuve->valeur, "3");
    EXPECT_EQ(neuve->etat, "ok");
    EXPECT_FALSE(neuve->cliquable);
    EXPECT_EQ(neuve->taille_min(), Vec2(110, 110));
    EXPECT_EQ(neuve->opacite(), 1.0f);  // pas d'apparition pour elle
    p.h.avancer(1);
    EXPECT_FALSE(ancien);
    EXPECT_EQ(tuiles_de(rangee).size(), 4u);
    for (Tuile* t : c) {
        if (t == trois) continue;
        EXPECT_EQ(t->etat, "inactif") << t->valeur;
    }
    p.h.avancer(99);
    EXPECT_NEAR(neuve->echelle().x, 1.18f, 0.01f);  // elle rebondit
    p.h.avancer(599);
    EXPECT_EQ(p.gagne, 0);
    p.h.avancer(1);
    EXPECT_EQ(p.gagne, 1);
    EXPECT_TRUE(aucune_ne_se_presse(p));
}

TEST(Suite, SansPointDInterrogationEtEnFormes) {
    Partie p("=== suite\nfamille: logique\nsuite: rond-rouge | carre-bleu | rond-rouge\nbon: carre-bleu\n"
             "faux: rond-rouge | triangle-vert\n");
    auto* jeu = dynamic_cast<Suite*>(p.jeu);
    ASSERT_NE(jeu, nullptr);
    const auto suite = tuiles_de(jeu->trou->parent());
    ASSERT_EQ(suite.size(), 4u);
    EXPECT_EQ(suite.back(), jeu->trou);
    EXPECT_EQ(jeu->trou->valeur, "?");
    EXPECT_EQ(jeu->trou->etat, "choisi");
    ASSERT_NE(suite[0]->forme, nullptr);
    EXPECT_EQ(suite[0]->forme->type, "rond");
    p.attendre(1.0);
    Tuile* carre = choix_de(p, "carre-bleu");
    ASSERT_NE(carre, nullptr);
    EXPECT_TRUE(p.presser(carre));
    // Une tuile verte, un carré bleu dedans.
    Tuile* neuve = jeu->trou;
    EXPECT_EQ(neuve->etat, "ok");
    ASSERT_NE(neuve->forme, nullptr);
    EXPECT_EQ(neuve->forme->type, "carre");
    EXPECT_EQ(neuve->forme->couleur, *Forme::couleur_de("bleu"));
    EXPECT_EQ(neuve->indice(), 3);
}

// Le trou est le premier « ? », même écrit avec l'espace insécable des auteurs (« 3 |\u00a0? »), et
// se montre « ? » tout seul ; sans « ? », il s'ajoute au bout.
TEST(Suite, OuEstLeTrou) {
    struct Cas {
        std::string suite;
        std::size_t tuiles, trou;
    };
    const Cas cas[] = {
        {"1 | 2 | ? | 4", 4, 2},
        {"1 | 2", 3, 2},
        {"3 |\u00a0? | 5 | 6", 4, 1},
        {"a | b |\u00a0?", 3, 2},
        {"a | b | \u202f?\u00a0", 3, 2},
        {"a | ?? | b", 4, 3},
    };
    for (const Cas& c : cas) {
        const Bloc b = bloc_de("=== suite\nfamille: logique\nsuite: " + c.suite + "\nbon: x\nfaux: y\n");
        ASSERT_EQ(Jeux::verifier(b), "") << c.suite;
        Partie p(b);
        auto* jeu = dynamic_cast<Suite*>(p.jeu);
        ASSERT_NE(jeu, nullptr);
        const auto suite = tuiles_de(jeu->trou->parent());
        ASSERT_EQ(suite.size(), c.tuiles) << c.suite;
        EXPECT_EQ(suite[c.trou], jeu->trou) << c.suite;
        EXPECT_EQ(jeu->trou->texte, "?") << c.suite;
        EXPECT_EQ(std::count_if(suite.begin(), suite.end(), [](Tuile* t) { return t->etat == "choisi"; }), 1);
    }
}

// Chaque suite livrée montre un seul « ? », à la place où l'auteur l'a écrit.
TEST(Suite, LesSuitesLivreesOntUnSeulTrou) {
    Banque banque;
    banque.charger_dossier(Fichiers::racine_ressources() + "/enigmes");
    int n = 0;
    for (const Bloc* b : banque.par_type("suite")) {
        if (!Jeux::verifier(*b).empty()) continue;
        Partie p(*b);
        auto* jeu = dynamic_cast<Suite*>(p.jeu);
        ASSERT_NE(jeu, nullptr);
        const auto suite = tuiles_de(jeu->trou->parent());
        EXPECT_EQ(std::count_if(suite.begin(), suite.end(), [](Tuile* t) { return Suite::est_inconnue(t->texte); }), 1)
            << b->source;
        const auto pieces = Banque::liste(*b, "suite");
        const auto ecrit = std::find_if(pieces.begin(), pieces.end(), &Suite::est_inconnue);
        if (ecrit != pieces.end()) {
            EXPECT_EQ(jeu->trou->indice(), ecrit - pieces.begin()) << b->source;
        }
        ++n;
    }
    EXPECT_GT(n, 0);
}

// Le trou, sa remplaçante et les choix ont la taille de la suite, même quand les choix sont courts.
TEST(Suite, UneSeuleTailleDePolice) {
    Partie p("=== suite\nfamille: logique\nsuite: pa/pi/llons/ ro/ses | pa/pi/llons/ bleus/ | ?\n"
             "bon: vert/\nfaux: jau/ne\n");
    auto* jeu = dynamic_cast<Suite*>(p.jeu);
    ASSERT_NE(jeu, nullptr);
    const int taille = JeuBase::taille_pour({"pa/pi/llons/ ro/ses", "pa/pi/llons/ bleus/", "?"});
    ASSERT_EQ(taille, 36);
    for (Tuile* t : p.tuiles()) EXPECT_EQ(t->taille_police(), taille) << t->valeur;
    p.attendre(1.0);
    Tuile* vert = choix_de(p, "vert");
    ASSERT_NE(vert, nullptr);
    EXPECT_TRUE(p.presser(vert));
    EXPECT_EQ(jeu->trou->taille_police(), taille);
    ASSERT_NE(jeu->trou->label, nullptr);
    EXPECT_EQ(jeu->trou->label->taille_police(), taille);
}

// Une réponse écrite avec une marque ou un espace en trop au bord se gagne : le jeu compare les
// formes simples rognées, comme la vérification.
TEST(JeuxChoix, ReponsesRogneesSeGagnent) {
    const char* cas[] = {
        "=== trou\nfamille: ortho\nphrase: le/ _\nbon: chat /\nfaux: chien\n",
        "=== intrus\nfamille: ortho\nmots: a | b\nintrus: chat /\n",
        "=== suite\nfamille: logique\nsuite: 1 | 2\nbon: 3 /\nfaux: 4\n",
        "=== cocher\nfamille: ortho\nbons: chat / | (h)i/ver\nfaux: b\n",
    };
    for (const char* texte : cas) {
        const Bloc b = bloc_de(texte);
        ASSERT_EQ(Jeux::verifier(b), "") << texte;
        Partie p(b);
        EXPECT_TRUE(resoudre(p, 1)) << texte;
        EXPECT_EQ(p.rate, 1) << texte;
    }
}

// Gagnée, plus aucune tuile ne prend d'appui : les choix sont « ok » ou « inactif », et chaque
// tuile pressée encore ne change plus rien.
TEST(JeuxChoix, PlusRienApresLaVictoire) {
    for (const std::string& bloc : {TROU, INTRUS, COCHER, SUITE}) {
        Partie p(bloc);
        std::vector<Tuile*> choix;
        for (Tuile* t : p.tuiles())
            if (t->cliquable) choix.push_back(t);
        ASSERT_TRUE(resoudre(p, 1)) << bloc;
        ASSERT_EQ(p.gagne, 1);
        const int rate = p.rate;
        EXPECT_TRUE(aucune_ne_se_presse(p)) << bloc;
        for (Tuile* t : choix) EXPECT_TRUE(t->etat == "ok" || t->etat == "inactif") << bloc << t->valeur;
        std::vector<std::string> etats;
        for (Tuile* t : p.tuiles()) etats.push_back(t->etat);
        for (Tuile* t : p.tuiles()) p.presser(t);
        p.attendre(1.0);
        EXPECT_EQ(p.rate, rate) << bloc;
        EXPECT_EQ(p.gagne, 1) << bloc;
        std::vector<std::string> apres;
        for (Tuile* t : p.tuiles()) apres.push_back(t->etat);
        EXPECT_EQ(apres, etats) << bloc;
    }
}
