// L'entraînement et la révision : l'alternance des familles, le repli sur toutes quand une famille
// n'a rien à tirer, la fin de la révision au titre.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "aide_dossier.h"
#include "aide_ecrans.h"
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
