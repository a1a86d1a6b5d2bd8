// Les écrans de choix : grilles des mondes et des niveaux (colonnes, cartes, étoiles, tout à l'écran),
// mondes voisins, monde retenu, carnet et fiche, retours et Échap de chaque écran.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "aide_dossier.h"
#include "aide_ecrans.h"
#include "lecture/syllabes.h"
#include "moteur/arbre/boite.h"
#include "moteur/arbre/panneau.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/image_controle.h"
#include "presentation/carte.h"
#include "presentation/sprites.h"
#include "presentation/ui.h"

namespace {
const std::vector<Couleur> COULEURS = {Couleur::rgb(0xc8692a), Couleur::rgb(0x2a9d4f), Couleur::rgb(0x8e6bbf),
                                       Couleur::rgb(0x1d5fa8)};

// Des mondes d'essai : niveaux[i] niveaux dans le monde i (m01.txt, m02.txt…, titres « Monde 1 »…),
// le niveau 1 de chaque monde titré « La mare », les autres sans titre ; et ces énigmes.
struct Mondes {
    DossierTemp dossier;
    explicit Mondes(const std::vector<int>& niveaux, const std::string& enigmes = "", bool resumes = false) {
        dossier.ecrire("enigmes/e.txt", enigmes);
        for (std::size_t i = 0; i < niveaux.size(); ++i) {
            std::string f = "monde: Mon/de " + std::to_string(i + 1) + "\ncouleur: #" + hex(i) + "\n";
            if (resumes) f += "resume: Un/ long/ che/min/ dans/ les/ bois/, a/vec/ des/ é/nig/mes.\n";
            for (int n = 0; n < niveaux[i]; ++n)
                f += std::string("\n=== niveau\n") + (n == 0 ? "titre: La/ ma/re\n" : "") + "texte: Bon/jour/ !\n";
            dossier.ecrire(std::string("mondes/m") + (i < 9 ? "0" : "") + std::to_string(i + 1) + ".txt", f);
        }
    }
    static std::string hex(std::size_t i) {
        const Couleur& c = COULEURS[i % COULEURS.size()];
        char t[8];
        std::snprintf(t, sizeof t, "%02x%02x%02x", c.r8(), c.g8(), c.b8());
        return t;
    }
};

JeuEssai::Options essai(const std::string& ressources, bool sauvegarde = false) {
    JeuEssai::Options o;
    o.ressources = ressources;
    o.sauvegarde = sauvegarde;
    return o;
}

// Un appui par le vrai chemin, puis le temps que la garde du nouvel écran passe.
void presser(JeuEssai& e, const Controle* c) {
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(e.cliquer(c));
    e.attendre(0.4);
}
void presser(JeuEssai& e, const std::string& legende) { presser(e, e.bouton(legende)); }

Carte* carte(JeuEssai& e, const std::string& nom) { return e.h.trouver<Carte>(nom); }

// Le titre de l'écran : celui de l'en-tête, de l'écran titre ou de la fiche.
std::string ecran_de(JeuEssai& e) {
    Etiquette* t = e.h.trouver<Etiquette>("titre");
    return t ? t->texte_brut() : "";
}

// Les cartes de l'écran, regroupées en rangées (de haut en bas) : combien par rangée. Leur place dans
// la grille, sans les transformations du dessin (une carte survolée grandit).
std::vector<int> rangees(const std::vector<Carte*>& cartes) {
    std::map<int, int> par_y;
    for (const Carte* c : cartes) ++par_y[static_cast<int>(std::lround(c->position().y))];
    std::vector<int> v;
    for (const auto& [y, n] : par_y) v.push_back(n);
    return v;
}

// Chaque carte est dessinée dans le canevas et un appui en son centre l'atteint.
void tout_a_l_ecran(JeuEssai& e, const std::vector<Carte*>& cartes) {
    for (const Carte* c : cartes) {
        const Rect r = c->rect_global();
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.droite() <= 1280.5f && r.bas() <= 720.5f) << c->nom();
        EXPECT_TRUE(e.h.atteint(c, e.h.centre_dessine(*c))) << c->nom();
    }
}

std::vector<std::string> sprites(Controle* rangee) {
    std::vector<std::string> v;
    for (ImageControle* i : tous_dans<ImageControle>(*rangee))
        v.push_back(i->texture() == Sprites::texture("etoile") ? "etoile" : "etoile_vide");
    return v;
}

std::vector<std::string> legendes(Controle* rangee) {
    std::vector<std::string> v;
    for (Bouton* b : tous_dans<Bouton>(*rangee)) v.push_back(b->legende());
    return v;
}

// Le bouton a la face de cette couleur (le cadre au repos de la trousse).
bool de_couleur(const Bouton* b, const Couleur& c) {
    return b && b->style(EtatBouton::Normal) == UI::bouton(b->legende(), b->taille_police(), c)->style(EtatBouton::Normal);
}

nlohmann::json fichier_sauve(const JeuEssai& e) { return nlohmann::json::parse(e.donnees.lire("progression.cfg")); }
}  // namespace

TEST(EcransChoix, LesMondesSurDeuxOuTroisColonnesTiennentALEcran) {
    struct Cas {
        int mondes, colonnes;
        float largeur;
        std::vector<int> rangees;
    };
    for (const Cas& c : {Cas{4, 2, 540, {2, 2}}, Cas{5, 3, 360, {3, 2}}, Cas{7, 3, 360, {3, 3, 1}},
                         Cas{10, 3, 360, {3, 3, 3, 1}}}) {
        SCOPED_TRACE(c.mondes);
        Mondes mondes(std::vector<int>(static_cast<std::size_t>(c.mondes), 1), "", true);
        JeuEssai e(essai(mondes.dossier.chemin()));
        e.attendre(0.4);
        presser(e, "Jouer  ▶");
        EXPECT_EQ(ecran_de(e), "Choisis un monde");
        const std::vector<Carte*> cartes = e.h.tous<Carte>();
        ASSERT_EQ(cartes.size(), static_cast<std::size_t>(c.mondes));
        for (const Carte* k : cartes) EXPECT_EQ(k->taille().x, c.largeur);
        EXPECT_EQ(rangees(cartes), c.rangees);
        tout_a_l_ecran(e, cartes);
        // La dernière carte ouvre son monde, même quand la grille a dû être réduite.
        presser(e, cartes.back());
        EXPECT_EQ(ecran_de(e), std::to_string(c.mondes) + ". Monde " + std::to_string(c.mondes));
    }
}

TEST(EcransChoix, LaCarteDUnMondeCompteSesEtoiles) {
    Mondes mondes({1, 2, 1});
    JeuEssai e(essai(mondes.dossier.chemin()));
    auto& etoiles = e.jeu->progression.etoiles;
    etoiles["m01.txt#0"] = 3;
    etoiles["m02.txt#1"] = 1;
    e.attendre(0.4);
    presser(e, "Jouer  ▶");
    struct Cas {
        const char* carte;
        std::string titre, compte, icone;
    };
    // « niveaux » toujours au pluriel ; l'étoile est pleine dès qu'un niveau en a une.
    for (const Cas& c : {Cas{"monde 1", "1. Monde 1", "3 / 3   ·   1 niveaux  ·  maîtrisé !", "etoile"},
                         Cas{"monde 2", "2. Monde 2", "1 / 6   ·   2 niveaux", "etoile"},
                         Cas{"monde 3", "3. Monde 3", "0 / 3   ·   1 niveaux", "etoile_vide"}}) {
        SCOPED_TRACE(c.carte);
        Carte* k = carte(e, c.carte);
        ASSERT_NE(k, nullptr);
        Etiquette* titre = trouver_dans<Etiquette>(*k, "titre");
        EXPECT_EQ(titre->texte_brut(), c.titre);
        // Le numéro est aux couleurs du monde.
        const std::size_t i = static_cast<std::size_t>(c.titre[0] - '1');
        EXPECT_EQ(titre->texte().front().texte, c.titre.substr(0, 2));
        EXPECT_EQ(titre->texte().front().couleur, COULEURS[i]);
        Etiquette* compte = trouver_dans<Etiquette>(*k, "étoiles");
        EXPECT_EQ(compte->texte_brut(), c.compte);
        EXPECT_EQ(sprites(compte->parent()), std::vector<std::string>{c.icone});
        EXPECT_EQ(trouver_dans<Etiquette>(*k, "résumé"), nullptr);
    }
}

TEST(EcransChoix, LesNiveauxEnRangeesEtLeursEtoiles) {
    struct Cas {
        int niveaux;
        std::vector<int> rangees;
    };
    for (const Cas& c : {Cas{1, {1}}, Cas{4, {4}}, Cas{5, {3, 2}}, Cas{10, {3, 3, 3, 1}}}) {
        SCOPED_TRACE(c.niveaux);
        Mondes mondes({c.niveaux});
        JeuEssai e(essai(mondes.dossier.chemin()));
        e.jeu->progression.etoiles["m01.txt#0"] = 2;
        e.attendre(0.4);
        presser(e, "Jouer  ▶");
        presser(e, carte(e, "monde 1"));
        EXPECT_EQ(ecran_de(e), "1. Monde 1");
        const std::vector<Carte*> cartes = e.h.tous<Carte>();
        ASSERT_EQ(cartes.size(), static_cast<std::size_t>(c.niveaux));
        for (const Carte* k : cartes) EXPECT_EQ(k->taille().x, 340);
        EXPECT_EQ(rangees(cartes), c.rangees);
        tout_a_l_ecran(e, cartes);
        // Quatre cartes de 340 font 1426 de large : réduites, elles tiennent dans les 1184 entre les marges.
        if (c.niveaux == 4) {
            EXPECT_LE(cartes.back()->rect_global().droite() - cartes.front()->rect_global().x, 1184.5f);
            EXPECT_GE(cartes.front()->rect_global().x, 47.5f);
        }
        EXPECT_TRUE(e.cliquer(cartes.back()));

        // Le numéro aux couleurs du monde, le titre ou « Niveau n », les étoiles gagnées.
        Carte* premiere = cartes.front();
        EXPECT_EQ(trouver_dans<Etiquette>(*premiere, "numéro")->texte_brut(), "1");
        EXPECT_EQ(trouver_dans<Etiquette>(*premiere, "numéro")->couleur(), COULEURS[0]);
        EXPECT_EQ(trouver_dans<Etiquette>(*premiere, "titre")->texte_brut(), "La mare");
        EXPECT_EQ(sprites(trouver_dans<Controle>(*premiere, "étoiles")),
                  (std::vector<std::string>{"etoile", "etoile", "etoile_vide"}));
        if (c.niveaux > 1) {
            EXPECT_EQ(trouver_dans<Etiquette>(*cartes[1], "titre")->texte_brut(), "Niveau 2");
            EXPECT_EQ(sprites(trouver_dans<Controle>(*cartes[1], "étoiles")),
                      (std::vector<std::string>{"etoile_vide", "etoile_vide", "etoile_vide"}));
        }
    }
}

TEST(EcransChoix, LesMondesVoisinsEtLeMondeRetenu) {
    Mondes mondes({1, 1, 1});
    JeuEssai e(essai(mondes.dossier.chemin(), true));
    e.attendre(0.4);
    presser(e, "Jouer  ▶");
    // Ouvrir une liste retient le monde, même sans rien y jouer.
    presser(e, carte(e, "monde 2"));
    EXPECT_EQ(fichier_sauve(e)["partie"]["monde"], 1);
    EXPECT_EQ(e.jeu->partie.mode, Mode::Titre);
    struct Cas {
        int monde;
        std::vector<std::string> voisins;
    };
    for (const Cas& c : {Cas{1, {"◀ Monde 1", "Monde 3 ▶"}}, Cas{0, {"Monde 2 ▶"}}, Cas{2, {"◀ Monde 2"}}}) {
        SCOPED_TRACE(c.monde);
        e.jeu->niveaux(c.monde);
        e.attendre(0.4);
        Controle* voisins = e.h.trouver<Controle>("mondes voisins");
        EXPECT_EQ(legendes(voisins), c.voisins);
        // Chaque voisin est à la couleur de son monde, le retour à celle de ce monde-ci.
        for (Bouton* b : tous_dans<Bouton>(*voisins)) {
            const int autre = b->legende().front() == 'M' ? c.monde + 1 : c.monde - 1;
            EXPECT_TRUE(de_couleur(b, COULEURS[static_cast<std::size_t>(autre)])) << b->legende();
        }
        EXPECT_TRUE(de_couleur(e.bouton("◀ Mondes"), COULEURS[static_cast<std::size_t>(c.monde)]));
    }
    // Du dernier au précédent, par le bouton : le monde ouvert est retenu.
    presser(e, "◀ Monde 2");
    EXPECT_EQ(ecran_de(e), "2. Monde 2");
    EXPECT_EQ(fichier_sauve(e)["partie"]["monde"], 1);
    presser(e, "Monde 3 ▶");
    EXPECT_EQ(ecran_de(e), "3. Monde 3");
    EXPECT_EQ(fichier_sauve(e)["partie"]["monde"], 2);

    // Un seul monde : aucun voisin.
    Mondes seul({2});
    JeuEssai s(essai(seul.dossier.chemin()));
    s.jeu->niveaux(0);
    s.attendre(0.4);
    EXPECT_TRUE(legendes(s.h.trouver<Controle>("mondes voisins")).empty());
}

TEST(EcransChoix, LeCarnetMontreToutesLesFichesValidesEtNOuvreQueLesVues) {
    // Aucune énigme ne renvoie à ces fiches ; r4 est fautive et n'est pas listée.
    Mondes mondes({1}, R"(=== regle
id: r1
titre: Les/ ac/cents
texte: L'ac/cent/ chan/ge le/ son/.
exemple: é/té | mè/re
=== regle
id: r2
titre: Le/ plu/riel
=== regle
id: r3
texte: Sans/ ti/tre.
=== regle
id: r4
)");
    JeuEssai e(essai(mondes.dossier.chemin()));
    e.jeu->progression.regles_vues = {{"r1", true}, {"r3", true}};
    e.jeu->titre();
    e.attendre(0.4);
    presser(e, "Le carnet de Vuraz  (2/3)");
    EXPECT_EQ(ecran_de(e), "Le carnet de Vuraz");
    EXPECT_EQ(e.h.trouver<Etiquette>("compte")->texte_brut(), "2 fiches retrouvées sur 3");
    ASSERT_EQ(e.h.tous<Carte>().size(), 3u);
    tout_a_l_ecran(e, e.h.tous<Carte>());

    struct Cas {
        const char* id;
        bool vue;
        std::string texte;
    };
    for (const Cas& c : {Cas{"r1", true, "Les accents"}, Cas{"r2", false, "? ? ?"}, Cas{"r3", true, ""}}) {
        SCOPED_TRACE(c.id);
        Carte* k = carte(e, std::string("fiche ") + c.id);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(trouver_dans<Etiquette>(*k)->texte_brut(), c.texte);
        EXPECT_EQ(trouver_dans<Etiquette>(*k)->couleur(), c.vue ? UI::ENCRE : UI::DOUX);
        EXPECT_EQ(k->style(), Carte(c.vue ? Couleur::rgb(0x8e6bbf) : UI::DOUX, 280).style());
        EXPECT_FLOAT_EQ(k->opacite(), c.vue ? 1.0f : 0.6f);
        EXPECT_EQ(k->curseur(), c.vue ? Curseur::Main : Curseur::Fleche);
    }
    // Une fiche cachée ne s'ouvre pas (elle réagit au survol comme les autres).
    const PoigneeFaible<Controle> carnet = e.jeu->courant.ecran;
    e.h.survoler(carte(e, "fiche r2"));
    e.h.avancer(10);
    EXPECT_GT(carte(e, "fiche r2")->echelle().x, 1.0f);
    presser(e, carte(e, "fiche r2"));
    EXPECT_TRUE(carnet);

    // Une fiche vue sans titre s'ouvre : pas de titre sur la fiche, son explication.
    presser(e, carte(e, "fiche r3"));
    Panneau* fiche = e.h.trouver<Panneau>("fiche");
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(trouver_dans<Etiquette>(*fiche, "titre"), nullptr);
    EXPECT_EQ(trouver_dans<Etiquette>(*fiche, "explication")->texte_brut(), "Sans titre.");
    EXPECT_EQ(e.jeu->partie.mode, Mode::Titre);
    presser(e, "◀ Carnet");
    presser(e, carte(e, "fiche r1"));
    EXPECT_EQ(ecran_de(e), "Les accents");
    EXPECT_EQ(tous_dans<Etiquette>(*e.h.trouver<Controle>("exemples")).size(), 2u);
}

TEST(EcransChoix, RetourEtEchapSurChaqueEcran) {
    Mondes mondes({2, 1}, "=== regle\nid: r1\ntitre: Les/ ac/cents\n");
    JeuEssai e(essai(mondes.dossier.chemin()));
    e.jeu->progression.regles_vues["r1"] = true;
    e.jeu->titre();
    e.attendre(0.4);
    const auto echap = [](JeuEssai& j) { j.h.touche(Touche::Echap); };
    const auto retour = [](JeuEssai& j) { j.h.retour(); };
    const auto bouton = [](std::string legende) { return [legende](JeuEssai& j) { ASSERT_TRUE(j.cliquer(legende)); }; };
    const auto carte_ = [](std::string nom) { return [nom](JeuEssai& j) { ASSERT_TRUE(j.cliquer(carte(j, nom))); }; };
    struct Pas {
        std::function<void(JeuEssai&)> action;
        std::string ecran;
    };
    const std::vector<Pas> chemin = {
        // Au titre, Échap ne fait rien.
        {echap, "Tirlivane"},
        {bouton("Jouer  ▶"), "Choisis un monde"},
        {echap, "Tirlivane"},
        {bouton("Jouer  ▶"), "Choisis un monde"},
        {retour, "Tirlivane"},
        {bouton("Jouer  ▶"), "Choisis un monde"},
        {bouton("◀ Retour"), "Tirlivane"},
        {bouton("Jouer  ▶"), "Choisis un monde"},
        {carte_("monde 2"), "2. Monde 2"},
        {echap, "Choisis un monde"},
        {carte_("monde 1"), "1. Monde 1"},
        {retour, "Choisis un monde"},
        {carte_("monde 1"), "1. Monde 1"},
        {bouton("◀ Mondes"), "Choisis un monde"},
        {bouton("◀ Retour"), "Tirlivane"},
        {bouton("Le carnet de Vuraz  (1/1)"), "Le carnet de Vuraz"},
        {echap, "Tirlivane"},
        {bouton("Le carnet de Vuraz  (1/1)"), "Le carnet de Vuraz"},
        {retour, "Tirlivane"},
        {bouton("Le carnet de Vuraz  (1/1)"), "Le carnet de Vuraz"},
        {carte_("fiche r1"), "Les accents"},
        {echap, "Le carnet de Vuraz"},
        {carte_("fiche r1"), "Les accents"},
        {retour, "Le carnet de Vuraz"},
        {carte_("fiche r1"), "Les accents"},
        {bouton("◀ Carnet"), "Le carnet de Vuraz"},
        {bouton("◀ Retour"), "Tirlivane"},
    };
    for (std::size_t i = 0; i < chemin.size(); ++i) {
        SCOPED_TRACE("pas " + std::to_string(i) + " vers " + chemin[i].ecran);
        chemin[i].action(e);
        e.attendre(0.4);
        ASSERT_EQ(ecran_de(e), chemin[i].ecran);
        EXPECT_FALSE(e.h.app().quitte());
    }
    // Au titre, le retour quitte.
    e.h.retour();
    EXPECT_TRUE(e.h.app().quitte());
}

// Le carnet sur le fond de la bibliothèque : ses fiches restent au-dessus de l'étagère sombre du
// bas, assez grandes pour se lire ; quand elles n'y tiennent plus, le carnet a des pages que les
// flèches du bout de l'en-tête tournent. Les 22 fiches livrées (leurs vrais titres), et 40 fiches
// d'essai dont une sur cinq a un titre sur deux lignes.
TEST(EcransChoix, LeCarnetResteAuDessusDeLEtagereEtSeFeuillette) {
    std::string quarante;
    for (int i = 1; i <= 40; ++i)
        quarante += "=== regle\nid: f" + std::to_string(i) + "\ntitre: " +
                    (i % 5 ? "Rè/gle nu/mé/ro " + std::to_string(i)
                           : std::string("Les/ mots/ qui/ fi/nis/sent/ par/ u/ne/ let/tre/ muet/te")) +
                    "\n";
    Mondes mondes({1}, quarante);
    struct Cas {
        std::string ressources;
        std::size_t fiches, pages;
    };
    for (const Cas& c : {Cas{"", 22, 1}, Cas{mondes.dossier.chemin(), 40, 2}}) {
        SCOPED_TRACE(c.fiches);
        JeuEssai e(essai(c.ressources));
        const auto fiches = e.jeu->catalogue.fiches();
        ASSERT_EQ(fiches.size(), c.fiches);
        // Toutes vues sauf une sur trois : leurs titres se lisent, les autres montrent « ? ? ? ».
        for (std::size_t i = 0; i < fiches.size(); ++i)
            if (i % 3) e.jeu->progression.regles_vues[fiches[i]->id] = true;
        e.jeu->carnet();
        e.attendre(0.4);
        const float etagere = haut_de_l_etagere(*e.jeu->services.fond);
        ASSERT_LT(etagere, 720);
        // Page après page, toutes les fiches dans l'ordre du catalogue.
        std::vector<std::string> vues;
        std::vector<std::size_t> debuts;
        for (std::size_t p = 0; p < c.pages; ++p) {
            SCOPED_TRACE(p);
            const std::vector<Carte*> cartes = e.h.tous<Carte>();
            ASSERT_FALSE(cartes.empty());
            debuts.push_back(vues.size());
            tout_a_l_ecran(e, cartes);
            for (Carte* k : cartes) {
                vues.push_back(k->nom());
                EXPECT_LE(k->rect_global().bas(), etagere) << k->nom();
                const Etiquette* t = trouver_dans<Etiquette>(*k);
                const float echelle = t->rect_global().h / t->taille().y;
                EXPECT_GE(t->taille_police() * echelle, 16) << k->nom();
            }
            EXPECT_LE(e.h.trouver<Controle>("compte")->rect_global().bas(), etagere);
            const Etiquette* numero = e.h.trouver<Etiquette>("page");
            if (c.pages == 1) {
                EXPECT_EQ(numero, nullptr);
                EXPECT_EQ(e.bouton("▶"), nullptr);
                continue;
            }
            ASSERT_NE(numero, nullptr);
            EXPECT_EQ(numero->texte_brut(), "Page " + std::to_string(p + 1) + " sur " + std::to_string(c.pages));
            EXPECT_EQ(e.bouton("◀")->desactive(), p == 0);
            EXPECT_EQ(e.bouton("▶")->desactive(), p + 1 == c.pages);
            if (p + 1 < c.pages) presser(e, "▶");
        }
        std::vector<std::string> attendues;
        for (const Bloc* f : fiches) attendues.push_back("fiche " + f->id);
        EXPECT_EQ(vues, attendues);
        if (c.pages == 1) continue;
        // Au bout, la flèche ne tourne plus ; une fiche vue de la dernière page s'ouvre, et le
        // carnet revient à cette page.
        presser(e, "▶");
        EXPECT_EQ(e.h.trouver<Etiquette>("page")->texte_brut(), "Page 2 sur 2");
        const Bloc& derniere = *fiches[fiches.size() - 2];
        presser(e, carte(e, "fiche " + derniere.id));
        EXPECT_EQ(ecran_de(e), Syl::plain(Banque::val(derniere, "titre")));
        presser(e, "◀ Carnet");
        EXPECT_EQ(e.h.trouver<Etiquette>("page")->texte_brut(), "Page 2 sur 2");
        presser(e, "◀");
        EXPECT_EQ(e.h.trouver<Etiquette>("page")->texte_brut(), "Page 1 sur 2");
        EXPECT_EQ(e.h.tous<Carte>().size(), debuts[1]);
        // Du titre, le carnet s'ouvre à sa première page.
        e.jeu->titre();
        e.jeu->carnet();
        e.attendre(0.4);
        EXPECT_EQ(e.h.trouver<Etiquette>("page")->texte_brut(), "Page 1 sur 2");
    }
}
