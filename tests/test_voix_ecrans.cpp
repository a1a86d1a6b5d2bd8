// Vuraz lit à voix haute sur les vrais écrans, par de vrais appuis, sur l'horloge virtuelle : un mot
// d'une page dit syllabe par syllabe sous un fond qui le suit, une voix à la fois, la musique baissée,
// l'option « Voix » sauvée et relue, l'appui long qui dit sans lancer, la consigne dite une fois les
// tuiles apparues et sur la mascotte, jamais les réponses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

#include "aide_ecrans.h"
#include "jeux/jeu_base.h"
#include "moteur/arbre/recherche.h"
#include "jeux/tuile.h"
#include "lecture/syllabes.h"
#include "moteur/audio/mixeur.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/utf8.h"
#include "presentation/vuraz.h"
#include "principal/ecrans/parole.h"
#include "son/son.h"
#include "voix/mots_voix.h"
#include "voix/voix.h"

namespace {
constexpr const char* PAGE = "Vu/raz ou/vre le/ grand/ li/vre de/ l'é/co/le.";
constexpr const char* CONSIGNE = "Choi/sis le/ bon/ mot/.";
constexpr const char* QUESTION = "Quel/ a/ni/mal/ miau/le ?";
constexpr const char* DIRE = "Il/ fait/ miaou/.";
constexpr const char* INDICE = "Il/ a/ des/ mous/ta/ches.";
constexpr const char* FICHE = "On/ l'en/tend/ dans/ chat/.";

const std::string& ressources() {
    static const std::string d = ressources_essai(
        {{"enigmes/essai_voix.txt",
          std::string("=== quiz\nid: q-voix\ntags: rien\nconsigne: ") + CONSIGNE + "\nquestion: " + QUESTION +
              "\ndire: " + DIRE + "\nindice: " + INDICE + "\nbon: chat\nfaux: chien | loup\n\n=== regle\nid: "
              "fiche-voix\ntags: rien\ntitre: Le/ son/ a\ntexte: " + FICHE + "\n"},
         {"mondes/1_essai.txt", std::string("monde: Es/sai\ncouleur: #2a9d4f\ndecor: jardin\n\n=== niveau\ntitre: "
                                            "Pre/mier\ntexte: ") +
                                    PAGE + "\nenigmes: 0\n"}});
    return d;
}

// Ce que la voix a dit et allumé, dans l'ordre.
struct Ecoute {
    std::vector<std::string> mots;      // formes simples des mots dits
    std::vector<SyllabeDite> syllabes;  // syllabes allumées des mots appuyés
    std::vector<int> finis;
};

struct EssaiVoix : JeuEssai {
    explicit EssaiVoix(bool sauvegarde = false, std::string reprendre = "")
        : JeuEssai(Options{.ressources = ressources(), .sauvegarde = sauvegarde, .reprendre = std::move(reprendre)}) {
        Voix* v = Voix::courante();
        if (!v) return;
        v->mot_dit.connecter(v, [this](const MotDit& m) { dit.mots.push_back(m.simple); });
        v->syllabe_dite.connecter(v, [this](const SyllabeDite& s) { dit.syllabes.push_back(s); });
        v->fini.connecter(v, [this](int id) { dit.finis.push_back(id); });
    }
    const Bloc& bloc(const std::string& id) const { return *jeu->catalogue.valide_par_id(id); }
    void page() {
        jeu->jouer_niveau(0, 0);
        h.avancer(2);
    }
    Etiquette* texte_page() { return h.trouver<Etiquette>("texte de la page"); }
    // Un appui (et son relâché) au milieu de ce mot de `balise`, montré par l'étiquette.
    bool appuyer_mot(Etiquette* l, const std::string& balise, int mot) {
        const MotVoix m = MotsVoix::decouper(balise).at(static_cast<std::size_t>(mot));
        const auto places = Parole::places_montrees(balise, l->texte_brut());
        const auto r = l->rectangles(places.at(static_cast<std::size_t>(m.debut)).first,
                                     places.at(static_cast<std::size_t>(m.fin - 1)).second);
        if (r.empty()) return false;
        const Vec2 p = l->transformation_globale().appliquer(r.front().centre());
        h.cliquer(p);
        return true;
    }
    // Un appui tenu `secondes` sur le contrôle, puis relâché.
    void appui_long(const Controle* c, double secondes = 0.8) {
        const Vec2 p = h.centre_dessine(*c);
        h.appuyer(p);
        attendre(secondes);
        h.relacher(p);
        h.avancer();
    }
    void jusqu_au_silence() {
        for (int i = 0; i < 60 * 60 && Voix::parle(); ++i) h.avancer();
    }
    // Le texte surligné de l'étiquette, ou vide.
    static std::string surligne(const Etiquette& l) {
        const auto [a, b] = l.surlignage();
        if (a >= b) return "";
        return Utf8::encoder(Utf8::decoder(l.texte_brut()).substr(static_cast<std::size_t>(a),
                                                                   static_cast<std::size_t>(b - a)));
    }
    double musique_db() const {
        const Mixeur& m = Mixeur::principal();
        return m.volume_bus_db(m.index_bus("Musique"));
    }
    Ecoute dit;
};
}  // namespace

TEST(VoixEcrans, UnMotAppuyeSurUnePageSeDitSyllabeParSyllabeAlluméesDansLOrdre) {
    EssaiVoix e;
    ASSERT_TRUE(Voix::disponible());
    e.page();
    Etiquette* l = e.texte_page();
    ASSERT_NE(l, nullptr);
    // La page se dit en s'ouvrant, le mot dit surligné, Vuraz parle avec elle.
    ASSERT_TRUE(Voix::parle());
    EXPECT_EQ(EssaiVoix::surligne(*l), "Vuraz");
    const int page = Voix::courante()->en_cours();
    // « li/vre » (rang 4) : ses deux syllabes, chacune allumée pendant qu'elle se dit, puis le mot.
    e.attendre(0.4);
    ASSERT_TRUE(e.appuyer_mot(l, PAGE, 4));
    e.h.avancer();
    EXPECT_NE(Voix::courante()->en_cours(), page) << "le mot coupe la page";
    EXPECT_EQ(std::count(e.dit.finis.begin(), e.dit.finis.end(), page), 1);
    std::vector<std::string> allumes;
    for (int i = 0; i < 60 * 10 && Voix::parle(); ++i) {
        const std::string s = EssaiVoix::surligne(*l);
        if (!s.empty() && (allumes.empty() || allumes.back() != s)) allumes.push_back(s);
        e.h.avancer();
    }
    EXPECT_EQ(allumes, (std::vector<std::string>{"li", "vre", "livre"}));
    ASSERT_GE(e.dit.syllabes.size(), 2u);
    EXPECT_EQ(e.dit.syllabes[0].syl_debut, 0);
    EXPECT_EQ(e.dit.syllabes[1].syl_debut, 1);
    EXPECT_EQ(e.dit.mots.back(), "livre");
    EXPECT_EQ(EssaiVoix::surligne(*l), "") << "la voix tue, plus rien d'allumé";
    // Un changement d'écran coupe la voix.
    ASSERT_TRUE(e.appuyer_mot(l, PAGE, 4));
    e.h.avancer();
    ASSERT_TRUE(Voix::parle());
    ASSERT_TRUE(e.cliquer("◀ Niveaux"));
    e.h.avancer();
    EXPECT_FALSE(Voix::parle());
}

TEST(VoixEcrans, LaMusiqueBaisseSousLaVoixPuisRemonteEtVurazParleAutantQuElle) {
    EssaiVoix e;
    ASSERT_TRUE(Voix::disponible());
    e.page();
    Vuraz* vuraz = e.jeu->courant.vuraz.get();
    ASSERT_NE(vuraz, nullptr);
    e.attendre(0.3);
    EXPECT_NEAR(e.musique_db(), Son::VOLUME_MUSIQUE_DB + Son::VOIX_BAISSE_MUSIQUE_DB, 0.01);
    // La page dure plus que le temps d'après sa longueur : Vuraz parle jusqu'au bout de la voix.
    const double longueur = std::clamp(static_cast<double>(Utf8::longueur(Syl::plain(PAGE))) / 22.0, 1.2, 5.0);
    double parle = 0;
    while (Voix::parle() && parle < 60) {
        EXPECT_EQ(vuraz->etat(), "parle");
        e.h.avancer();
        parle += 1.0 / 60;
    }
    EXPECT_GT(parle, longueur);
    e.h.avancer(2);
    EXPECT_EQ(vuraz->etat(), "repos");
    e.attendre(0.5);
    EXPECT_NEAR(e.musique_db(), Son::VOLUME_MUSIQUE_DB, 0.01);
}

TEST(VoixEcrans, LaConsigneSeDitUneFoisLesTuilesApparuesPuisSurLaMascotteJamaisLesReponses) {
    EssaiVoix e;
    ASSERT_TRUE(Voix::disponible());
    montrer_enigmes(*e.jeu, Mode::Entrainement, 0, {&e.bloc("q-voix")});
    e.h.avancer();
    EXPECT_FALSE(Voix::parle()) << "les tuiles apparaissent encore";
    e.attendre(0.6);
    ASSERT_TRUE(Voix::parle());
    e.jusqu_au_silence();
    // La consigne, la question, puis le « dire: » ; aucun mot des tuiles en dehors d'eux.
    std::vector<std::string> attendus;
    for (const char* t : {CONSIGNE, QUESTION, DIRE})
        for (const MotVoix& m : MotsVoix::decouper(t)) attendus.push_back(m.simple);
    EXPECT_EQ(e.dit.mots, attendus);
    // Un appui long sur une tuile ne la dit pas : lire les réponses, c'est l'exercice (la faute
    // fait dire l'indice).
    e.dit.mots.clear();
    Tuile* chien = nullptr;
    for (Tuile* t : tous_dans<Tuile>(*e.jeu->courant.jeu.get()))
        if (t->valeur == "chien") chien = t;
    ASSERT_NE(chien, nullptr);
    e.appui_long(chien);
    e.jusqu_au_silence();
    EXPECT_EQ(std::count(e.dit.mots.begin(), e.dit.mots.end(), "chien"), 0);
    EXPECT_EQ(std::count(e.dit.mots.begin(), e.dit.mots.end(), "moustaches"), 1) << "l'indice, dit quand il paraît";
    e.dit.mots.clear();
    // La mascotte redit la consigne.
    ASSERT_TRUE(e.cliquer(e.jeu->courant.vuraz.get()));
    e.h.avancer();
    EXPECT_TRUE(Voix::parle());
    e.jusqu_au_silence();
    EXPECT_EQ(e.dit.mots, attendus);
}

TEST(VoixEcrans, UnAppuiLongSurUnBoutonOuUneCarteLeDitSansLeLancer) {
    struct Cas {
        const char* nom;
        bool mondes;  // sur la liste des mondes (la carte), sinon l'écran titre (le bouton)
        std::vector<std::string> dits;
    };
    for (const Cas& c :
         {Cas{"le bouton Jouer", false, {"Jouer"}}, Cas{"la carte du monde", true, {"Monde", "1", "Essai"}}}) {
        SCOPED_TRACE(c.nom);
        EssaiVoix e;
        ASSERT_TRUE(Voix::disponible());
        if (c.mondes) e.jeu->mondes();
        e.attendre(0.5);
        const Controle* cible = c.mondes ? e.h.trouver<Controle>("monde 1") : e.bouton("Jouer  ▶");
        ASSERT_NE(cible, nullptr);
        const Controle* ecran = e.ecran();
        e.appui_long(cible);
        EXPECT_TRUE(Voix::parle());
        EXPECT_EQ(e.ecran(), ecran) << "rien n'est lancé";
        e.jusqu_au_silence();
        EXPECT_EQ(e.dit.mots, c.dits);
        // Un appui bref lance, comme avant.
        e.attendre(0.1);
        ASSERT_TRUE(e.cliquer(cible));
        e.h.avancer();
        EXPECT_NE(e.ecran(), ecran);
    }
}

TEST(VoixEcrans, VoixNonSeSauveSeRelitEtTaitTout) {
    std::string fichier;
    {
        EssaiVoix e(true);
        ASSERT_TRUE(Voix::disponible());
        e.attendre(0.5);
        ASSERT_TRUE(e.cliquer("Voix : oui"));
        e.h.avancer();
        EXPECT_NE(e.bouton("Voix : non"), nullptr);
        fichier = e.donnees.lire(std::string(JeuPrincipal::SAUVEGARDE));
        EXPECT_EQ(nlohmann::json::parse(fichier)["options"]["voix"], false) << fichier;
    }
    EssaiVoix e(true, fichier);
    e.attendre(0.5);
    ASSERT_NE(e.bouton("Voix : non"), nullptr) << "relue au démarrage";
    ASSERT_FALSE(Voix::courante()->active());
    // Chaque chemin se tait : l'appui long (qui lance alors le bouton), la page, un mot appuyé, la
    // consigne.
    e.appui_long(e.bouton("Jouer  ▶"));
    EXPECT_FALSE(Voix::parle());
    EXPECT_EQ(e.bouton("Jouer  ▶"), nullptr) << "sans voix, l'appui long lance le bouton";
    e.page();
    EXPECT_FALSE(Voix::parle());
    e.attendre(0.5);
    ASSERT_TRUE(e.appuyer_mot(e.texte_page(), PAGE, 4));
    e.h.avancer();
    EXPECT_FALSE(Voix::parle());
    montrer_enigmes(*e.jeu, Mode::Entrainement, 0, {&e.bloc("q-voix")});
    e.attendre(1.5);
    EXPECT_FALSE(Voix::parle());
    EXPECT_TRUE(e.dit.mots.empty());
    EXPECT_TRUE(e.dit.syllabes.empty());
}

// Un appui sur un mot de chaque sorte de texte qui n'est pas une réponse le dit, syllabe par syllabe
// quand il en a plusieurs.
TEST(VoixEcrans, UnAppuiSurUnMotDeChaqueTexteLeDit) {
    struct Cas {
        const char* nom;
        std::function<void(EssaiVoix&)> aller;
        const char* etiquette;
        std::string balise;
        int mot;
        const char* dit;
    };
    const auto enigme = [](const char* id) {
        return [id](EssaiVoix& e) {
            montrer_enigmes(*e.jeu, Mode::Entrainement, 0, {&e.bloc(id)});
            e.attendre(0.6);
        };
    };
    const std::vector<Cas> cas = {
        {"titre du jeu", [](EssaiVoix&) {}, "titre", "Tir/li/va/ne", 0, "Tirlivane"},
        {"sous-titre", [](EssaiVoix&) {}, "sous-titre", "Une his/toi/re, des é/nig/mes et des mots à re/trou/ver", 1,
         "histoire"},
        {"consigne", enigme("q-voix"), "consigne", CONSIGNE, 0, "Choisis"},
        {"question", enigme("q-voix"), "grand texte", QUESTION, 1, "animal"},
        {"indice",
         [&](EssaiVoix& e) {
             enigme("q-voix")(e);
             for (Tuile* t : tous_dans<Tuile>(*e.jeu->courant.jeu.get()))
                 if (t->valeur != "chat") {
                     e.cliquer(t);
                     break;
                 }
             e.h.avancer(2);
         },
         "indice", std::string("Un in/di/ce : ") + INDICE, 5, "moustaches"},
        {"fiche de règle", enigme("fiche-voix"), "explication", FICHE, 1, "l'entend"},
        {"résultat",
         [](EssaiVoix& e) {
             e.jeu->jouer_niveau(0, 0);
             e.jeu->sequence.seq_i = static_cast<int>(e.jeu->sequence.seq.size()) - 1;
             e.jeu->etape();
             e.attendre(0.6);
         },
         "message", "Par/fait, au/cu/ne er/reur !", 1, "aucune"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EssaiVoix e;
        ASSERT_TRUE(Voix::disponible());
        e.attendre(0.5);
        c.aller(e);
        e.jusqu_au_silence();
        e.dit = {};
        Etiquette* l = e.h.trouver<Etiquette>(c.etiquette);
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(e.appuyer_mot(l, c.balise, c.mot));
        e.h.avancer();
        ASSERT_TRUE(Voix::parle());
        e.jusqu_au_silence();
        EXPECT_EQ(e.dit.mots, (std::vector<std::string>{c.dit}));
        EXPECT_GE(e.dit.syllabes.size(), 2u) << "ses syllabes d'abord";
    }
}
