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
};

const std::string DEUX_FAMILLES = bloc("quiz", "o1") + bloc("quiz", "o2") + bloc("quiz", "o3") + bloc("suite", "l1") +
                                  bloc("suite", "l2") + bloc("suite", "l3") + bloc("regle", "r1") +
                                  bloc("regle", "r2", "logique");
}  // namespace

TEST(Entrainement, LaFamilleSuitLesReussites) {
    Hasard::graine(3);
    Essai s(DEUX_FAMILLES);
    JeuPrincipal& j = s.jeu();
    j.reussies = 5;
    j._entrainement("");
    EXPECT_EQ(j.mode, "entrainement");
    EXPECT_EQ(j.reussies, 0);
    EXPECT_EQ(s.tiree().famille, "logique");
    // Sans famille : logique après un nombre pair de réussites, ortho après un nombre impair ;
    // une famille choisie ne change jamais. Jamais de fiche de règle.
    for (const std::string famille : {"", "ortho", "logique"}) {
        j._entrainement(famille);
        for (int r = 0; r < 8; ++r) {
            j.reussies = r;
            j._entrainement_suivante();
            const Bloc& b = s.tiree();
            EXPECT_EQ(b.famille, famille.empty() ? (r % 2 ? "ortho" : "logique") : famille) << famille << r;
            EXPECT_NE(b.type, "regle");
            EXPECT_EQ(j.mode, "entrainement");
            EXPECT_EQ(j.famille_entrainement, famille);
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
        j._entrainement("");
        for (int i = 0; i < 4; ++i) {
            j.reussies = c.reussies;
            j._entrainement_suivante();
            EXPECT_EQ(j.mode, "entrainement") << c.attendue;
            EXPECT_EQ(s.tiree().famille, c.attendue);
            EXPECT_NE(s.tiree().type, "regle");
        }
    }
}

TEST(Entrainement, RienATirerRameneAuTitre) {
    Essai s(bloc("quiz", "o1") + bloc("regle", "r", "logique"));
    s.jeu()._entrainement("logique");
    EXPECT_EQ(s.jeu().mode, "titre");
    Essai vide("");
    vide.jeu()._entrainement("");
    EXPECT_EQ(vide.jeu().mode, "titre");
    vide.jeu()._revision();
    EXPECT_EQ(vide.jeu().mode, "titre");
    EXPECT_FALSE(vide.jeu().tirage.filtre_revision);
}

TEST(Revision, SeulementLesEnigmesARevoirPuisLeTitre) {
    for (std::uint64_t graine = 0; graine < 10; ++graine) {
        Hasard::graine(graine);
        Essai s(DEUX_FAMILLES);
        JeuPrincipal& j = s.jeu();
        // o2 doit être réussie deux fois ; les deux énigmes à revoir sont d'une seule famille.
        j.progression.a_revoir = {{"o2", 2}, {"o3", 1}, {"r1", 2}};
        j._revision();
        EXPECT_TRUE(j.tirage.filtre_revision);
        int tirees = 0;
        while (j.mode == "entrainement") {
            ASSERT_LT(tirees, 10);
            const Bloc& b = s.tiree();
            ASSERT_TRUE(j.progression.a_revoir.count(b.id)) << b.id;
            EXPECT_NE(b.id, "r1");
            // Une réussite sans faute baisse le compteur ; à zéro l'énigme quitte la liste.
            if (--j.progression.a_revoir[b.id] == 0) j.progression.a_revoir.erase(b.id);
            ++tirees;
            ++j.reussies;
            j._entrainement_suivante();
        }
        // Le dernier compteur d'énigme effacé (la fiche r1 n'est jamais tirée), le titre.
        EXPECT_EQ(tirees, 3);
        EXPECT_EQ(j.mode, "titre");
        EXPECT_FALSE(j.tirage.filtre_revision);
        // Passé le titre, l'entraînement tire de nouveau parmi tout.
        j._entrainement("ortho");
        EXPECT_EQ(j.mode, "entrainement");
    }
}

TEST(Revision, LaSeanceEffaceLeFiltre) {
    Hasard::graine(5);
    Essai s(DEUX_FAMILLES);
    JeuPrincipal& j = s.jeu();
    j.progression.a_revoir = {{"o2", 2}};
    j._revision();
    EXPECT_EQ(s.tiree().id, "o2");
    j._seance();
    EXPECT_FALSE(j.tirage.filtre_revision);
    // La séance : o2 d'abord, puis des énigmes qui ne sont pas à revoir.
    EXPECT_EQ(j.sequence.seq.size(), 7u);
    EXPECT_EQ(j.sequence.seq[0].enigme->id, "o2");
}
