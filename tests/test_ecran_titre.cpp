// L'écran titre : ses rangées selon le contenu, le bandeau des problèmes, les options qui se sauvent
// et refont l'écran, les thèmes (fond refait, bouton enfoncé, focus, retour après redémarrage).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "aide_dossier.h"
#include "aide_ecrans.h"
#include "lecture/syllabes.h"
#include "moteur/arbre/boite.h"
#include "moteur/audio/mixeur.h"
#include "moteur/controles/etiquette.h"
#include "presentation/decor.h"
#include "presentation/vuraz.h"
#include "son/son.h"
#include "voix/voix.h"

namespace {
using Json = nlohmann::json;

// Une énigme valide, deux fiches de règle valides.
constexpr const char* ENIGMES = R"(=== quiz
id: q1
bon: chat
faux: chien
=== quiz
id: q2
bon: loup
faux: lit
=== regle
id: r1
titre: Les/ ac/cents
=== regle
id: r2
texte: Un/ mot/ a/ des/ syl/la/bes.
)";

// Le réglage de l'aide à la lecture et le thème des mascottes sont communs à tout le programme :
// chaque essai repart des valeurs du démarrage.
class EcranTitre : public ::testing::Test {
protected:
    void SetUp() override {
        Syl::actif = true;
        Syl::choisir_palette(0);
        Vuraz::theme_visuel.clear();
    }
};

// Un dossier de ressources : ces énigmes et ce monde (vide : aucun monde).
struct Contenu {
    DossierTemp dossier;
    Contenu(const std::string& enigmes, const std::string& monde) {
        dossier.ecrire("enigmes/e.txt", enigmes);
        dossier.ecrire("mondes/a.txt", monde);
    }
};
constexpr const char* UN_MONDE = "monde: Le/ jar/din\n\n=== niveau\ntexte: Bon/jour/ !\n";

// Le jeu relancé sur un fichier de progression déjà écrit, lu au démarrage comme en vrai.
struct JeuRelance {
    DossierDonnees donnees;
    Harnais h{1280, 720};
    JeuPrincipal* jeu = nullptr;
    explicit JeuRelance(const std::string& fichier) {
        donnees.ecrire("progression.cfg", fichier);
        auto j = std::make_unique<JeuPrincipal>();
        j->progression.sous_harnais_aussi = true;
        jeu = h.ajouter(std::move(j));
        h.avancer();
    }
};

std::vector<std::string> legendes(Controle* rangee) {
    std::vector<std::string> v;
    for (Bouton* b : tous_dans<Bouton>(*rangee)) v.push_back(b->legende());
    return v;
}

Boite* rangee(JeuEssai& e, const std::string& nom) { return e.h.trouver<Boite>(nom); }

std::vector<std::string> themes_enfonces(JeuPrincipal& jeu) {
    std::vector<std::string> v;
    for (const auto& b : jeu.courant.boutons_themes)
        if (b && b->enfonce()) v.push_back(b->legende());
    return v;
}

Json fichier_sauve(const JeuEssai& e) { return Json::parse(e.donnees.lire("progression.cfg")); }

// Les options du jeu d'essai, champ par champ.
JeuEssai::Options essai(const std::string& ressources, bool sauvegarde = false, bool dessin = false) {
    JeuEssai::Options o;
    o.ressources = ressources;
    o.sauvegarde = sauvegarde;
    o.dessin = dessin;
    return o;
}

bool dans_le_canevas(const Rect& r) { return r.x >= 0 && r.y >= 0 && r.droite() <= 1280 && r.bas() <= 720; }
}  // namespace

TEST_F(EcranTitre, LesRangeesSuiventLeContenu) {
    struct Cas {
        const char* nom;
        std::string enigmes, monde;
        std::vector<std::string> jouer, carnet;
        std::string bandeau;  // vide : pas de bandeau
    };
    const std::vector<Cas> cas = {
        {"un monde, deux fiches", ENIGMES, UN_MONDE, {"Jouer  ▶", "Séance du jour"}, {"Le carnet de Vuraz  (0/2)"}, ""},
        // Sans monde, la rangée de l'histoire est là mais vide ; tout le reste reste.
        {"sans monde", ENIGMES, "monde: Rien\n", {}, {"Le carnet de Vuraz  (0/2)"}, ""},
        // Une fiche fautive n'ouvre pas le carnet ; ses problèmes vont au bandeau.
        {"trois problèmes, aucune fiche valide",
         "=== regle\nid: r\n=== quiz\nid: a\n=== quiz\nid: b\nbon: x\n",
         UN_MONDE,
         {"Jouer  ▶", "Séance du jour"},
         {},
         "3 problèmes dans les fichiers d'énigmes — lancer avec « -- --check » pour les voir."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Contenu contenu(c.enigmes, c.monde);
        JeuEssai e(essai(contenu.dossier.chemin()));
        e.attendre(0.4);
        EXPECT_EQ(legendes(rangee(e, "jouer")), c.jouer);
        EXPECT_EQ(legendes(rangee(e, "entraînement")), (std::vector<std::string>{"Tout", "Logique", "Orthographe"}));
        EXPECT_EQ(legendes(rangee(e, "carnet et révision")), c.carnet);
        EXPECT_EQ(legendes(rangee(e, "options")),
                  (std::vector<std::string>{"Couleurs : bleu/rouge", "Sons : oui", "Musique : oui",
                                            Voix::disponible() ? "Voix : oui" : "Voix : absente"}));
        EXPECT_EQ(legendes(rangee(e, "ChoixTheme")), (std::vector<std::string>{"Aucun", "Halloween", "Noël"}));

        Controle* bandeau = e.h.trouver<Controle>("problèmes");
        ASSERT_EQ(bandeau != nullptr, !c.bandeau.empty());
        if (bandeau) {
            EXPECT_EQ(trouver_dans<Etiquette>(*bandeau)->texte_brut(), c.bandeau);
            // Toute la largeur, 40 de haut, collé au bas ; la colonne s'arrête au-dessus.
            const Rect r = bandeau->rect_global();
            EXPECT_EQ(r.x, 0);
            EXPECT_EQ(r.l, 1280);
            EXPECT_EQ(r.y, 680);
            EXPECT_EQ(r.h, 40);
            EXPECT_LE(rangee(e, "ChoixTheme")->rect_global().bas(), 680.5f);
        }
        // Rien sur l'étagère sombre du bas du fond, où un texte ne se lit pas (le bandeau des
        // problèmes y est posé sur son papier).
        const float etagere = haut_de_l_etagere(*e.jeu->services.fond);
        ASSERT_LT(etagere, 720);
        for (const char* nom : {"personnages", "titre", "sous-titre", "jouer", "entraînement", "carnet et révision",
                                "options", "ChoixTheme"}) {
            const Controle* r = e.h.trouver<Controle>(nom);
            ASSERT_NE(r, nullptr) << nom;
            EXPECT_LE(r->rect_global().bas(), etagere) << nom;
        }
        // Tout bouton est à l'écran et pressable, même quand la colonne a dû être réduite.
        for (Bouton* b : tous_dans<Bouton>(*e.ecran())) {
            EXPECT_TRUE(dans_le_canevas(b->rect_global())) << b->legende();
            EXPECT_TRUE(e.h.atteint(b, e.h.centre_dessine(*b))) << b->legende();
        }
    }
}

TEST_F(EcranTitre, LeCarnetEtLaRevisionComptent) {
    Contenu contenu(ENIGMES, UN_MONDE);
    JeuEssai e(essai(contenu.dossier.chemin()));
    e.jeu->progression.regles_vues["r2"] = true;
    e.jeu->progression.a_revoir = {{"q1", 2}, {"q2", 1}};
    e.jeu->titre();
    e.attendre(0.4);
    EXPECT_EQ(legendes(rangee(e, "carnet et révision")),
              (std::vector<std::string>{"Le carnet de Vuraz  (1/2)", "Révision  (2)"}));
    // Sans compteur, plus de révision.
    e.jeu->progression.a_revoir.clear();
    e.jeu->titre();
    e.attendre(0.4);
    EXPECT_EQ(legendes(rangee(e, "carnet et révision")), (std::vector<std::string>{"Le carnet de Vuraz  (1/2)"}));
}

TEST_F(EcranTitre, TroisAppuisSurCouleursFontLeTour) {
    JeuEssai e(essai("", true));
    e.attendre(0.4);
    struct Pas {
        std::string legende;
        bool actif;
        int palette;
    };
    const std::vector<Pas> tour = {{"Couleurs : bleu/orange", true, 1}, {"Couleurs : non", false, 1},
                                   {"Couleurs : bleu/rouge", true, 0}};
    std::string avant = "Couleurs : bleu/rouge";
    for (const Pas& p : tour) {
        SCOPED_TRACE(p.legende);
        const PoigneeFaible<Controle> ecran = e.jeu->courant.ecran;
        ASSERT_TRUE(e.cliquer(avant));
        // L'écran est refait : l'ancien est parti, et l'appui qui suit de trop près est avalé.
        EXPECT_FALSE(ecran);
        e.h.avancer();
        ASSERT_NE(e.bouton(p.legende), nullptr);
        EXPECT_EQ(Syl::actif, p.actif);
        EXPECT_EQ(Syl::palette(), p.palette);
        const Json f = fichier_sauve(e);
        EXPECT_EQ(f["options"]["couleurs"], p.actif);
        EXPECT_EQ(f["options"]["palette"], p.palette);
        e.cliquer(p.legende);
        EXPECT_NE(e.bouton(p.legende), nullptr);
        e.attendre(0.4);
        avant = p.legende;
    }
}

TEST_F(EcranTitre, SonsEtMusiqueBasculentEtCoupentLeurBus) {
    struct Cas {
        std::string option, bus, cle;
        bool Son::*etat;
    };
    for (const Cas& c : {Cas{"Sons : ", "Effets", "sons", &Son::effets_actifs},
                         Cas{"Musique : ", "Musique", "musique", &Son::musique_active}}) {
        SCOPED_TRACE(c.option);
        JeuEssai e(essai("", true));
        e.attendre(0.4);
        Mixeur& mixeur = e.jeu->services.son->mixeur();
        for (const bool oui : {false, true}) {
            ASSERT_TRUE(e.cliquer(c.option + (oui ? "non" : "oui")));
            e.attendre(0.4);
            EXPECT_NE(e.bouton(c.option + (oui ? "oui" : "non")), nullptr);
            EXPECT_EQ(e.jeu->services.son->*c.etat, oui);
            EXPECT_EQ(mixeur.muet(mixeur.index_bus(c.bus)), !oui);
            EXPECT_EQ(fichier_sauve(e)["options"][c.cle], oui);
        }
    }
}

TEST_F(EcranTitre, NoelRefaitLeFondToutDeSuiteEtRevientApresRedemarrage) {
    std::string fichier;
    {
        JeuEssai e(essai("", true));
        e.attendre(0.4);
        EXPECT_EQ(themes_enfonces(*e.jeu), std::vector<std::string>{"Aucun"});
        const PoigneeFaible<Controle> ecran = e.jeu->courant.ecran;
        std::vector<PoigneeFaible<Controle>> options;
        for (Bouton* b : tous_dans<Bouton>(*rangee(e, "options"))) options.push_back(b->poignee());
        Decor& fond = *e.jeu->services.fond;
        long long constructions = fond.nb_constructions();

        ASSERT_TRUE(e.cliquer("Noël"));
        // Le fond est refait dans l'appui même ; l'écran, lui, n'est pas refait.
        EXPECT_EQ(fond.theme_visuel, "noel");
        EXPECT_GT(fond.nb_constructions(), constructions);
        EXPECT_TRUE(ecran);
        for (const auto& o : options) EXPECT_TRUE(o);
        EXPECT_EQ(themes_enfonces(*e.jeu), std::vector<std::string>{"Noël"});
        EXPECT_EQ(fichier_sauve(e)["options"]["theme"], "noel");
        // Le lutin porte le bonnet dès l'image suivante.
        e.h.avancer();
        ASSERT_EQ(e.h.tous<Vuraz>().size(), 2u);
        for (Vuraz* v : e.h.tous<Vuraz>())
            EXPECT_TRUE(v->perso != "vazuvodod" || v->image_courante().starts_with("vazuvodod_noel"))
                << v->image_courante();

        // Déjà enfoncé : il le reste, le fond est refait et tout est sauvé de nouveau.
        std::filesystem::remove(e.donnees.fichier("progression.cfg"));
        constructions = fond.nb_constructions();
        ASSERT_TRUE(e.cliquer("Noël"));
        EXPECT_EQ(themes_enfonces(*e.jeu), std::vector<std::string>{"Noël"});
        EXPECT_GT(fond.nb_constructions(), constructions);
        ASSERT_TRUE(e.donnees.existe("progression.cfg"));
        fichier = e.donnees.lire("progression.cfg");
    }
    Vuraz::theme_visuel.clear();
    JeuRelance r(fichier);
    r.h.avancer_ms(400);
    EXPECT_EQ(themes_enfonces(*r.jeu), std::vector<std::string>{"Noël"});
    EXPECT_EQ(r.jeu->services.fond->theme_visuel, "noel");
    EXPECT_EQ(Vuraz::theme_visuel, "noel");
}

TEST_F(EcranTitre, LesThemesSeChoisissentAuClavierAvecLeurCadreDeFocus) {
    JeuEssai e(essai("", false, true));
    e.attendre(0.4);
    Bouton* aucun = e.bouton("Aucun");
    ASSERT_NE(aucun, nullptr);
    // Seuls les boutons de thème prennent le focus.
    for (Bouton* b : tous_dans<Bouton>(*e.ecran()))
        EXPECT_EQ(b->prend_focus(), b->legende() == "Aucun" || b->legende() == "Halloween" || b->legende() == "Noël")
            << b->legende();
    // Le bord gauche du bouton, à mi-hauteur : le cadre du bouton, puis le cadre de focus par-dessus.
    const auto bord = [&] {
        const Rect r = aucun->rect_global();
        return e.h.capture().pixel(static_cast<int>(r.x) + 1, static_cast<int>(r.y + r.h / 2));
    };
    const Couleur orange = Couleur::rgb(0xf4a261);
    const auto est_orange = [&](const Couleur& c) {
        return std::abs(c.r8() - orange.r8()) <= 2 && std::abs(c.g8() - orange.g8()) <= 2 &&
               std::abs(c.b8() - orange.b8()) <= 2;
    };
    EXPECT_FALSE(est_orange(bord()));
    e.h.touche(Touche::Tab);
    e.h.avancer();
    EXPECT_TRUE(aucun->a_le_focus());
    EXPECT_TRUE(est_orange(bord()));
    // Tab passe à Halloween, Entrée le choisit.
    e.h.touche(Touche::Tab);
    e.h.touche(Touche::Entree);
    EXPECT_EQ(e.jeu->progression.theme_visuel, "halloween");
    EXPECT_EQ(themes_enfonces(*e.jeu), std::vector<std::string>{"Halloween"});
}
