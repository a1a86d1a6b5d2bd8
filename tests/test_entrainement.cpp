// L'entraînement et la révision : l'alternance des familles, le repli sur toutes quand une famille
// n'a rien à tirer, la fin de la révision au titre.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "aide_dossier.h"
#include "aide_ecrans.h"
#include "jeux/jeu_base.h"
#include "jeux/tuile.h"
#include "moteur/arbre/recherche.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/hasard.h"

namespace {
// Une énigme saine : un quiz (ortho sauf famille donnée), une suite (logique), une fiche de règle.
std::string bloc(const std::string& type, const std::string& id, const std::string& famille = "") {
    std::string b = "=== " + type + "\nid: " + id + "\n" + (famille.empty() ? "" : "famille: " + famille + "\n");
    if (type == "quiz") return b + "bon: chat/\nfaux: chien/\n";
    if (type == "suite") return b + "suite: 1 | 2 | ?\nbon: 3\nfaux: 4 | 5\n";
    return b + "titre: La/ rè/gle\n";
}

// Le jeu sur un contenu d'essai : enigmes/a.txt seulement, aucun monde.
struct Essai {
    DossierTemp d;
    std::unique_ptr<JeuEssai> e;
    explicit Essai(const std::string& enigmes, std::vector<std::string> arguments = {}) {
        d.ecrire("enigmes/a.txt", enigmes);
        d.ecrire("mondes/vide.txt", "");
        e = std::make_unique<JeuEssai>(JeuEssai::Options{.arguments = std::move(arguments), .ressources = d.chemin()});
    }
    JeuPrincipal& jeu() { return *e->jeu; }
    // Le titre de l'en-tête de l'écran.
    std::string en_tete() {
        const Etiquette* t = e->h.trouver<Etiquette>("titre");
        return t ? t->texte_brut() : "";
    }
    // Un appui sur une tuile de l'énigme à l'écran, la bonne (« chat ») ou une autre, puis un temps.
    bool presser(bool juste, double secondes) {
        JeuBase* jeu = e->jeu->courant.jeu.get();
        if (!jeu) return false;
        for (Tuile* t : tous_dans<Tuile>(*jeu))
            if (t->cliquable && (t->valeur == "chat") == juste) {
                const bool ok = e->cliquer(t);
                e->attendre(secondes);
                return ok;
            }
        return false;
    }
    // L'énigme de l'unique étape de la séquence d'entraînement.
    const Bloc& tiree() {
        EXPECT_EQ(jeu().sequence.seq.size(), 1u);
        EXPECT_EQ(jeu().sequence.seq_i, 0);
        return *jeu().sequence.seq.at(0).enigme;
    }
    // Ce qui suit une victoire d'entraînement : l'énigme suivante (une avancée par image).
    void suivante() {
        e->h.avancer();
        jeu().apres_enigme();
    }
};

const std::string DEUX_FAMILLES = bloc("quiz", "o1") + bloc("quiz", "o2") + bloc("quiz", "o3") + bloc("suite", "l1") +
                                  bloc("suite", "l2") + bloc("suite", "l3") + bloc("regle", "r1") +
                                  bloc("regle", "r2", "logique");
}  // namespace

TEST(Entrainement, LaFamilleSuitLesReussites) {
    Hasard::graine(3);
    Essai s(DEUX_FAMILLES);
    JeuPrincipal& j = s.jeu();
    j.partie.reussies = 5;
    j.entrainement("");
    EXPECT_EQ(j.partie.mode, Mode::Entrainement);
    EXPECT_EQ(j.partie.reussies, 0);
    EXPECT_EQ(s.tiree().famille, "logique");
    // Sans famille : logique après un nombre pair de réussites, ortho après un nombre impair ;
    // une famille choisie ne change jamais. Jamais de fiche de règle.
    for (const std::string famille : {"", "ortho", "logique"}) {
        j.entrainement(famille);
        for (int r = 0; r < 8; ++r) {
            j.partie.reussies = r;
            s.suivante();
            const Bloc& b = s.tiree();
            EXPECT_EQ(b.famille, famille.empty() ? (r % 2 ? "ortho" : "logique") : famille) << famille << r;
            EXPECT_NE(b.type, "regle");
            EXPECT_EQ(j.partie.mode, Mode::Entrainement);
            EXPECT_EQ(j.partie.famille_entrainement, famille);
        }
    }
}

TEST(Entrainement, UneFamilleSansRienATirerLaisseLaPlaceAToutes) {
    // Une fiche de règle n'est jamais tirée : elle ne rend pas sa famille jouable. Un filtre de la
    // ligne de commande peut aussi vider une famille.
    struct Cas {
        std::string enigmes;
        std::vector<std::string> arguments;
        int reussies;
        std::string attendue;
    };
    const Cas cas[] = {
        {bloc("quiz", "o1") + bloc("quiz", "o2") + bloc("regle", "r", "logique"), {}, 0, "ortho"},
        {bloc("suite", "l1") + bloc("suite", "l2") + bloc("regle", "r"), {}, 1, "logique"},
        {DEUX_FAMILLES, {"--type=suite"}, 1, "logique"},
        {DEUX_FAMILLES, {"--type=quiz"}, 0, "ortho"},
    };
    for (const Cas& c : cas) {
        Hasard::graine(4);
        Essai s(c.enigmes, c.arguments);
        JeuPrincipal& j = s.jeu();
        j.entrainement("");
        for (int i = 0; i < 4; ++i) {
            j.partie.reussies = c.reussies;
            s.suivante();
            EXPECT_EQ(j.partie.mode, Mode::Entrainement) << c.attendue;
            EXPECT_EQ(s.tiree().famille, c.attendue);
            EXPECT_NE(s.tiree().type, "regle");
        }
    }
}

TEST(Entrainement, RienATirerRameneAuTitre) {
    Essai s(bloc("quiz", "o1") + bloc("regle", "r", "logique"));
    s.jeu().entrainement("logique");
    EXPECT_EQ(s.jeu().partie.mode, Mode::Titre);
    Essai vide("");
    vide.jeu().entrainement("");
    EXPECT_EQ(vide.jeu().partie.mode, Mode::Titre);
    vide.jeu().revision();
    EXPECT_EQ(vide.jeu().partie.mode, Mode::Titre);
    EXPECT_FALSE(vide.jeu().tirage.filtre_revision);
}

TEST(Revision, SeulementLesEnigmesARevoirPuisLeTitre) {
    for (std::uint64_t graine = 0; graine < 10; ++graine) {
        Hasard::graine(graine);
        Essai s(DEUX_FAMILLES);
        JeuPrincipal& j = s.jeu();
        // o2 doit être réussie deux fois ; les deux énigmes à revoir sont d'une seule famille.
        j.progression.a_revoir = {{"o2", 2}, {"o3", 1}, {"r1", 2}};
        j.revision();
        EXPECT_TRUE(j.tirage.filtre_revision);
        int tirees = 0;
        while (j.partie.mode == Mode::Entrainement) {
            ASSERT_LT(tirees, 10);
            const Bloc& b = s.tiree();
            ASSERT_TRUE(j.progression.a_revoir.count(b.id)) << b.id;
            EXPECT_NE(b.id, "r1");
            // Une réussite sans faute baisse le compteur ; à zéro l'énigme quitte la liste.
            if (--j.progression.a_revoir[b.id] == 0) j.progression.a_revoir.erase(b.id);
            ++tirees;
            ++j.partie.reussies;
            s.suivante();
        }
        // Le dernier compteur d'énigme effacé (la fiche r1 n'est jamais tirée), le titre.
        EXPECT_EQ(tirees, 3);
        EXPECT_EQ(j.partie.mode, Mode::Titre);
        EXPECT_FALSE(j.tirage.filtre_revision);
        // Passé le titre, l'entraînement tire de nouveau parmi tout.
        j.entrainement("ortho");
        EXPECT_EQ(j.partie.mode, Mode::Entrainement);
    }
}

TEST(Revision, LaSeanceEffaceLeFiltre) {
    Hasard::graine(5);
    Essai s(DEUX_FAMILLES);
    JeuPrincipal& j = s.jeu();
    j.progression.a_revoir = {{"o2", 2}};
    j.revision();
    EXPECT_EQ(s.tiree().id, "o2");
    j.seance();
    EXPECT_FALSE(j.tirage.filtre_revision);
    // La séance : o2 d'abord, puis des énigmes qui ne sont pas à revoir.
    EXPECT_EQ(j.sequence.seq.size(), 7u);
    EXPECT_EQ(j.sequence.seq[0].enigme->id, "o2");
}

// Un parent doit voir qu'on révise : l'en-tête dit combien d'énigmes restent à revoir, recompté à
// chaque énigme ; l'entraînement garde le sien.
TEST(Revision, LEnTeteDitCombienRestentARevoir) {
    Hasard::graine(6);
    Essai s(bloc("quiz", "o1") + bloc("quiz", "o2") + bloc("quiz", "o3"));
    JeuPrincipal& j = s.jeu();
    j.progression.a_revoir = {{"o1", 1}, {"o2", 1}, {"o3", 2}};
    j.revision();
    s.e->attendre(0.5);
    EXPECT_EQ(s.en_tete(), "Révision — 3 à revoir");
    // Une faute : l'énigme reste à revoir (compteur à 2), le compte aussi.
    const std::string premiere = s.tiree().id;
    ASSERT_TRUE(s.presser(false, 0.7));
    ASSERT_TRUE(s.presser(true, 2.5));
    EXPECT_EQ(j.progression.a_revoir.size(), 3u);
    EXPECT_EQ(j.progression.a_revoir.at(premiere), 2);
    EXPECT_EQ(s.en_tete(), "Révision — 3 à revoir");
    // Les victoires sans faute les retiennent une à une ; la dernière ramène au titre.
    for (int n = 0; j.partie.mode == Mode::Entrainement; ++n) {
        ASSERT_LT(n, 10);
        ASSERT_FALSE(j.progression.a_revoir.empty());
        EXPECT_EQ(s.en_tete(), "Révision — " + std::to_string(j.progression.a_revoir.size()) + " à revoir");
        ASSERT_TRUE(s.presser(true, 2.5));
    }
    EXPECT_TRUE(j.progression.a_revoir.empty());
    // L'entraînement, lui, compte ses réussites.
    j.entrainement("");
    s.e->attendre(0.5);
    EXPECT_EQ(s.en_tete(), "Entraînement — 0 réussies");
}
