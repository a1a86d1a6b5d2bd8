// La base des énigmes : victoire différée, réponses fausses et remise, montée des notes, mélange,
// taille des textes, apparition des tuiles, énigme libérée en plein délai ; le quiz en exemple.
#include <gtest/gtest.h>

#include "aide_jeux.h"
#include "jeux/jeux.h"
#include "moteur/audio/flux_audio.h"
#include "moteur/audio/lecteur.h"
#include "moteur/audio/mixeur.h"
#include "moteur/systeme/hasard.h"
#include "son/son.h"

namespace {
const std::string QUIZ = "=== quiz\nfamille: ortho\nquestion: Quel a/ni/mal mi/au/le ?\nbon: chat\nfaux: chien | loup\n";
}

TEST(JeuBase, GagnerUneFoisSeptDixiemesPlusTard) {
    Partie p(QUIZ, 0.001);
    p.jeu->gagner();
    p.h.avancer(300);
    p.jeu->gagner();
    EXPECT_TRUE(p.jeu->fini);
    p.h.avancer(399);
    EXPECT_EQ(p.gagne, 0);
    p.h.avancer(1);
    EXPECT_EQ(p.gagne, 1);
    p.h.avancer(200);
    EXPECT_EQ(p.gagne, 1);
}

TEST(JeuBase, ErreursEtRemise) {
    Partie p(QUIZ, 0.001);
    Tuile* t = p.tuile("chien");
    Tuile* u = p.tuile("loup");
    p.jeu->erreur();  // sans tuile : un « rate », rien d'autre
    EXPECT_EQ(p.rate, 1);
    p.jeu->erreur(t);
    EXPECT_EQ(p.rate, 2);
    EXPECT_EQ(t->etat, "faux");
    EXPECT_FALSE(t->cliquable);
    p.jeu->erreur(t);  // déjà fausse : ne compte pas
    EXPECT_EQ(p.rate, 2);
    p.jeu->erreur(u);
    p.h.avancer(300);
    u->set_etat("inactif");  // la victoire l'a rendue inactive entre-temps
    p.h.avancer(299);
    EXPECT_EQ(t->etat, "faux");
    p.h.avancer(1);
    EXPECT_EQ(t->etat, "normal");
    EXPECT_TRUE(t->cliquable);
    EXPECT_EQ(u->etat, "inactif");
    EXPECT_FALSE(u->cliquable);

    // Gagnée, plus rien ne compte.
    p.jeu->gagner();
    p.jeu->erreur(t);
    p.jeu->erreur();
    p.jeu->bonne(t);
    EXPECT_EQ(p.rate, 3);
    EXPECT_EQ(t->etat, "normal");
}

TEST(JeuBase, LesBonnesReponsesMontentLaGamme) {
    Partie p("=== quiz\nfamille: ortho\nbon: a\nfaux: b | c | d | e | f | g | h | i | j\n");
    Mixeur m;
    Son* son = p.h.racine().creer<Son>(m);
    p.h.avancer();
    ASSERT_EQ(Son::courant(), son);
    // La voix qui joue « bonne » depuis le moins longtemps.
    const auto hauteur_bonne = [&] {
        double h = 0;
        long long pos = -1;
        for (int i = 0; i < Son::NB_VOIX; ++i) {
            const Lecteur& l = son->voix(i);
            if (!l.flux() || l.flux()->chemin().find("bonne.ogg") == std::string::npos) continue;
            if (pos < 0 || l.position() <= pos) h = l.vitesse(), pos = l.position();
        }
        return h;
    };
    std::vector<double> hauteurs;
    for (const char* v : {"a", "b", "c", "d", "e", "f", "g", "h", "i"}) {
        p.jeu->bonne(p.tuile(v));
        hauteurs.push_back(hauteur_bonne());
        p.h.avancer(6);  // au-delà de la garde contre les répétitions
    }
    const std::vector<double> attendu = {Son::degre(0), Son::degre(1), Son::degre(2), Son::degre(3), Son::degre(4),
                                         Son::degre(5), Son::degre(6), 2.0, 2.0};
    ASSERT_EQ(hauteurs.size(), attendu.size());
    for (std::size_t i = 0; i < attendu.size(); ++i) EXPECT_NEAR(hauteurs[i], attendu[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(hauteurs[1], 1.125);
    EXPECT_EQ(p.jeu->_bonnes, 9);
    EXPECT_EQ(p.tuile("a")->etat, "ok");
}

TEST(JeuBase, MelangeEtTailleDesTextes) {
    Hasard::graine(3);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(JeuBase::melange({"a", "b"}), (std::vector<std::string>{"b", "a"}));
        EXPECT_EQ(JeuBase::melange({"a", "a"}), (std::vector<std::string>{"a", "a"}));
        EXPECT_NE(JeuBase::melange({"a", "b", "c"}), (std::vector<std::string>{"a", "b", "c"}));
    }
    struct Cas {
        std::vector<std::string> textes;
        int taille;
    };
    const Cas cas[] = {
        {{"chat", "chien"}, 46},
        {{"abcdefghijklm"}, 36},             // 13 caractères
        {{"abcdefghijklmnopqrstuvw"}, 30},   // 23
        {{"(h)i/ver"}, 46},                  // les marques ne comptent pas
        {{"é/lé/phant"}, 46},                // 8 caractères, 10 octets
        {{"éééééééééééé"}, 46},              // 12 caractères, 24 octets
        {{"ééééééééééééé"}, 36},             // 13
        {{}, 46},
    };
    for (const Cas& c : cas) EXPECT_EQ(JeuBase::taille_pour(c.textes), c.taille) << c.textes.size();
}

TEST(JeuBase, LesTuilesApparaissentLUneApresLAutre) {
    std::string bons;
    for (int i = 0; i < 19; ++i) bons += (i ? " | " : "") + std::string(1, static_cast<char>('a' + i));
    Partie p("=== quiz\nfamille: ortho\nbon: z\nfaux: " + bons + "\n", 0.001);
    const auto tuiles = p.tuiles();
    ASSERT_EQ(tuiles.size(), 20u);
    // Entrée à l'écran pendant la première image : la dernière commence à 0,05 + 19 × 0,035 s.
    p.h.avancer(713);
    EXPECT_EQ(tuiles.back()->opacite(), 0);
    EXPECT_GT(tuiles[tuiles.size() - 2]->opacite(), 0);
    p.h.avancer(3);
    EXPECT_GT(tuiles.back()->opacite(), 0);
}

TEST(JeuBase, UneEnigmeLibereeEnPleinDelaiNeFaitPlusRien) {
    Partie p(QUIZ, 0.001);
    Tuile* t = p.tuile("chien");
    p.jeu->erreur(t);
    p.jeu->gagner();
    const PoigneeFaible<Controle> tuile(t);
    p.jeu->liberer();
    p.h.avancer(2000);
    EXPECT_EQ(p.gagne, 0);
    EXPECT_FALSE(tuile);
}

TEST(Quiz, JouerParLesTuiles) {
    Partie p(QUIZ, 0.001);
    ASSERT_NE(p.jeu, nullptr);
    EXPECT_EQ(p.jeu->consigne_defaut(), "Choisis la bonne réponse.");
    p.h.avancer(1000);
    ASSERT_EQ(p.tuiles().size(), 3u);
    EXPECT_TRUE(p.tout_tient());
    EXPECT_TRUE(p.presser(p.tuile("loup")));
    p.h.avancer(400);
    EXPECT_TRUE(p.presser(p.tuile("loup")));  // reste fausse : ne compte qu'une fois
    EXPECT_EQ(p.rate, 1);
    EXPECT_TRUE(p.presser(p.tuile("chat")));
    EXPECT_EQ(p.tuile("chat")->etat, "ok");
    EXPECT_EQ(p.tuile("chien")->etat, "inactif");
    EXPECT_EQ(p.tuile("loup")->etat, "inactif");
    p.h.avancer(700);
    EXPECT_EQ(p.gagne, 1);
    for (Tuile* t : p.tuiles()) EXPECT_FALSE(t->cliquable);

    // Une bonne réponse écrite avec une marque en trop au bord se gagne quand même.
    Partie q("=== quiz\nfamille: ortho\nbon: chat /\nfaux: chien\n");
    q.h.avancer(60);
    q.presser(q.tuile("chat"));
    q.h.avancer(60);
    EXPECT_EQ(q.gagne, 1);
}
