// La séance du jour : les énigmes à revoir d'abord (sans filtres), puis ortho et logique tour à
// tour jusqu'à six ; la note aux bornes ; l'écran de fin, ce qu'il sauve et où il mène.
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "aide_dossier.h"
#include "aide_ecrans.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/image_controle.h"
#include "moteur/systeme/hasard.h"
#include "presentation/decor.h"
#include "presentation/sprites.h"
#include "presentation/ui.h"

namespace {
// Une énigme saine : un quiz (ortho), une suite (logique), une fiche de règle.
std::string bloc(const std::string& type, const std::string& id) {
    const std::string b = "=== " + type + "\nid: " + id + "\n";
    if (type == "quiz") return b + "bon: chat/\nfaux: chien/\n";
    if (type == "suite") return b + "suite: 1 | 2 | ?\nbon: 3\nfaux: 4 | 5\n";
    return b + "titre: La/ rè/gle\n";
}

std::string blocs(const std::string& type, const std::string& prefixe, int n) {
    std::string out;
    for (int i = 1; i <= n; ++i) out += bloc(type, prefixe + std::to_string(i));
    return out;
}

// Les étoiles allumées du résultat.
int allumees(Harnais& h) {
    int n = 0;
    for (ImageControle* i : h.tous<ImageControle>("icone etoile_vide"))
        if (i->visible_dans_arbre() && i->texture() == Sprites::texture("etoile")) ++n;
    return n;
}

struct Essai {
    DossierTemp d;
    std::unique_ptr<JeuEssai> e;
    // `fichiers` : nom -> contenu, sous enigmes/.
    explicit Essai(const std::map<std::string, std::string>& fichiers, std::vector<std::string> arguments = {},
                   bool sauvegarde = false) {
        for (const auto& [nom, contenu] : fichiers) d.ecrire("enigmes/" + nom, contenu);
        d.ecrire("mondes/vide.txt", "");
        e = std::make_unique<JeuEssai>(
            JeuEssai::Options{.arguments = std::move(arguments), .ressources = d.chemin(), .sauvegarde = sauvegarde});
    }
    JeuPrincipal& jeu() { return *e->jeu; }
    // Les énigmes de la séquence, dans l'ordre ; vérifie qu'elle finit par l'étape de fin de séance.
    std::vector<const Bloc*> enigmes() {
        const auto& seq = jeu().sequence.seq;
        EXPECT_FALSE(seq.empty());
        EXPECT_EQ(seq.back().sorte, Etape::Sorte::FinSeance);
        std::vector<const Bloc*> out;
        for (std::size_t i = 0; i + 1 < seq.size(); ++i) {
            EXPECT_EQ(seq[i].sorte, Etape::Sorte::Enigme);
            out.push_back(seq[i].enigme);
        }
        return out;
    }
};

Etiquette* etiquette(Harnais& h, const std::string& texte) {
    for (Etiquette* t : h.tous<Etiquette>())
        if (t->texte_brut() == texte && t->visible_dans_arbre()) return t;
    return nullptr;
}
}  // namespace

TEST(Seance, SixEnigmesOuvertesParLesEnigmesARevoirMelangees) {
    // Les énigmes à revoir sont dans b.txt, que le filtre de fichier exclut : elles ouvrent la
    // séance quand même. La fiche de règle à revoir n'y entre jamais.
    const std::map<std::string, std::string> contenu = {
        {"a.txt", blocs("quiz", "o", 4) + blocs("suite", "l", 4)},
        {"b.txt", bloc("quiz", "rv1") + bloc("suite", "rv2") + bloc("quiz", "rv3") + bloc("regle", "rr")},
    };
    const std::set<std::string> a_revoir = {"rv1", "rv2", "rv3"};
    std::set<std::pair<std::string, std::string>> ouvertures;
    for (std::uint64_t graine = 0; graine < 12; ++graine) {
        Hasard::graine(graine);
        Essai s(contenu, {"--fichier=a.txt"});
        JeuPrincipal& j = s.jeu();
        j.progression.a_revoir = {{"rv1", 2}, {"rv2", 1}, {"rv3", 2}, {"rr", 2}};
        j.tirage.filtre_revision = true;
        j.partie.erreurs_niveau = 4;
        j.seance();
        EXPECT_EQ(j.partie.mode, Mode::Seance);
        EXPECT_EQ(j.partie.erreurs_niveau, 0);
        EXPECT_FALSE(j.tirage.filtre_revision);
        EXPECT_EQ(j.sequence.seq_i, 0);
        const auto e = s.enigmes();
        ASSERT_EQ(e.size(), 6u);
        std::set<std::string> ids;
        for (const Bloc* b : e) ids.insert(b->id);
        EXPECT_EQ(ids.size(), 6u);
        // Deux énigmes à revoir d'abord ; puis ortho, logique, ortho, logique, toutes du fichier filtré.
        EXPECT_TRUE(a_revoir.count(e[0]->id) && a_revoir.count(e[1]->id)) << e[0]->id << e[1]->id;
        const char* familles[] = {"ortho", "logique", "ortho", "logique"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(e[2 + i]->famille, familles[i]);
            EXPECT_EQ(e[2 + i]->fichier, "a.txt");
        }
        ouvertures.insert({e[0]->id, e[1]->id});
    }
    // Mélangées : l'ouverture change d'une graine à l'autre.
    EXPECT_GT(ouvertures.size(), 2u);
}

TEST(Seance, LesEnigmesARevoirNeSontPasTirees) {
    // Elles n'entrent pas dans deja : la suite de la partie tire comme si elles n'y étaient pas.
    Hasard::graine(6);
    Essai s({{"a.txt", blocs("quiz", "o", 4) + blocs("suite", "l", 4)}});
    JeuPrincipal& j = s.jeu();
    j.progression.a_revoir = {{"o1", 2}, {"l1", 1}};
    j.seance();
    const auto e = s.enigmes();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ((std::set<std::string>{e[0]->id, e[1]->id}), (std::set<std::string>{"o1", "l1"}));
    std::set<std::string> tirees;
    for (int i = 2; i < 6; ++i) tirees.insert(e[i]->id);
    EXPECT_EQ(j.tirage.deja, tirees);
}

TEST(Seance, LaTailleSuitCeQuiPeutEtreTire) {
    struct Cas {
        std::string nom, enigmes;
        std::size_t nb;
    };
    const Cas cas[] = {
        // Seulement de la logique : les essais impairs seuls tirent, et la séance a quand même six énigmes.
        {"logique seule", blocs("suite", "l", 8), 6},
        // Moins de six énigmes en tout : une séance plus courte.
        {"trois", blocs("quiz", "o", 2) + bloc("suite", "l1") + bloc("regle", "r"), 3},
        {"rien", bloc("regle", "r"), 0},
    };
    for (const Cas& c : cas) {
        Hasard::graine(7);
        Essai s({{"a.txt", c.enigmes}});
        s.jeu().progression.a_revoir = {{"r", 2}};
        s.jeu().seance();
        const auto e = s.enigmes();
        EXPECT_EQ(e.size(), c.nb) << c.nom;
        for (const Bloc* b : e) EXPECT_NE(b->type, "regle") << c.nom;
    }
}

TEST(Seance, LaNoteAuxBornes) {
    // nb : énigmes hors fiches de règle (au moins 1). Trois étoiles jusqu'à nb / 3 fautes (arrondi
    // en dessous), deux jusqu'à nb, une au-delà.
    Essai s({{"a.txt", blocs("quiz", "o", 6) + bloc("regle", "r")}});
    JeuPrincipal& j = s.jeu();
    const Bloc* o = j.catalogue.valide_par_id("o1");
    const Bloc* r = j.catalogue.valide_par_id("r");
    ASSERT_TRUE(o && r);
    struct Cas {
        int enigmes, fiches, erreurs, note;
    };
    for (const Cas& c : {Cas{6, 0, 0, 3}, {6, 0, 2, 3}, {6, 0, 3, 2}, {6, 0, 6, 2}, {6, 0, 7, 1}, {6, 1, 2, 3},
                         {2, 1, 1, 2}, {3, 0, 1, 3}, {0, 0, 0, 3}, {0, 0, 1, 2}, {0, 2, 2, 1}}) {
        j.sequence.seq.clear();
        for (int i = 0; i < c.enigmes; ++i) j.sequence.seq.push_back(Etape::d_enigme(*o));
        for (int i = 0; i < c.fiches; ++i) j.sequence.seq.push_back(Etape::d_enigme(*r));
        j.sequence.seq.push_back(Etape::fin_seance());
        j.sequence.seq_i = static_cast<int>(j.sequence.seq.size()) - 1;
        j.partie.erreurs_niveau = c.erreurs;
        j.etape();
        s.e->attendre(2.0);
        EXPECT_EQ(allumees(s.e->h), c.note) << c.enigmes << " énigmes, " << c.fiches << " fiches, " << c.erreurs;
    }
}

TEST(Seance, SansCatalogueLaFinSeuleTroisEtoilesEtUneSeanceDePlus) {
    Essai s({}, {}, true);
    JeuPrincipal& j = s.jeu();
    j.progression.seances = 4;
    j.seance();
    ASSERT_EQ(j.sequence.seq.size(), 1u);
    EXPECT_EQ(j.sequence.seq[0].sorte, Etape::Sorte::FinSeance);
    s.e->attendre(2.0);
    EXPECT_EQ(allumees(s.e->h), 3);
    EXPECT_EQ(j.progression.seances, 5);
    // Sauvée : le fichier relu donne la nouvelle valeur.
    Progression relue;
    ASSERT_TRUE(relue._lire_texte_sauvegarde(s.e->donnees.lire("progression.cfg"), j.catalogue, nullptr));
    EXPECT_EQ(relue.seances, 5);

    // L'écran de fin, sur la nuit (non éclaircie).
    Harnais& h = s.e->h;
    s.e->attendre(0.4);
    EXPECT_EQ(j.services.fond->type, "nuit");
    EXPECT_FALSE(j.services.fond->leger);
    EXPECT_TRUE(j.courant.vuraz);
    ASSERT_NE(etiquette(h, "Séance terminée !"), nullptr);
    Etiquette* texte = etiquette(h, "Séance n° 5 — à demain pour une nouvelle !");
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte->couleur(), UI::DOUX);
    auto* rangee = h.trouver<Controle>("étoiles du résultat");
    ASSERT_NE(rangee, nullptr);
    ASSERT_EQ(rangee->enfants().size(), 3u);
    for (const auto& c : rangee->enfants()) {
        auto* etoile = dynamic_cast<ImageControle*>(c.get());
        ASSERT_NE(etoile, nullptr);
        const Rect r = etoile->rect_global();
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.l <= 1280 && r.y + r.h <= 720);
    }
    // Tout est sur l'écran ; « Menu » mène au titre.
    for (const char* b : {"Une autre séance", "Menu"}) {
        ASSERT_NE(s.e->bouton(b), nullptr) << b;
        const Rect r = s.e->bouton(b)->rect_global();
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.l <= 1280 && r.y + r.h <= 720) << b;
    }
    EXPECT_TRUE(s.e->cliquer("Menu"));
    EXPECT_EQ(j.partie.mode, Mode::Titre);
}

TEST(Seance, LEcranDeFinMeneAuTitreOuAUneAutreSeance) {
    // Le retour du système et Échap mènent au titre, tout de suite (aucune énigme en cours) ;
    // « Une autre séance » en recommence une (sans énigme : aussitôt finie, une de plus).
    for (const std::string geste : {"retour", "echap", "une autre"}) {
        Essai s({});
        JeuPrincipal& j = s.jeu();
        j.seance();
        s.e->attendre(0.4);
        ASSERT_EQ(j.progression.seances, 1);
        if (geste == "retour") s.e->h.retour();
        if (geste == "echap") s.e->h.touche(Touche::Echap);
        if (geste == "une autre") {
            EXPECT_TRUE(s.e->cliquer("Une autre séance"));
        }
        EXPECT_EQ(j.partie.mode, geste == "une autre" ? Mode::Seance : Mode::Titre) << geste;
        EXPECT_EQ(j.progression.seances, geste == "une autre" ? 2 : 1) << geste;
        EXPECT_FALSE(s.e->h.app().quitte());
    }
}

TEST(Seance, LEcranDeFinTientDansToutesLesFenetres) {
    // Le canevas suit la forme de la fenêtre : tout reste dedans et cliquable.
    DossierTemp d;
    d.ecrire("enigmes/vide.txt", "");
    for (const auto& [l, haut] : {std::pair{720, 1280}, std::pair{2400, 720}, std::pair{1280, 720}}) {
        Harnais h(l, haut);
        JeuPrincipal* j = h.ajouter(std::make_unique<JeuPrincipal>(std::vector<std::string>{}, d.chemin()));
        h.avancer();
        j->seance();
        h.avancer_ms(400);
        const Vec2 canevas = h.app().taille_canevas();
        for (const char* legende : {"Une autre séance", "Menu"}) {
            Bouton* b = h.trouver<Bouton>(std::string("bouton ") + legende);
            ASSERT_NE(b, nullptr);
            const Rect r = b->rect_global();
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.l <= canevas.x && r.y + r.h <= canevas.y) << legende << l;
        }
        EXPECT_TRUE(h.cliquer(h.trouver<Bouton>("bouton Menu")));
        EXPECT_EQ(j->partie.mode, Mode::Titre) << l;
    }
}
