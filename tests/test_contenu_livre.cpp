// Le contenu livré avec le jeu : tout se charge, chaque niveau se joue sans repli, chaque fiche sert.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "aide_dossier.h"
#include "contenu/banque.h"
#include "jeux/jeux.h"
#include "moteur/systeme/fichiers.h"
#include "principal/catalogue.h"
#include "principal/tirage.h"
#include "lecture/syllabes.h"

namespace {

// Le premier monde qui peut tirer l'énigme, d'après son tag « monde1 » … « monde4 » :
// 0 sans tag de monde, -1 avec plusieurs.
int monde_de(const Bloc& b) {
    int monde = 0;
    for (const std::string& t : b.tags) {
        if (t.size() != 6 || t.compare(0, 5, "monde") != 0 || t[5] < '1' || t[5] > '9') continue;
        monde = monde == 0 ? t[5] - '0' : -1;
    }
    return monde;
}

bool partage_un_tag(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return std::any_of(a.begin(), a.end(),
                       [&](const std::string& t) { return std::find(b.begin(), b.end(), t) != b.end(); });
}

// Les deux banques du jeu, lues une seule fois pour toute la suite.
class ContenuLivre : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _enigmes = new Banque();
        _enigmes->charger_dossier(Fichiers::ressource("enigmes"));
        _mondes = new Banque();
        _mondes->copier_entete = false;
        _mondes->charger_dossier(Fichiers::ressource("mondes"));
        _valides = new std::vector<const Bloc*>();
        std::set<std::string> ids;
        for (const Bloc& b : _enigmes->blocs)
            if (Jeux::verifier(b).empty() && ids.insert(b.id).second) _valides->push_back(&b);
    }
    static void TearDownTestSuite() {
        delete _valides;
        delete _mondes;
        delete _enigmes;
    }

    static const Bloc* valide(const std::string& id) {
        for (const Bloc* b : *_valides)
            if (b->id == id) return b;
        return nullptr;
    }

    // Ce que le tirage d'un niveau peut prendre pour une famille, sans jamais retomber sur toute la famille.
    static std::vector<const Bloc*> tirables(const Bloc& niveau, const std::string& famille,
                                             const std::set<std::string>& exclus) {
        const auto tags = Banque::liste(niveau, "filtre_" + famille);
        const auto types = Banque::liste(niveau, "types_" + famille);
        std::vector<const Bloc*> out;
        for (const Bloc* b : *_valides) {
            if (b->famille != famille || exclus.count(b->id)) continue;
            if (std::find(Jeux::PAS_AU_HASARD.begin(), Jeux::PAS_AU_HASARD.end(), b->type) !=
                Jeux::PAS_AU_HASARD.end())
                continue;
            if (!types.empty() && std::find(types.begin(), types.end(), b->type) == types.end()) continue;
            if (!tags.empty() && !partage_un_tag(tags, b->tags)) continue;
            out.push_back(b);
        }
        return out;
    }

    static std::vector<const Bloc*> niveaux() {
        std::vector<const Bloc*> out;
        for (const Bloc& b : _mondes->blocs) out.push_back(&b);
        return out;
    }

    static Banque* _enigmes;
    static Banque* _mondes;
    static std::vector<const Bloc*>* _valides;
};

Banque* ContenuLivre::_enigmes = nullptr;
Banque* ContenuLivre::_mondes = nullptr;
std::vector<const Bloc*>* ContenuLivre::_valides = nullptr;

TEST_F(ContenuLivre, ToutSeLitEtChaqueEnigmeEstValideSousUnIdUnique) {
    EXPECT_TRUE(_enigmes->erreurs.empty()) << _enigmes->erreurs.front();
    EXPECT_TRUE(_mondes->erreurs.empty()) << _mondes->erreurs.front();
    std::set<std::string> ids;
    for (const Bloc& b : _enigmes->blocs) {
        EXPECT_TRUE(b.champs.contient("id")) << b.source << " : il faut un id lisible";
        EXPECT_TRUE(ids.insert(b.id).second) << b.source << " : id « " << b.id << " » en double";
        EXPECT_EQ(Jeux::verifier(b), "") << b.source << " (" << b.type << ")";
    }
    EXPECT_GE(_valides->size(), 300u);
}

TEST_F(ContenuLivre, ChaqueTypeEstAssezFourniDansLesDeuxFamilles) {
    std::map<std::string, int> par_type;
    std::set<std::string> familles;
    for (const Bloc* b : *_valides) {
        ++par_type[b->type];
        familles.insert(b->famille);
    }
    for (auto type : Jeux::NOMS)
        EXPECT_GE(par_type[std::string(type)], type == "regle" ? 15 : 20) << type;
    EXPECT_EQ(familles, (std::set<std::string>{"logique", "ortho"}));
}

TEST_F(ContenuLivre, ChaqueFicheDeRegleEstAtteinteParDesEnigmesQuiPartagentSesTags) {
    int fiches = 0;
    for (const Bloc* r : *_valides) {
        if (r->type != "regle") continue;
        ++fiches;
        EXPECT_FALSE(Banque::val(*r, "titre").empty()) << r->id;
        EXPECT_FALSE(Banque::texte(*r, "texte").empty()) << r->id;
        EXPECT_FALSE(Banque::liste(*r, "exemple").empty()) << r->id;
        const bool atteinte = std::any_of(_valides->begin(), _valides->end(), [&](const Bloc* b) {
            return b->type != "regle" && partage_un_tag(r->tags, b->tags);
        });
        EXPECT_TRUE(atteinte) << r->id << " : aucune énigme ne partage ses tags";
    }
    EXPECT_GE(fiches, 15);
}

TEST_F(ContenuLivre, QuatreMondesDeSixAHuitNiveauxAvecLeurEnTete) {
    const std::vector<std::string> decors = {"jardin", "foret", "tour", "mer"};
    ASSERT_EQ(_mondes->fichiers.size(), decors.size());
    for (std::size_t i = 0; i < decors.size(); ++i) {
        const std::string& f = _mondes->fichiers[i];
        const Bloc& tete = _mondes->entetes.at(f);
        EXPECT_EQ(Banque::val(tete, "decor"), decors[i]) << f;
        EXPECT_FALSE(Banque::val(tete, "monde").empty()) << f;
        EXPECT_FALSE(Banque::texte(tete, "resume").empty()) << f;
        EXPECT_TRUE(Couleur::est_hex(Banque::val(tete, "couleur"))) << f;
        const auto n = std::count_if(_mondes->blocs.begin(), _mondes->blocs.end(),
                                     [&](const Bloc& b) { return b.fichier == f && b.type == "niveau"; });
        EXPECT_GE(n, 6) << f;
        EXPECT_LE(n, 8) << f;
    }
}

TEST_F(ContenuLivre, ChaqueNiveauARecitTitreEtFin) {
    for (const Bloc* n : niveaux()) {
        EXPECT_EQ(n->type, "niveau") << n->source;
        EXPECT_FALSE(Banque::val(*n, "titre").empty()) << n->source;
        const auto pages = Banque::vals(*n, "texte");
        EXPECT_GE(pages.size(), 2u) << n->source;
        EXPECT_LE(pages.size(), 4u) << n->source;
        EXPECT_FALSE(Banque::vals(*n, "fin").empty()) << n->source;
    }
}

// Le lutin est dessiné quand une page le nomme : son nom doit y rester lisible sous le balisage.
TEST_F(ContenuLivre, LeLutinEstNommeAvecSaMajusculeDesLaPremierePage) {
    const auto tous = niveaux();
    ASSERT_FALSE(tous.empty());
    const auto premieres = Banque::vals(*tous.front(), "texte");
    EXPECT_TRUE(std::any_of(premieres.begin(), premieres.end(), [](const std::string& p) {
        return Syl::plain(p).find("Vazuvodod") != std::string::npos;
    }));
    for (const Bloc* n : tous)
        for (const auto& cle : {"texte", "fin"})
            for (const auto& page : Banque::vals(*n, cle))
                EXPECT_EQ(Syl::plain(page).find("vazuvodod"), std::string::npos) << n->source;
}

// Les énigmes incluses existent et passent leurs contrôles ; les tirages se remplissent
// entièrement depuis les filtres du niveau, familles alternées comme au jeu.
TEST_F(ContenuLivre, ChaqueNiveauSeJoueSansRetomberSurToutLaFamille) {
    for (const Bloc* n : niveaux()) {
        std::set<std::string> exclus;
        for (const auto& id : Banque::liste(*n, "inclure")) {
            EXPECT_NE(valide(id), nullptr) << n->source << " : inclure « " << id << " »";
            if (valide(id)) exclus.insert(id);
        }
        auto alterner = Banque::liste(*n, "alterner");
        if (alterner.empty()) alterner = {"ortho", "logique"};
        const auto compte = Jeux::entier(Banque::val(*n, "enigmes", "4"));
        ASSERT_TRUE(compte.has_value()) << n->source;
        std::map<std::string, long long> besoin;
        for (long long k = 0; k < *compte; ++k) ++besoin[alterner[static_cast<std::size_t>(k) % alterner.size()]];
        for (const auto& [famille, k] : besoin) {
            const auto pool = tirables(*n, famille, exclus);
            EXPECT_GE(static_cast<long long>(pool.size()), k)
                << n->source << " « " << Syl::plain(Banque::val(*n, "titre")) << " » : famille " << famille;
        }
    }
}

// Chaque énigme dit le premier monde qui peut la tirer. Une fiche de règle n'en dit aucun : un tag
// de monde sur une fiche la ferait partager un tag avec toutes les énigmes de ce monde, et le
// bouton « La règle » de chacune l'ouvrirait.
TEST_F(ContenuLivre, ChaqueEnigmePorteLePremierMondeQuiPeutLaTirer) {
    std::map<int, int> par_monde;
    for (const Bloc* b : *_valides) {
        const int m = monde_de(*b);
        if (b->type == "regle") {
            EXPECT_EQ(m, 0) << b->id << " : une fiche de règle ne porte pas de tag de monde";
            continue;
        }
        EXPECT_TRUE(m >= 1 && m <= 4) << b->id << " : il faut un seul tag monde1 … monde4";
        ++par_monde[m];
    }
    for (int m = 1; m <= 4; ++m) EXPECT_GT(par_monde[m], 0) << "monde" << m;
}

// La difficulté monte : un niveau ne tire jamais moins d'énigmes que celui qui le précède dans son monde.
TEST_F(ContenuLivre, LesNiveauxSAllongentDansChaqueMonde) {
    std::map<std::string, long long> precedent;
    for (const Bloc* n : niveaux()) {
        const long long k = Jeux::entier(Banque::val(*n, "enigmes", "4")).value_or(0);
        auto it = precedent.find(n->fichier);
        if (it != precedent.end()) {
            EXPECT_GE(k, it->second) << n->source;
        }
        precedent[n->fichier] = k;
    }
}

// Ce que --check verrait : aucun problème dans le contenu livré.
TEST(ContenuLivreControleur, LeRapportNeSignaleAucunProbleme) {
    Catalogue j;
    j._charger();
    for (const auto& p : j.problemes) ADD_FAILURE() << p;
    EXPECT_EQ(j.mondes.size(), 4u);
}

// Ce qu'un niveau tire d'un monde plus loin que le sien : ses énigmes incluses, et tout ce que ses
// tirages peuvent donner, par le vrai tirage, familles à tour de rôle comme au jeu. Le tirage ne
// redonne une énigme qu'après avoir montré toute sa réserve : en rejouant le niveau assez de fois,
// chaque énigme que ses filtres laissent passer finit par sortir.
std::vector<std::string> tirages_plus_loin(const Catalogue& c) {
    std::vector<std::string> out;
    const std::map<std::string, int> a_revoir;
    const Tirage::Contexte contexte{c.valides, a_revoir, Mode::Niveau};
    std::map<std::string, long long> par_famille;
    for (const Bloc* b : c.valides) ++par_famille[b->famille];
    for (std::size_t m = 0; m < c.mondes.size(); ++m) {
        const int monde = static_cast<int>(m) + 1;
        for (const Bloc* niveau : c.mondes[m].niveaux) {
            const std::string nom = niveau->source + " « " + Syl::plain(Banque::val(*niveau, "titre")) + " »";
            std::set<std::string> inclus;
            for (const auto& id : Banque::liste(*niveau, "inclure")) {
                const Bloc* e = c.valide_par_id(id);
                if (!e) continue;
                inclus.insert(e->id);
                if (e->type != "regle" && monde_de(*e) > monde) out.push_back(nom + " inclut " + e->id);
            }
            auto familles = Banque::liste(*niveau, "alterner");
            if (familles.empty()) familles = {"ortho", "logique"};
            const long long n = Catalogue::nombre_enigmes(*niveau);
            std::map<std::string, long long> places;
            for (long long k = 0; k < n; ++k) ++places[familles[static_cast<std::size_t>(k) % familles.size()]];
            long long parties = 1;
            for (const auto& [fam, k] : places) parties = std::max(parties, par_famille[fam] / k + 1);
            Tirage tirage;
            std::set<std::string> sortis;
            for (long long p = 0; p < parties; ++p) {
                std::set<std::string> ids = inclus;
                for (long long k = 0; k < n; ++k) {
                    const std::string& fam = familles[static_cast<std::size_t>(k) % familles.size()];
                    const Bloc* e = tirage.tirer(contexte, fam, Banque::liste(*niveau, "filtre_" + fam),
                                                 Banque::liste(*niveau, "types_" + fam), ids);
                    if (!e) continue;
                    ids.insert(e->id);
                    if (sortis.insert(e->id).second && monde_de(*e) > monde)
                        out.push_back(nom + " peut tirer " + e->id);
                }
            }
        }
    }
    return out;
}

TEST(ContenuLivreControleur, AucunNiveauNeTireUneEnigmeDUnMondePlusLoin) {
    Catalogue c;
    c._charger();
    ASSERT_EQ(c.mondes.size(), 4u);
    for (const auto& p : tirages_plus_loin(c)) ADD_FAILURE() << p;
}

// Le contrôle voit les deux chemins : un niveau du monde 1 qui inclut une énigme du monde 2, et
// un filtre de tag qui laisse passer une énigme du monde 2 à côté de celle du monde 1.
TEST(ContenuLivreControleur, LeControleDesMondesVoitUnNiveauQuiTirePlusLoin) {
    DossierTemp d;
    d.ecrire("enigmes/a.txt",
             "famille: ortho\n"
             "=== quiz\nid: du-monde1\ntags: son | monde1\nbon: chat/\nfaux: chien/\n"
             "=== quiz\nid: du-monde2\ntags: son | monde2\nbon: loup/\nfaux: li/on\n"
             "=== quiz\nid: incluse\ntags: autre | monde2\nbon: pont/\nfaux: mur/\n");
    d.ecrire("mondes/1_a.txt",
             "monde: A\n=== niveau\ntitre: Un/\ntexte: Bon/jour/.\ninclure: incluse\nenigmes: 1\nalterner: ortho\n"
             "filtre_ortho: son\n");
    d.ecrire("mondes/2_b.txt",
             "monde: B\n=== niveau\ntexte: Sa/lut/.\nenigmes: 1\nalterner: ortho\nfiltre_ortho: son\n");
    Catalogue c;
    c._charger(d.chemin());
    ASSERT_TRUE(c.problemes.empty()) << c.problemes.front();
    EXPECT_EQ(tirages_plus_loin(c), (std::vector<std::string>{"1_a.txt:2 « Un » inclut incluse",
                                                              "1_a.txt:2 « Un » peut tirer du-monde2"}));
}

}  // namespace
