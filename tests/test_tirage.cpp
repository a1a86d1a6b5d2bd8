// Le tirage des énigmes : réserves, repli sans tags, pas deux fois le même type, révision, filtres ;
// et les comptes d'une séquence.
#include <gtest/gtest.h>

#include <deque>

#include "moteur/systeme/hasard.h"
#include "principal/sequence.h"
#include "principal/tirage.h"

namespace {
// Un petit catalogue fait à la main : id, type, famille, tags, fichier.
struct Catalogue {
    std::deque<Bloc> blocs;
    std::vector<const Bloc*> valides;
    std::map<std::string, int> a_revoir;
    Mode mode = Mode::Entrainement;
    Tirage t;

    const Bloc& ajouter(std::string id, std::string type, std::string famille, std::vector<std::string> tags = {},
                        std::string fichier = "a.txt") {
        Bloc& b = blocs.emplace_back();
        b.id = std::move(id);
        b.type = std::move(type);
        b.famille = std::move(famille);
        b.tags = std::move(tags);
        b.fichier = std::move(fichier);
        valides.push_back(&b);
        return b;
    }
    Tirage::Contexte contexte() const { return {valides, a_revoir, mode}; }
    std::string tirer(const std::string& fam, const std::vector<std::string>& tags = {},
                      const std::vector<std::string>& types = {}, const std::set<std::string>& exclure = {}) {
        const Bloc* b = t.tirer(contexte(), fam, tags, types, exclure);
        return b ? b->id : "";
    }
};
}  // namespace

TEST(Tirage, ReplisSansTagsEtRienQuandToutEstExclu) {
    Hasard::graine(1);
    Catalogue c;
    c.ajouter("q1", "quiz", "ortho", {"sons"});
    c.ajouter("q2", "trou", "ortho");
    c.ajouter("l1", "suite", "logique");
    c.ajouter("r1", "regle", "ortho", {"sons"});  // jamais tirée
    // Aucune libre n'a le tag : toute la famille, mêmes exclusions.
    EXPECT_EQ(c.tirer("ortho", {"inconnu"}, {}, {"q1"}), "q2");
    EXPECT_EQ(c.tirer("ortho", {}, {"ordre"}, {"q2"}), "q1");
    EXPECT_EQ(c.tirer("ortho", {"sons"}, {}, {"q1", "q2"}), "");
    EXPECT_EQ(c.tirer("inconnue"), "");
    for (int i = 0; i < 20; ++i) EXPECT_NE(c.tirer(""), "r1");
}

TEST(Tirage, UneReserveEpuiseeRepartSansToucherAuxAutres) {
    Hasard::graine(2);
    Catalogue c;
    c.ajouter("o1", "quiz", "ortho");
    c.ajouter("o2", "trou", "ortho");
    c.ajouter("l1", "suite", "logique");
    EXPECT_EQ(c.tirer("logique"), "l1");
    std::set<std::string> vus{c.tirer("ortho"), c.tirer("ortho")};
    EXPECT_EQ(vus, (std::set<std::string>{"o1", "o2"}));
    // La réserve ortho est épuisée : elle repart, l1 reste dans deja.
    EXPECT_NE(c.tirer("ortho"), "");
    EXPECT_TRUE(c.t.deja.count("l1"));
    EXPECT_EQ(c.t.deja.size(), 2u);
}

TEST(Tirage, VarieteDesTypes) {
    Catalogue c;
    for (int i = 0; i < 6; ++i) c.ajouter("q" + std::to_string(i), "quiz", "ortho");
    c.ajouter("t1", "trou", "ortho");
    c.ajouter("o1", "ordre", "ortho");
    c.ajouter("c1", "cocher", "ortho");
    for (std::uint64_t graine = 0; graine < 40; ++graine) {
        Hasard::graine(graine);
        c.t = Tirage{};
        // Jamais deux fois de suite le même type tant qu'un autre type est parmi les nouvelles.
        std::string avant;
        for (int i = 0; i < 4; ++i) {
            const std::string id = c.tirer("ortho");
            const std::string type = id.substr(0, 1);  // q, t, o, c : un type par initiale
            EXPECT_NE(type, avant) << graine << " " << i;
            avant = type;
        }
        // Un niveau qui a déjà un quiz et un ordre : un troisième type, autre que le dernier tiré.
        c.t = Tirage{};
        c.t.dernier_type = "trou";
        const std::string id = c.tirer("ortho", {}, {}, {"q0", "o1"});
        EXPECT_EQ(id, "c1") << graine;
    }
}

TEST(Tirage, RevisionEtBiais) {
    Catalogue c;
    for (int i = 0; i < 10; ++i) c.ajouter("e" + std::to_string(i), i % 2 ? "quiz" : "trou", "ortho");
    c.a_revoir = {{"e3", 2}, {"e6", 1}};
    // Pendant la révision : toujours une énigme à revoir, jamais une autre.
    c.t.filtre_revision = true;
    for (int i = 0; i < 30; ++i) {
        const std::string id = c.tirer("");
        EXPECT_TRUE(id == "e3" || id == "e6") << id;
    }
    c.a_revoir.clear();
    EXPECT_EQ(c.tirer(""), "");
    // Hors révision : le sous-ensemble à revoir est pris quatre fois sur dix environ.
    c.t = Tirage{};
    c.a_revoir = {{"e3", 2}};
    Hasard::graine(9);
    int revues = 0, essais = 0;
    for (int i = 0; i < 2000; ++i) {
        c.t.deja.clear();
        c.t.dernier_type = "";
        ++essais;
        revues += c.tirer("") == "e3";
    }
    EXPECT_NEAR(static_cast<double>(revues) / essais, 0.4 + 0.6 / 6, 0.04);  // biais, puis une chance sur six
}

TEST(Tirage, FiltresHorsNiveau) {
    Hasard::graine(3);
    Catalogue c;
    c.ajouter("a", "quiz", "ortho", {}, "un.txt");
    c.ajouter("b", "trou", "ortho", {}, "deux.txt");
    c.t.filtre_type = "trou";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.tirer(""), "b");
    c.t.filtre_type = "";
    c.t.filtre_fichier = "un.txt";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.tirer(""), "a");
    // Un niveau ignore tout filtre.
    c.mode = Mode::Niveau;
    c.t.filtre_revision = true;
    EXPECT_TRUE(c.t.ok_filtres(c.contexte(), *c.valides[1]));
}

TEST(Sequence, ComptesEtEtapeCourante) {
    Bloc quiz, regle;
    quiz.type = "quiz";
    regle.type = "regle";
    Sequence s;
    s.seq = {Etape::de_page("Il é/tait u/ne fois"), Etape::d_enigme(quiz), Etape::d_enigme(regle),
             Etape::d_enigme(quiz), Etape::fin_niveau()};
    s.seq_i = 3;
    EXPECT_EQ(s.nb_enigmes(), std::make_pair(2, 1));  // la fiche ne compte pas
    ASSERT_NE(s.courante(), nullptr);
    EXPECT_EQ(s.courante()->enigme, &quiz);
    s.seq_i = 5;
    EXPECT_EQ(s.courante(), nullptr);
    EXPECT_EQ(Sequence{}.courante(), nullptr);
}
