// Les règles d'une énigme, jouées par le vrai chemin des entrées : la fiche choisie dans un niveau,
// la fiche ouverte par-dessus l'énigme et ce qui la ferme, la règle montrée après une victoire, les
// fiches et les tags vus, sauvés puis relus.
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <set>

#include <algorithm>

#include "aide_ecran_enigme.h"
#include "aide_jeux.h"
#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "moteur/systeme/hasard.h"
#include "lecture/syllabes.h"
#include "moteur/arbre/panneau.h"
#include "moteur/controles/etiquette.h"
#include "presentation/decor.h"

namespace {
constexpr const char* ENIGMES = R"(=== regle
id: fiche-b1
tags: son-b | commun
titre: Fi/che un

=== regle
id: fiche-b2
tags: son-b
titre: Fi/che deux

=== regle
id: fiche-b3
tags: son-b | autre
titre: Fi/che trois
texte: Le/ son/ b.
exemple: un/ bal | un/ bol

=== quiz
id: q-b
tags: son-b
bon: bal
faux: bol | bel

=== quiz
id: q-ecrite
tags: son-c
bon: rat
faux: riz | ras
regle_titre: Le/ rat/
regle: Un/ rat/ court/ vi/te.
exemple: un/ rat/ | deux/ rats/

=== quiz
id: q-ecrite-monde
tags: monde1 | son-d
bon: mur
faux: mir | mor
regle: Un/ mur/ de/ pier/res/.

=== quiz
id: q-ecrite-monde-seul
tags: monde1
bon: sel
faux: sol | sal
regle: Du/ sel/ dans/ la/ sou/pe/.

=== quiz
id: q-ecrite-sans-tags
bon: pot
faux: pas | pie
regle: Un/ pot/ de/ miel/.

=== memoire
id: m-b
tags: son-b
paire: chat | chien
paire: lit | lot
)";

// Trois niveaux : l'un inclut deux fiches, l'autre filtre sur deux tags, le dernier rien.
constexpr const char* MONDE = R"(monde: Rè/gles
couleur: #2a9d4f
decor: foret

=== niveau
titre: In/clu/se
texte: Bon/jour/ !
inclure: fiche-b3 | fiche-b2
filtre_ortho: commun | autre
enigmes: 0

=== niveau
titre: Fil/tre
texte: Bon/jour/ !
filtre_ortho: commun | autre
enigmes: 0

=== niveau
titre: Sans/ rien
texte: Bon/jour/ !
enigmes: 0
)";

const std::string& ressources() {
    static const std::string d = ressources_essai({{"enigmes/regles_essai.txt", ENIGMES}, {"mondes/1_regles.txt", MONDE}});
    return d;
}

struct Essai : EssaiEnigme {
    explicit Essai(bool sauvegarde = false) : EssaiEnigme(ressources(), sauvegarde) {}

    // Les appels de l'action de retour de l'énigme, comptés sans la changer.
    int retours = 0;

    void jouer(Mode mode, int niveau, const std::vector<std::string>& ids) {
        EssaiEnigme::jouer(mode, niveau, ids);
        // L'action de retour de l'énigme est seulement comptée : l'énigme reste à l'écran.
        if (jeu->courant.retour) jeu->courant.retour = [this] { ++retours; };
    }
    Controle* voile() const { return jeu->courant.overlay.get(); }
    // Le titre de la fiche montrée (par-dessus ou sur son écran), vide sans fiche.
    std::string fiche() {
        Panneau* f = h.trouver<Panneau>("fiche");
        const Etiquette* t = f ? trouver_dans<Etiquette>(*f, "titre") : nullptr;
        return t ? t->texte_brut() : "";
    }
    std::size_t messages() { return h.tous<Controle>("message bref").size(); }
};
}  // namespace

TEST(Regles, LaFicheChoisieDansUnNiveau) {
    struct Cas {
        Mode mode;
        int niveau;
        const char* fiche;
    };
    const Cas cas[] = {
        // La première incluse dans l'ordre du catalogue gagne, même quand une fiche des tags du
        // filtre vient avant elle.
        {Mode::Niveau, 0, "Fiche deux"},
        // Sinon la dernière qui porte un tag du filtre.
        {Mode::Niveau, 1, "Fiche trois"},
        // Sinon la première qui partage un tag.
        {Mode::Niveau, 2, "Fiche un"},
        // Hors d'un niveau, le niveau ne compte pas.
        {Mode::Entrainement, 1, "Fiche un"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(nom(c.mode)) + " " + std::to_string(c.niveau));
        Essai e;
        e.jouer(c.mode, c.niveau, {"q-b"});
        ASSERT_TRUE(e.cliquer("La règle"));
        e.h.avancer();
        ASSERT_TRUE(e.voile());
        EXPECT_EQ(e.fiche(), c.fiche);
    }
}

TEST(Regles, ReglesDUneEnigme) {
    // Ce que la fiche ouverte par « La règle » montre, dans le niveau 2 (son filtre : commun, autre).
    struct Cas {
        std::string enigme;  // vide : la quiz sans fiche de ses tags
        std::string titre;   // vide : pas de bouton « La règle »
        std::vector<std::string> textes;
        std::string vue;  // l'id noté au carnet, vide : rien
    };
    const Cas cas[] = {
        // Écrite dans l'énigme : sans id (jamais au carnet), même s'il existe des fiches de ses tags.
        {"q-ecrite", "Le rat", {"Un rat court vite.", "un rat", "deux rats"}, ""},
        // Une fiche : ses champs à elle.
        {"q-b", "Fiche trois", {"Le son b.", "un bal", "un bol"}, "fiche-b3"},
        // Une fiche de règle n'a pas de règle ; une énigme sans fiche de ses tags non plus.
        {"fiche-b1", "", {}, ""},
        {"", "", {}, ""},
        // Seul le filtre d'orthographe compte, même pour une énigme de logique.
        {"m-b", "Fiche trois", {}, "fiche-b3"},
    };
    const Bloc ailleurs = bloc_de("=== quiz\nid: q-ailleurs\ntags: ailleurs\nbon: a\nfaux: b\n");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.enigme);
        Essai e;
        if (c.enigme.empty()) {
            montrer_enigmes(*e.jeu, Mode::Niveau, 1, {&ailleurs});
            e.attendre(1.0);
        } else {
            e.jouer(Mode::Niveau, 1, {c.enigme});
        }
        Bouton* regle = e.bouton("La règle");
        EXPECT_EQ(regle != nullptr, !c.titre.empty());
        if (!regle) continue;
        ASSERT_TRUE(e.cliquer(regle));
        e.h.avancer();
        EXPECT_EQ(e.fiche(), c.titre);
        std::vector<std::string> montres;
        if (Panneau* f = e.h.trouver<Panneau>("fiche"))
            for (const Etiquette* t : tous_dans<Etiquette>(*f)) montres.push_back(t->texte_brut());
        for (const std::string& t : c.textes)
            EXPECT_NE(std::find(montres.begin(), montres.end(), t), montres.end()) << t;
        std::vector<std::string> vues;
        for (const auto& [id, vu] : e.jeu->progression.regles_vues) vues.push_back(id);
        EXPECT_EQ(vues, c.vue.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.vue});
    }
}

TEST(Regles, LaFicheOuverteArreteLePointeurEtSeFermeSansLeMessage) {
    enum class Fermeture { Bouton, Retour, Echap };
    for (const Fermeture f : {Fermeture::Bouton, Fermeture::Retour, Fermeture::Echap}) {
        SCOPED_TRACE(static_cast<int>(f));
        Essai e;
        e.jouer(Mode::Niveau, 0, {"q-b"});
        ASSERT_TRUE(e.cliquer("La règle"));
        e.h.avancer();
        ASSERT_TRUE(e.voile());
        // Rien dessous ne se presse (hors du bouton « Fermer », qui est par-dessus) ; une seconde
        // ouverture est refusée.
        const Rect fermer = e.bouton("Fermer")->rect_global();
        for (Tuile* t : tous_dans<Tuile>(*e.enigme()))
            if (!fermer.contient(e.h.centre_dessine(*t))) {
                EXPECT_FALSE(e.cliquer(t));
            }
        EXPECT_EQ(e.jeu->partie.erreurs_enigme, 0);
        EXPECT_FALSE(e.enigme()->fini);
        EXPECT_FALSE(e.cliquer("La règle"));
        EXPECT_EQ(e.h.tous<Controle>("voile de la règle").size(), 1u);
        switch (f) {
            case Fermeture::Bouton: EXPECT_TRUE(e.cliquer("Fermer")); break;
            case Fermeture::Retour: e.h.retour(); break;
            case Fermeture::Echap: e.h.touche(Touche::Echap); break;
        }
        e.h.avancer();
        EXPECT_FALSE(e.voile());
        EXPECT_TRUE(e.h.tous<Controle>("voile de la règle").empty());
        EXPECT_EQ(e.messages(), 0u);
        EXPECT_EQ(e.retours, 0);
        // Rendue, l'action de retour de l'énigme : d'abord le message, puis le départ.
        e.h.retour();
        e.h.avancer();
        EXPECT_EQ(e.messages(), 1u);
        EXPECT_EQ(e.retours, 0);
        e.attendre(1.0);
        e.h.retour();
        EXPECT_EQ(e.retours, 1);
        // Passé 2500 ms, le message revient.
        e.attendre(2.6);
        e.h.retour();
        e.h.avancer();
        EXPECT_EQ(e.retours, 1);
        EXPECT_EQ(e.messages(), 1u);
        const Etiquette* t = trouver_dans<Etiquette>(*e.h.trouver<Controle>("message bref"));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->texte_brut(), "Retouche Retour pour quitter le niveau");
        // Fermée, la fiche ne couvre plus l'énigme.
        EXPECT_TRUE(e.reussir());
    }
}

TEST(Regles, LeBoutonNeFaitRienUneFoisLEnigmeFinie) {
    Essai e;
    e.jouer(Mode::Niveau, 2, {"q-b"});
    ASSERT_TRUE(e.cliquer(e.tuile(true)));  // finie tout de suite, annoncée 0,7 s plus tard
    e.cliquer("La règle");
    e.h.avancer();
    EXPECT_FALSE(e.voile());
    e.attendre(0.75);
    ASSERT_TRUE(e.jeu->courant.bouton_regle);
    EXPECT_TRUE(e.jeu->courant.bouton_regle->desactive());
    EXPECT_TRUE(e.jeu->progression.regles_vues.empty());
}

// La mémoire attend 0,25 s après la dernière paire avant d'être finie : la fiche peut s'ouvrir
// là, et la victoire qui suit la ferme comme son bouton, en rendant le retour de l'énigme.
TEST(Regles, LaVictoireFermeLaFicheParSaPropreActionDeFermeture) {
    Essai e;
    e.jouer(Mode::Niveau, 2, {"m-b"});
    const auto carte = [&](const std::string& v, const Tuile* sauf = nullptr) -> Tuile* {
        for (Tuile* t : tous_dans<Tuile>(*e.enigme()))
            if (t != sauf && t->face_cachee && t->valeur == v) return t;
        return nullptr;
    };
    for (const auto& [a, b] : {std::pair{"chat", "chien"}, std::pair{"lit", "lot"}}) {
        Tuile* x = carte(a);
        ASSERT_TRUE(e.cliquer(x));
        ASSERT_TRUE(e.cliquer(carte(b, x)));
        if (std::string(a) == "chat") e.attendre(0.3);
    }
    ASSERT_FALSE(e.enigme()->fini);
    ASSERT_TRUE(e.cliquer("La règle"));
    e.h.avancer();
    ASSERT_TRUE(e.voile());
    EXPECT_EQ(e.fiche(), "Fiche un");
    e.attendre(1.0);  // finie, puis annoncée
    EXPECT_FALSE(e.voile());
    EXPECT_TRUE(e.h.tous<Controle>("voile de la règle").empty());
    EXPECT_TRUE(e.jeu->courant.bouton_regle->desactive());
    EXPECT_EQ(e.jeu->partie.reussies, 1);
    // Échap lance de nouveau l'action de retour de l'énigme, plus celle de la fiche.
    e.h.touche(Touche::Echap);
    EXPECT_EQ(e.retours, 1);
}

TEST(Regles, LaRegleEcriteApresUneVictoire) {
    struct Cas {
        const char* id;
        int fautes;
        bool tag_deja_vu;
        bool montree;
    };
    const Cas cas[] = {
        {"q-ecrite", 0, false, true},            // ses tags jamais vus
        {"q-ecrite", 0, true, false},            // déjà vus, et pas de faute
        {"q-ecrite", 1, true, true},             // une faute : toujours
        {"q-ecrite-sans-tags", 0, false, false},  // sans tags : seulement après une faute
        {"q-ecrite-sans-tags", 1, false, true},
        {"q-b", 1, false, false},  // une règle de fiche ne se montre jamais après une victoire
        // Le monde d'où une énigme se tire n'est pas une règle : déjà « vu », il ne cache rien…
        {"q-ecrite-monde", 0, true, true},
        // … et seul, il compte comme pas de tag du tout.
        {"q-ecrite-monde-seul", 0, false, false},
        {"q-ecrite-monde-seul", 1, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.fautes) + " " + std::to_string(c.tag_deja_vu));
        Essai e;
        if (c.tag_deja_vu) e.jeu->partie.tags_vus.insert({"son-c", "monde1"});
        e.jouer(Mode::Niveau, 2, {c.id});
        for (int i = 0; i < c.fautes; ++i) ASSERT_TRUE(e.faute());
        ASSERT_TRUE(e.reussir());
        e.attendre(1.2);
        EXPECT_TRUE(e.enigme());  // encore la pause
        e.attendre(0.2);
        if (!c.montree) {
            EXPECT_EQ(e.jeu->partie.mode, Mode::Titre);  // la séquence est finie
            continue;
        }
        EXPECT_FALSE(e.enigme());
        EXPECT_EQ(e.fiche(), Syl::plain(Banque::val(e.bloc(c.id), "regle_titre")));
        EXPECT_NE(e.bouton("Suite  ▶"), nullptr);
        EXPECT_EQ(e.jeu->services.fond->type, "foret");
        EXPECT_FALSE(e.jeu->services.fond->leger);
        for (const std::string& t : e.bloc(c.id).tags) EXPECT_TRUE(e.jeu->partie.tags_vus.count(t)) << t;
        // Une règle écrite n'entre jamais au carnet.
        EXPECT_TRUE(e.jeu->progression.regles_vues.empty());
        // « Suite » (ou le retour) continue la séquence.
        e.attendre(0.4);
        if (c.fautes)
            e.h.retour();
        else
            EXPECT_TRUE(e.cliquer("Suite  ▶"));
        EXPECT_EQ(e.jeu->partie.mode, Mode::Titre);
    }
}

TEST(Regles, FichesEtTagsVusSauvesPuisRelus) {
    std::string sauve;
    {
        Essai e(true);
        e.jouer(Mode::Niveau, 0, {"fiche-b3", "q-b"});
        // Une fiche jouée : sans consigne, sans mascotte, sans bouton de règle ; pas une étoile.
        EXPECT_FALSE(e.jeu->courant.vuraz);
        EXPECT_FALSE(e.jeu->courant.bouton_regle);
        ASSERT_TRUE(e.jeu->courant.indice_lbl);
        EXPECT_FALSE(e.jeu->courant.indice_lbl->visible());
        EXPECT_EQ(e.jeu->courant.points_etoiles.size(), 1u);
        ASSERT_TRUE(e.cliquer("J'ai compris !"));
        // Vue et sauvée, puis l'énigme suivante tout de suite : ni bandeau ni attente.
        EXPECT_EQ(e.jeu->progression.regles_vues, (std::map<std::string, bool>{{"fiche-b3", true}}));
        EXPECT_EQ(e.jeu->partie.tags_vus, (std::set<std::string>{"son-b", "autre"}));
        ASSERT_TRUE(e.enigme());
        EXPECT_EQ(e.enigme()->e.id, "q-b");
        EXPECT_EQ(e.h.trouver<Panneau>("bravo"), nullptr);
        // Ouverte par le bouton : la fiche incluse par le niveau.
        e.attendre(1.0);
        ASSERT_TRUE(e.cliquer("La règle"));
        EXPECT_EQ(e.jeu->progression.regles_vues,
                  (std::map<std::string, bool>{{"fiche-b2", true}, {"fiche-b3", true}}));
        sauve = e.donnees.lire("progression.cfg");
    }
    Essai relu(true);
    relu.donnees.ecrire("progression.cfg", sauve);
    relu.jeu->progression._lire_sauvegarde(relu.jeu->catalogue, relu.jeu->services.son);
    EXPECT_EQ(relu.jeu->progression.regles_vues,
              (std::map<std::string, bool>{{"fiche-b2", true}, {"fiche-b3", true}}));
    // Les tags vus ne vivent que le temps d'une partie.
    EXPECT_TRUE(relu.jeu->partie.tags_vus.empty());
}

TEST(Regles, EnModeTestLesTagsSeulement) {
    Essai e(true);
    e.jouer(Mode::Test, 0, {"fiche-b1"});
    ASSERT_TRUE(e.cliquer("J'ai compris !"));
    EXPECT_TRUE(e.jeu->progression.regles_vues.empty());
    EXPECT_EQ(e.jeu->partie.tags_vus, (std::set<std::string>{"son-b", "commun"}));
    // La même fiche, de nouveau.
    ASSERT_TRUE(e.enigme());
    EXPECT_EQ(e.enigme()->e.id, "fiche-b1");
    e.jouer(Mode::Test, 0, {"q-b"});
    ASSERT_TRUE(e.cliquer("La règle"));
    EXPECT_TRUE(e.voile());
    EXPECT_TRUE(e.jeu->progression.regles_vues.empty());
    EXPECT_FALSE(e.donnees.existe("progression.cfg"));
}
