// Les énigmes à remettre dans l'ordre (ordre, lettres), jouées par leurs tuiles : lignes de réponse,
// fautes et remises, victoire, éléments égaux, casse et accents, blancs du mot, tailles et conteneurs.
#include <gtest/gtest.h>

#include "aide_jeux.h"
#include "jeux/jeux.h"
#include "jeux/lettres.h"
#include "jeux/ordre.h"
#include "lecture/syllabes.h"
#include "moteur/arbre/grille.h"
#include "moteur/arbre/rangee_flux.h"
#include "moteur/controles/etiquette.h"

namespace {
constexpr Couleur ENCRE = Couleur::rgb(0x2b2a33);
constexpr Couleur TROU = Couleur::rgb(0xe09a00);
constexpr Couleur MUET = Couleur::rgb(0xa8a294);

// Un texte stylé lisible dans les messages : « texte#couleur » par segment.
std::string montrer(const TexteStyle& t) {
    std::string s;
    for (const Segment& g : t) s += "[" + g.texte + "#" + g.couleur.en_hex() + (g.souligne ? "_" : "") + "]";
    return s;
}

Etiquette* reponse(const Partie& p) { return dynamic_cast<Etiquette*>(p.jeu->trouver("reponse")); }

// La ligne de réponse montre exactement ce texte balisé.
std::string ligne(const Partie& p) { return reponse(p) ? montrer(reponse(p)->texte()) : "(aucune ligne)"; }
std::string balise(const std::string& t) { return montrer(Syl::bb(t)); }

// Une tuile encore à prendre de cette valeur.
Tuile* libre(const Partie& p, const std::string& v) {
    for (Tuile* t : p.tuiles())
        if (t->cliquable && t->valeur == v) return t;
    return nullptr;
}

std::vector<Tuile*> de_valeur(const Partie& p, const std::string& v) {
    std::vector<Tuile*> out;
    for (Tuile* t : p.tuiles())
        if (t->valeur == v) out.push_back(t);
    return out;
}

// Une faute compte, la tuile reste muette pendant 0,6 s, puis revient et compte de nouveau.
void faute_puis_remise(Partie& p, Tuile* t, int rate_avant) {
    ASSERT_TRUE(p.presser(t));
    EXPECT_EQ(p.rate, rate_avant + 1);
    EXPECT_EQ(t->etat, "faux");
    EXPECT_FALSE(t->cliquable);
    p.h.avancer(300);
    p.presser(t);  // muette : ne compte pas
    EXPECT_EQ(p.rate, rate_avant + 1);
    p.h.avancer(299);
    EXPECT_EQ(t->etat, "faux");
    p.h.avancer(1);
    EXPECT_EQ(t->etat, "normal");
    EXPECT_TRUE(t->cliquable);
    ASSERT_TRUE(p.presser(t));
    EXPECT_EQ(p.rate, rate_avant + 2);
    p.h.avancer(600);
}

// Gagnée : `gagne` 0,7 s après le dernier bon appui, une fois ; puis plus aucune tuile ne compte.
void victoire_puis_plus_rien(Partie& p) {
    EXPECT_TRUE(p.jeu->fini);
    p.h.avancer(699);
    EXPECT_EQ(p.gagne, 0);
    p.h.avancer(1);
    EXPECT_EQ(p.gagne, 1);
    const int rate = p.rate;
    std::vector<std::string> etats;
    for (Tuile* t : p.tuiles()) etats.push_back(t->etat);
    for (Tuile* t : p.tuiles()) {
        EXPECT_FALSE(t->cliquable) << t->valeur;
        p.presser(t);
    }
    p.h.avancer(800);
    EXPECT_EQ(p.rate, rate);
    EXPECT_EQ(p.gagne, 1);
    std::vector<std::string> apres;
    for (Tuile* t : p.tuiles()) apres.push_back(t->etat);
    EXPECT_EQ(apres, etats);
}
}  // namespace

TEST(Ordre, LaLigneDeReponseAChaqueEtape) {
    struct Cas {
        const char* nom;
        std::string bloc;
        std::string consigne;
        std::vector<std::string> valeurs;  // les tuiles dans le bon ordre
        std::vector<std::string> lignes;   // la ligne au départ, puis après chaque bon appui
    };
    const std::string pa = "elements: pa | pi | llon\n";
    const Cas cas[] = {
        {"joindre", "=== ordre\njoindre: oui\n" + pa, "Remets les syllabes dans l'ordre.", {"pa", "pi", "llon"},
         {" _", "pa/_", "pa/pi_", "pa/pi/llon"}},
        {"sans joindre", "=== ordre\nelements: un | deux | trois\n", "Clique dans le bon ordre.", {"un", "deux", "trois"},
         {" _", "un _", "un  deux _", "un  deux  trois"}},
        // Les éléments placés se montrent tels qu'écrits, avec leurs syllabes.
        {"balisés", "=== ordre\nelements: Un/ | pe/tit/ | chat/\n", "Clique dans le bon ordre.", {"Un", "petit", "chat"},
         {" _", "Un/ _", "Un/  pe/tit/ _", "Un/  pe/tit/  chat/"}},
        // Seul « oui » tout court joint les syllabes.
        {"Oui", "=== ordre\njoindre: Oui\n" + pa, "Clique dans le bon ordre.", {"pa", "pi", "llon"},
         {" _", "pa _", "pa  pi _", "pa  pi  llon"}},
        {"yes", "=== ordre\njoindre: yes\n" + pa, "Clique dans le bon ordre.", {"pa", "pi", "llon"},
         {" _", "pa _", "pa  pi _", "pa  pi  llon"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Partie p(c.bloc);
        ASSERT_NE(p.jeu, nullptr);
        EXPECT_EQ(p.jeu->consigne_defaut(), c.consigne);
        p.attendre(1.0);
        EXPECT_EQ(ligne(p), balise(c.lignes[0]));
        for (std::size_t i = 0; i < c.valeurs.size(); ++i) {
            ASSERT_TRUE(p.presser(p.tuile(c.valeurs[i]))) << c.valeurs[i];
            EXPECT_EQ(p.tuile(c.valeurs[i])->etat, "ok");
            EXPECT_EQ(ligne(p), balise(c.lignes[i + 1])) << i;
        }
        EXPECT_EQ(p.rate, 0);
        p.attendre(0.8);
        EXPECT_EQ(p.gagne, 1);
    }
}

TEST(Ordre, CeQueMontrentLesTuiles) {
    struct Cas {
        const char* nom;
        std::string bloc;
        std::string valeur, texte;  // une tuile, et le texte qu'elle montre
        bool ligne;
    };
    const Cas cas[] = {
        // Les syllabes à joindre sont à l'encre : c'est le mot assemblé qui prend les couleurs.
        {"joindre", "=== ordre\njoindre: oui\nelements: ba/ | na | ne\n", "ba", "ba", true},
        {"sans joindre", "=== ordre\nelements: ba/ | na | ne\n", "ba", "ba/", true},
        // Une forme parmi les éléments : pas de ligne, et les textes restent balisés.
        {"forme", "=== ordre\njoindre: oui\nelements: rond-rouge | la/ | lune\n", "la", "la/", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Partie p(c.bloc);
        ASSERT_NE(p.jeu, nullptr);
        Tuile* t = p.tuile(c.valeur);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->texte, c.texte);
        ASSERT_NE(t->label, nullptr);
        EXPECT_EQ(montrer(t->label->texte()), balise(c.texte));
        EXPECT_EQ(reponse(p) != nullptr, c.ligne);
        EXPECT_EQ(static_cast<Ordre*>(p.jeu)->reponse != nullptr, c.ligne);
    }
}

TEST(Ordre, AvecUneFormeSansLigneSeGagne) {
    Partie p("=== ordre\nelements: rond-rouge | la/ | lune\n");
    EXPECT_EQ(p.jeu->nb_enfants(), 1u);  // les tuiles seules, sans ligne au-dessus
    p.attendre(1.0);
    Tuile* rond = p.tuile("rond-rouge");
    ASSERT_NE(rond, nullptr);
    EXPECT_NE(rond->forme, nullptr);
    EXPECT_TRUE(p.presser(p.tuile("la")));
    EXPECT_EQ(p.rate, 1);
    for (const char* v : {"rond-rouge", "la", "lune"}) {
        p.attendre(0.7);
        EXPECT_TRUE(p.presser(p.tuile(v))) << v;
    }
    EXPECT_EQ(p.rate, 1);
    p.attendre(0.8);
    EXPECT_EQ(p.gagne, 1);
}

TEST(Ordre, ChaqueMauvaisAppuiCompteEtLaVictoireArrete) {
    Partie p("=== ordre\nelements: un | deux | trois\n", 0.001);
    p.h.avancer(400);  // les trois tuiles apparues
    Tuile* un = p.tuile("un");
    Tuile* trois = p.tuile("trois");
    faute_puis_remise(p, trois, 0);
    ASSERT_TRUE(p.presser(un));
    EXPECT_EQ(un->etat, "ok");
    p.presser(un);  // déjà placée : muette
    EXPECT_TRUE(p.presser(trois));
    EXPECT_EQ(p.rate, 3);
    p.h.avancer(600);
    EXPECT_TRUE(p.presser(p.tuile("deux")));
    EXPECT_TRUE(p.presser(trois));
    EXPECT_EQ(p.rate, 3);
    for (Tuile* t : p.tuiles()) EXPECT_EQ(t->etat, "ok");
    victoire_puis_plus_rien(p);
}

TEST(Ordre, DesElementsEgauxSePlacentParLUneOuLAutreTuile) {
    for (int premiere : {0, 1}) {
        SCOPED_TRACE(premiere);
        Partie p("=== ordre\nelements: la | la | lune\n");
        p.attendre(1.0);
        const auto la = de_valeur(p, "la");
        ASSERT_EQ(la.size(), 2u);
        EXPECT_TRUE(p.presser(la[premiere]));
        EXPECT_TRUE(p.presser(la[1 - premiere]));
        EXPECT_TRUE(p.presser(p.tuile("lune")));
        EXPECT_EQ(p.rate, 0);
        EXPECT_EQ(ligne(p), balise("la  la  lune"));
        p.attendre(0.8);
        EXPECT_EQ(p.gagne, 1);
    }
}

TEST(Ordre, TaillesEtConteneurs) {
    {
        Partie p("=== ordre\nelements: un | deux | trois\n");
        EXPECT_EQ(reponse(p)->taille_police(), 60);
        EXPECT_GE(reponse(p)->taille().y, 80);
        auto* rangee = dynamic_cast<RangeeFlux*>(p.tuile("un")->parent());
        ASSERT_NE(rangee, nullptr);
        const auto tuiles = p.tuiles();
        for (Tuile* t : tuiles) {
            EXPECT_EQ(t->taille_min(), Vec2(120, 100));
            EXPECT_EQ(t->taille_police(), 46);
        }
        for (std::size_t i = 1; i < tuiles.size(); ++i)
            EXPECT_FLOAT_EQ(tuiles[i]->position().x - (tuiles[i - 1]->position().x + tuiles[i - 1]->taille().x), 22);
    }
    {
        // Deux colonnes : une grille à sa largeur, centrée, écarts de 18 ; des éléments longs en 36.
        Partie p("=== ordre\ncolonnes: 2\nelements: a | b | c | abcdefghijklm\n");
        auto* grille = dynamic_cast<Grille*>(p.tuile("a")->parent());
        ASSERT_NE(grille, nullptr);
        EXPECT_EQ(grille->colonnes(), 2);
        EXPECT_NEAR(grille->position().x + grille->taille().x / 2, p.jeu->taille().x / 2, 0.5);
        EXPECT_LT(grille->taille().x, p.jeu->taille().x);
        const auto t = p.tuiles();
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(t[0]->taille_police(), 36);
        EXPECT_FLOAT_EQ(t[1]->position().y, t[0]->position().y);
        EXPECT_FLOAT_EQ(t[2]->position().x, t[0]->position().x);
        EXPECT_GE(t[1]->position().x - (t[0]->position().x + t[0]->taille().x), 18 - 0.01f);
        EXPECT_FLOAT_EQ(t[2]->position().y - (t[0]->position().y + std::max(t[0]->taille().y, t[1]->taille().y)), 18);
    }
    {
        // Une valeur de colonnes qui n'est pas un entier positif garde la rangée.
        Partie p("=== ordre\ncolonnes: 0\nelements: a | b\n");
        EXPECT_NE(dynamic_cast<RangeeFlux*>(p.tuile("a")->parent()), nullptr);
    }
}

TEST(Lettres, LaLigneSeRemplitPuisMontreLeMot) {
    struct Cas {
        const char* nom;
        std::string bloc;
        std::vector<std::string> lettres;
        std::string mot;  // le mot tel qu'écrit, montré à la fin
    };
    const Cas cas[] = {
        {"chat", "=== lettres\nmot: chat/\n", {"c", "h", "a", "t"}, "chat/"},
        {"le chat", "=== lettres\nmot: le chat\n", {"l", "e", "c", "h", "a", "t"}, "le chat"},
        {"pom/m(e)", "=== lettres\nmot: pom/m(e)\n", {"p", "o", "m", "m", "e"}, "pom/m(e)"},
        {"éléphant", "=== lettres\nmot: é/lé/phant\n", {"é", "l", "é", "p", "h", "a", "n", "t"}, "é/lé/phant"},
        // Un mot continué sur une seconde ligne, une tabulation : les blancs ne se placent pas.
        {"deux lignes", "=== lettres\nmot: le\nchat\n", {"l", "e", "c", "h", "a", "t"}, "le\nchat"},
        {"tabulation", "=== lettres\nmot: ab\tcd\n", {"a", "b", "c", "d"}, "ab\tcd"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Bloc b = bloc_de(c.bloc);
        ASSERT_EQ(Jeux::verifier(b), "");
        Partie p(b);
        ASSERT_NE(p.jeu, nullptr);
        EXPECT_EQ(static_cast<Lettres*>(p.jeu)->lettres_mot, c.lettres);
        ASSERT_EQ(p.tuiles().size(), c.lettres.size());
        p.attendre(1.0);
        for (std::size_t pos = 0; pos <= c.lettres.size(); ++pos) {
            if (pos > 0) {
                ASSERT_TRUE(p.presser(libre(p, c.lettres[pos - 1]))) << pos;
            }
            if (pos == c.lettres.size()) break;
            // Les lettres posées à l'encre, puis « _ » par lettre qui manque.
            TexteStyle attendu;
            std::string poses, cases;
            for (std::size_t i = 0; i < pos; ++i) poses += c.lettres[i];
            for (std::size_t i = pos; i < c.lettres.size(); ++i) cases += " _";
            if (pos > 0) attendu.push_back({poses, ENCRE});
            attendu.push_back({cases, TROU});
            EXPECT_EQ(ligne(p), montrer(attendu)) << pos;
        }
        EXPECT_EQ(ligne(p), balise(c.mot));
        EXPECT_EQ(p.rate, 0);
        p.attendre(0.8);
        EXPECT_EQ(p.gagne, 1);
    }
    // Le mot fini garde son « e » muet grisé.
    Partie p("=== lettres\nmot: pom/m(e)\n");
    p.attendre(1.0);
    for (const char* l : {"p", "o", "m", "m", "e"}) p.presser(libre(p, l));
    ASSERT_FALSE(reponse(p)->texte().empty());
    EXPECT_EQ(reponse(p)->texte().back().texte, "e");
    EXPECT_EQ(reponse(p)->texte().back().couleur, MUET);
}

// Le mot fini montre sa tabulation comme une espace, pas comme la boîte d'un glyphe absent : sur la
// ligne de réponse, autant d'encre que pour le même mot écrit avec une espace (à l'arrondi près des
// positions, une espace séparant deux mots quand la tabulation reste dans le sien).
TEST(Lettres, UneTabulationDuMotSeDessineCommeUneEspace) {
    const auto encre_gagnee = [](const std::string& mot) {
        Partie p("=== lettres\nmot: " + mot + "\n");
        p.h.definir_dessin(true);
        p.attendre(1.0);
        for (const char* l : {"a", "b", "c", "d"}) EXPECT_TRUE(p.presser(libre(p, l))) << l;
        p.attendre(2.5);  // les étincelles sont retombées
        EXPECT_EQ(p.gagne, 1);
        const Rect r = reponse(p)->rect_global();
        const ImageRGBA image = p.h.capture();
        const std::uint32_t fond = image.pixel_rgba(static_cast<int>(r.x), static_cast<int>(r.y));
        int encre = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.l); ++x) encre += image.pixel_rgba(x, y) != fond;
        return encre;
    };
    const int espace = encre_gagnee("ab cd");
    ASSERT_GT(espace, 500);
    for (const char* blanc : {"\t", "\v", "\f"}) {
        const int autre = encre_gagnee(std::string("ab") + blanc + "cd");
        EXPECT_NEAR(autre, espace, espace / 50) << static_cast<int>(blanc[0]);
    }
}

TEST(Lettres, LaCasseEtLesAccentsComptent) {
    struct Cas {
        std::string mot, en_plus;
        std::vector<std::string> lettres;
        std::size_t a;     // la place où se glisse…
        std::string faux;  // …la lettre presque juste
    };
    const Cas cas[] = {
        {"é/té", "É", {"é", "t", "é"}, 0, "É"},
        {"É/lo/di(e)", "é", {"É", "l", "o", "d", "i", "e"}, 0, "é"},
        {"A/na", "a", {"A", "n", "a"}, 0, "a"},
        {"fê/te", "e", {"f", "ê", "t", "e"}, 1, "e"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mot);
        Partie p("=== lettres\nmot: " + c.mot + "\nen_plus: " + c.en_plus + "\n");
        p.attendre(1.0);
        for (std::size_t i = 0; i < c.lettres.size(); ++i) {
            if (i == c.a) {
                ASSERT_TRUE(p.presser(libre(p, c.faux)));
                EXPECT_EQ(p.rate, 1);
                p.attendre(0.7);
            }
            ASSERT_TRUE(p.presser(libre(p, c.lettres[i]))) << i;
        }
        EXPECT_EQ(p.rate, 1);
        p.attendre(0.8);
        EXPECT_EQ(p.gagne, 1);
    }
}

TEST(Lettres, FautesRemisesLettresEnPlusEtVictoire) {
    Partie p("=== lettres\nmot: chat/\nen_plus: s | x\n", 0.001);
    ASSERT_EQ(p.tuiles().size(), 6u);
    p.h.avancer(500);  // les six tuiles apparues
    Tuile* s = p.tuile("s");
    Tuile* x = p.tuile("x");
    faute_puis_remise(p, s, 0);
    for (const char* l : {"c", "h", "a"}) ASSERT_TRUE(p.presser(p.tuile(l)));
    EXPECT_EQ(p.rate, 2);
    // Une lettre en plus pressée juste avant la dernière : la victoire la rend inactive pour de bon.
    ASSERT_TRUE(p.presser(x));
    EXPECT_EQ(p.rate, 3);
    ASSERT_TRUE(p.presser(p.tuile("t")));
    EXPECT_EQ(s->etat, "inactif");
    EXPECT_EQ(x->etat, "inactif");
    for (const char* l : {"c", "h", "a", "t"}) EXPECT_EQ(p.tuile(l)->etat, "ok");
    victoire_puis_plus_rien(p);
    EXPECT_EQ(x->etat, "inactif");
    EXPECT_EQ(x->opacite(), 0.55f);
}

TEST(Lettres, ConsignesQuestionEtTailles) {
    Partie sans("=== lettres\nmot: chat/\n");
    EXPECT_EQ(sans.jeu->consigne_defaut(), "Re/mets les let/tres dans l'or/dre.");
    EXPECT_EQ(sans.jeu->enfant(0), reponse(sans));  // pas de question au-dessus

    Partie avec("=== lettres\nquestion: Il/ fait/ « miaou/ ».\nmot: chat/\nen_plus: s\n");
    EXPECT_EQ(avec.jeu->consigne_defaut(), "É/cris le mot a/vec les let/tres.");
    auto* question = dynamic_cast<Etiquette*>(avec.jeu->enfant(0));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(montrer(question->texte()), balise("Il/ fait/ « miaou/ »."));
    EXPECT_EQ(question->taille_police(), 40);
    EXPECT_EQ(avec.jeu->enfant(1), reponse(avec));
    EXPECT_EQ(reponse(avec)->taille_police(), 70);
    auto* rangee = dynamic_cast<RangeeFlux*>(avec.tuile("s")->parent());
    ASSERT_NE(rangee, nullptr);
    EXPECT_EQ(avec.jeu->enfant(2), rangee);
    const auto tuiles = avec.tuiles();
    ASSERT_EQ(tuiles.size(), 5u);
    for (Tuile* t : tuiles) {
        EXPECT_EQ(t->taille_min(), Vec2(100, 108));
        EXPECT_EQ(t->taille_police(), 50);
    }
    for (std::size_t i = 1; i < tuiles.size(); ++i)
        EXPECT_FLOAT_EQ(tuiles[i]->position().x - (tuiles[i - 1]->position().x + tuiles[i - 1]->taille().x), 14);
}

TEST(Lettres, LesBlancsDuMotNeComptentPasALaVerification) {
    struct Cas {
        std::string mot;  // tel qu'écrit dans le fichier
        std::string message;
    };
    const Cas cas[] = {
        {"abcdef\tghijkl", ""},  // 12 lettres et une tabulation
        {"abcdef\nghijkl", ""},  // continué sur une seconde ligne
        {"pom/me de\nter/re", ""},
        {"abcdefg\nghijkl", "« mot: » trop long (12 lettres maximum)"},
        {"a\u00a0", "il manque « mot: » (au moins 2 lettres)"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Jeux::verifier(bloc_de("=== lettres\nmot: " + c.mot + "\n")), c.message) << c.mot;
}

TEST(OrdreEtLettres, GagneesParLeRaccourciLesTuilesNeComptentPlus) {
    for (const char* bloc : {"=== ordre\nelements: un | deux\n", "=== lettres\nmot: un\nen_plus: x\n"}) {
        SCOPED_TRACE(bloc);
        Partie p(bloc);
        p.attendre(1.0);
        const std::string avant = ligne(p);
        p.jeu->gagner();
        for (int fois = 0; fois < 3; ++fois)
            for (Tuile* t : p.tuiles()) EXPECT_TRUE(p.presser(t));
        EXPECT_EQ(p.rate, 0);
        EXPECT_EQ(ligne(p), avant);
        for (Tuile* t : p.tuiles()) EXPECT_EQ(t->etat, "normal");
        p.attendre(0.8);
        EXPECT_EQ(p.gagne, 1);
    }
}
