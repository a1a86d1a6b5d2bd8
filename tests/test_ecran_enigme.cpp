// L'écran d'énigme joué comme un enfant le jouerait : en-tête selon le mode, consigne et sa
// largeur, indices, compteurs de révision, bandeau, étoile volante, victoires hors de propos.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "aide_ecran_enigme.h"
#include "aide_jeux.h"
#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "moteur/systeme/hasard.h"
#include "lecture/syllabes.h"
#include "moteur/arbre/boite.h"
#include "moteur/arbre/panneau.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/image_controle.h"
#include "moteur/dessin/polices.h"
#include "presentation/decor.h"
#include "presentation/fx.h"
#include "presentation/sprites.h"
#include "presentation/ui.h"
#include "presentation/vuraz.h"

namespace {
constexpr const char* ENIGMES = R"(=== regle
id: fiche-a
tags: son-a
titre: Le/ son/ a
texte: On/ l'en/tend/ dans/ chat/.

=== quiz
id: q-indice
tags: son-a
question: Quel/ a/ni/mal/ miau/le ?
bon: chat
faux: chien | loup
indice: Il/ a/ des/ mous/ta/ches.

=== quiz
id: q-fiche
tags: son-a
bon: lit
faux: lot | lait

=== quiz
id: q-rien
tags: rien
bon: mur
faux: mer | mor

=== quiz
id: q-bravo
tags: rien
bon: sol
faux: sel | sal
bravo: For/mi/da/ble !

=== quiz
id: q-long
tags: rien
bon: nez
faux: nid | nom
indice: Re/gar/de bien/ le/ mi/lieu/ du/ vi/sa/ge, en/tre les/ deux/ yeux/ et/ au-des/sus/ de/ la/ bou/che : c'est/ là qu'il/ se/ ca/che, tout/ pe/tit/.

=== quiz
id: q_souligne
bon: vu
faux: va

)";

constexpr const char* MONDE = R"(monde: Es/sai
couleur: #2a9d4f
decor: jardin

=== niveau
titre: Pre/mier
texte: Bon/jour/ !
enigmes: 0
)";

// n lignes « paire: », deux mots de trois lettres chacune.
std::string paires(int n) {
    static const char* const MOTS[][2] = {{"chat", "chien"}, {"lit", "lot"}, {"mur", "mer"}, {"sol", "sel"},
                                          {"nez", "nid"},    {"pot", "pas"}, {"riz", "rat"}, {"bal", "bol"},
                                          {"feu", "fou"},    {"jeu", "jus"}, {"lac", "lin"}, {"roi", "rue"},
                                          {"vin", "van"},    {"zoo", "zut"}};
    std::string out;
    for (int i = 0; i < n; ++i) out += std::string("paire: ") + MOTS[i][0] + " | " + MOTS[i][1] + "\n";
    return out;
}

// Seize cartes de mémoire et quatorze paires, chacune avec une longue consigne ou un indice.
const std::string GRANDES = "=== memoire\nid: m-seize\ntags: son-a\n"
                            "consigne: Re/trou/ve les/ pai/res de/ mots/ qui/ vont/ en/sem/ble, en/ re/tour/nant/ "
                            "les/ car/tes deux/ par/ deux/.\nindice: Com/men/ce par/ un/ coin/.\n" +
                            paires(8) + "\n=== paires\nid: p-quatorze\ntags: son-a\n" +
                            "indice: Re/lie cha/que mot/ à/ son/ a/mi.\n" + paires(14);

// Le contenu d'essai, écrit une fois pour tout le programme.
const std::string& ressources() {
    static const std::string d =
        ressources_essai({{"enigmes/essai_ecran.txt", std::string(ENIGMES) + "\n" + GRANDES}, {"mondes/1_essai.txt", MONDE}});
    return d;
}

struct Essai : EssaiEnigme {
    explicit Essai(bool sauvegarde = false) : EssaiEnigme(ressources(), sauvegarde) {}
    void jouer(Mode mode, const std::vector<std::string>& ids) { EssaiEnigme::jouer(mode, 0, ids); }
    std::string indice() const {
        const Etiquette* l = jeu->courant.indice_lbl.get();
        return l && l->visible() ? l->texte_brut() : "";
    }
    std::string bravo() {
        const Etiquette* t = h.trouver<Etiquette>("texte du bravo");
        return t ? t->texte_brut() : "";
    }
    std::string titre() {
        const Etiquette* t = h.trouver<Etiquette>("titre");
        return t ? t->texte_brut() : "";
    }
};

bool est_un_bravo(const std::string& s) {
    return std::find(JeuPrincipal::BRAVOS.begin(), JeuPrincipal::BRAVOS.end(), s) != JeuPrincipal::BRAVOS.end();
}
}  // namespace

TEST(EcranEnigme, EnTeteEtFondSelonLeMode) {
    struct Cas {
        Mode mode;
        int reussies;
        std::string titre;
        const char* bouton;
        const char* decor;
        std::size_t etoiles;
    };
    // La ligne de l'en-tête du bloc dans son fichier.
    const std::string avant(ENIGMES, std::string_view(ENIGMES).find("=== quiz\nid: q_souligne"));
    const auto ligne = std::to_string(std::count(avant.begin(), avant.end(), '\n') + 1);
    const Cas cas[] = {
        {Mode::Niveau, 0, "1.1  Premier", "◀ Niveaux", "jardin", 2},
        {Mode::Seance, 0, "Séance du jour", "◀ Menu", "nuit", 2},
        {Mode::Entrainement, 0, "Entraînement — 0 réussies", "◀ Menu", "", 0},
        {Mode::Entrainement, 1, "Entraînement — 1 réussie", "◀ Menu", "", 0},
        {Mode::Entrainement, 2, "Entraînement — 2 réussies", "◀ Menu", "", 0},
        // Les « _ » deviennent des « - », dans l'id comme dans la source.
        {Mode::Test, 0, "Test : q-souligne  (essai-ecran.txt:" + ligne + ")", "◀ Menu", "", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        Essai e;
        e.jeu->partie.reussies = c.reussies;
        e.jouer(c.mode, {"q_souligne", "q-rien"});
        EXPECT_EQ(e.titre(), c.titre);
        EXPECT_NE(e.bouton(c.bouton), nullptr);
        EXPECT_EQ(e.jeu->services.fond->type, c.decor);
        EXPECT_TRUE(e.jeu->services.fond->leger);
        EXPECT_EQ(e.jeu->courant.points_etoiles.size(), c.etoiles);
        // La consigne par défaut du quiz, à côté de la petite mascotte.
        ASSERT_TRUE(e.jeu->courant.vuraz);
        EXPECT_EQ(e.jeu->courant.vuraz->taille().x, 88);
        const Etiquette* consigne = e.h.trouver<Etiquette>("consigne");
        ASSERT_NE(consigne, nullptr);
        EXPECT_EQ(consigne->texte_brut(), Syl::plain(e.enigme()->consigne_defaut()));
        // Pas de règle pour cette énigme : pas de bouton.
        EXPECT_FALSE(e.jeu->courant.bouton_regle);
        EXPECT_EQ(e.jeu->partie.erreurs_enigme, 0);
    }
}

TEST(EcranEnigme, LeBoutonDeLaRegleFermeLEnTete) {
    Essai e;
    e.jouer(Mode::Niveau, {"q-fiche", "q-rien"});
    Bouton* b = e.jeu->courant.bouton_regle.get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->legende(), "La règle");
    const Controle* entete = e.h.trouver<Controle>("en-tête");
    ASSERT_NE(entete, nullptr);
    EXPECT_EQ(entete->enfant(entete->nb_enfants() - 1), b);
    // Après les étoiles, et tout l'en-tête à l'écran.
    const Rect r = b->rect_global();
    EXPECT_GT(r.x, e.jeu->courant.points_etoiles.back()->rect_global().x);
    EXPECT_LE(r.x + r.l, 1280 - 48 + 0.5f);
}

// La règle de largeur : mesurée en gras à 36, plus 8 ; au-delà de 1000, elle passe à la ligne.
TEST(EcranEnigme, UneConsigneDe1000TientSurUneLigne1001PasseALaLigne) {
    Essai e;
    const std::string& gras = UI::police_grasse();
    const auto mesure = [&](const std::string& s) { return Polices::largeur(gras, 36, s) + 8; };
    // Une phrase qui mesure 1000 ou 1001 tout juste, en jouant sur ses dernières lettres.
    const auto phrase_de = [&](int voulu) -> std::string {
        std::string base = "Trouve";
        const std::vector<std::string> mots = {" le", " bon", " mot", " dans", " la", " longue", " liste", " de", " mots"};
        for (std::size_t i = 0; mesure(base) < voulu - 80; ++i) base += mots[i % mots.size()];
        const std::string lettres = "ilmnaoeustrcjfkvxyzIJLMWb.,!";
        for (char a : lettres)
            for (char b : lettres)
                for (char c : lettres) {
                    const std::string s = base + " " + a + b + c;
                    if (mesure(s) == voulu) return s;
                }
        return "";
    };
    for (const int voulu : {1000, 1001}) {
        SCOPED_TRACE(voulu);
        const std::string consigne = phrase_de(voulu);
        ASSERT_FALSE(consigne.empty());
        const Bloc b = bloc_de("=== quiz\nid: q-large\nconsigne: " + consigne + "\nbon: a\nfaux: b\n");
        montrer_enigmes(*e.jeu, Mode::Entrainement, 0, {&b});
        e.h.avancer(2);
        const Etiquette* c = e.h.trouver<Etiquette>("consigne");
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->texte_brut(), consigne);
        if (voulu == 1000) {
            EXPECT_FALSE(c->retour_auto());
            EXPECT_EQ(c->disposition().lignes.size(), 1u);
            EXPECT_LT(c->taille().x, 1000);
        } else {
            EXPECT_TRUE(c->retour_auto());
            EXPECT_EQ(c->taille_min().x, 1000);
            EXPECT_EQ(c->taille().x, 1000);
        }
    }
}

TEST(EcranEnigme, IndiceDesLaPremiereFauteLaRegleDesLaSeconde) {
    struct Cas {
        const char* id;
        const char* apres_une;
        const char* apres_deux;
    };
    const Cas cas[] = {
        {"q-indice", "Un indice : Il a des moustaches.", "Un indice : Il a des moustaches."},
        {"q-fiche", "", "Tu peux relire la règle (bouton en haut)."},
        {"q-rien", "", ""},
    };
    // En mode test l'indice se montre pareil ; seule la révision ne bouge pas.
    for (Mode mode : {Mode::Niveau, Mode::Test})
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(nom(mode)) + " " + c.id);
            Essai e;
            e.jouer(mode, {c.id, "q-rien"});
            EXPECT_EQ(e.indice(), "");
            ASSERT_TRUE(e.cliquer(e.tuile(false)));
            EXPECT_EQ(e.jeu->courant.vuraz->etat(), "oups");
            e.attendre(0.7);
            EXPECT_EQ(e.indice(), c.apres_une);
            ASSERT_TRUE(e.faute());
            EXPECT_EQ(e.indice(), c.apres_deux);
            EXPECT_EQ(e.jeu->partie.erreurs_enigme, 2);
            EXPECT_EQ(e.jeu->partie.erreurs_niveau, 2);
            if (mode == Mode::Test) {
                EXPECT_TRUE(e.jeu->progression.a_revoir.empty());
            } else {
                EXPECT_EQ(e.jeu->progression.a_revoir, (std::map<std::string, int>{{c.id, 2}}));
            }
        }
}

TEST(EcranEnigme, UnIndiceTropLargePasseALaLigneDans1100) {
    for (const auto& [id, large] : {std::pair{"q-indice", false}, std::pair{"q-long", true}}) {
        SCOPED_TRACE(id);
        Essai e;
        e.jouer(Mode::Entrainement, {id});
        // La seconde faute remesure : le texte n'a pas changé, la largeur non plus.
        for (int faute = 0; faute < 2; ++faute) {
            ASSERT_TRUE(e.faute());
            const Etiquette* l = e.jeu->courant.indice_lbl.get();
            ASSERT_TRUE(l && l->visible());
            EXPECT_EQ(l->retour_auto(), large);
            EXPECT_EQ(l->taille_min().x, large ? 1100 : 0);
            if (large) {
                EXPECT_EQ(l->taille().x, 1100);
                EXPECT_GE(l->disposition().lignes.size(), 2u);
            } else {
                EXPECT_EQ(l->disposition().lignes.size(), 1u);
                EXPECT_LT(l->taille().x, 1100);
            }
            // Centrée sous l'énigme, dans l'écran.
            const Rect r = l->rect_global();
            EXPECT_NEAR(r.x + r.l / 2, 640, 1);
            EXPECT_LE(r.y + r.h, 720 - 24 + 0.5f);
        }
    }
}

// Le cycle des compteurs : 2 à la première faute, moins 1 par victoire sans faute, retenue à 0.
TEST(EcranEnigme, CompteurDeRevisionEtTexteDuBandeau) {
    struct Partie {
        int fautes;
        int compteur;  // 0 : plus à revoir
        bool retenue;
    };
    const Partie parties[] = {{1, 2, false}, {0, 1, false}, {1, 2, false}, {0, 1, false}, {0, 0, true}};
    std::string sauve;
    {
        Essai e(true);
        for (const char* id : {"q-rien", "q-bravo"}) {
            for (const Partie& p : parties) {
                SCOPED_TRACE(std::string(id) + " " + std::to_string(p.fautes) + " " + std::to_string(p.compteur));
                e.jouer(Mode::Niveau, {id});
                for (int i = 0; i < p.fautes; ++i) ASSERT_TRUE(e.faute());
                ASSERT_TRUE(e.reussir());
                const auto& a_revoir = e.jeu->progression.a_revoir;
                if (p.compteur > 0) {
                    ASSERT_TRUE(a_revoir.count(id));
                    EXPECT_EQ(a_revoir.at(id), p.compteur);
                } else {
                    EXPECT_FALSE(a_revoir.count(id));
                }
                // Le bravo du bloc, sauf quand l'énigme vient d'être retenue.
                if (p.retenue)
                    EXPECT_EQ(e.bravo(), "Tu l'as retenue !");
                else if (std::string(id) == "q-bravo")
                    EXPECT_EQ(e.bravo(), "Formidable !");
                else
                    EXPECT_TRUE(est_un_bravo(e.bravo())) << e.bravo();
            }
        }
        // Encore une faute sur l'une : c'est ce qui doit rester dans le fichier.
        e.jouer(Mode::Niveau, {"q-rien"});
        ASSERT_TRUE(e.faute());
        ASSERT_TRUE(e.reussir());
        sauve = e.donnees.lire("progression.cfg");
    }
    Essai relu(true);
    relu.donnees.ecrire("progression.cfg", sauve);
    relu.jeu->progression._lire_sauvegarde(relu.jeu->catalogue, relu.jeu->services.son);
    EXPECT_EQ(relu.jeu->progression.a_revoir, (std::map<std::string, int>{{"q-rien", 2}}));
}

TEST(EcranEnigme, EnModeTestRienNeBougeEtLEnigmeRecommence) {
    Essai e(true);
    e.jouer(Mode::Test, {"q-bravo"});
    const PoigneeFaible<JeuBase> premiere = e.jeu->courant.jeu;
    ASSERT_TRUE(e.faute());
    ASSERT_TRUE(e.reussir());
    EXPECT_EQ(e.bravo(), "Formidable !");
    EXPECT_EQ(e.jeu->partie.reussies, 1);
    EXPECT_TRUE(e.jeu->progression.a_revoir.empty());
    EXPECT_TRUE(e.jeu->services.fx->volants.empty());  // pas d'étoiles dans l'en-tête, rien ne vole
    e.attendre(1.35);
    EXPECT_FALSE(premiere);
    ASSERT_TRUE(e.enigme());
    EXPECT_EQ(e.enigme()->e.id, "q-bravo");
    EXPECT_EQ(e.jeu->partie.mode, Mode::Test);
    EXPECT_EQ(e.jeu->partie.erreurs_enigme, 0);
    // Gagnée sans faute cette fois : toujours rien à revoir, rien d'écrit.
    e.attendre(0.5);
    ASSERT_TRUE(e.reussir());
    EXPECT_TRUE(e.jeu->progression.a_revoir.empty());
    EXPECT_FALSE(e.donnees.existe("progression.cfg"));
    // Deux avancées dans la même image n'en font qu'une.
    const PoigneeFaible<Controle> ecran = e.jeu->courant.ecran;
    e.jeu->apres_enigme();
    const PoigneeFaible<Controle> apres = e.jeu->courant.ecran;
    e.jeu->apres_enigme();
    EXPECT_FALSE(ecran);
    EXPECT_TRUE(apres);
}

TEST(EcranEnigme, LeBandeauMonteA40PixelsDuBas) {
    Essai e;
    e.jouer(Mode::Test, {"q-bravo"});
    ASSERT_TRUE(e.cliquer(e.tuile(true)));
    Panneau* p = nullptr;
    for (int i = 0; i < 120 && !p; ++i) {
        e.h.avancer();
        p = e.h.trouver<Panneau>("bravo");
    }
    ASSERT_NE(p, nullptr);
    EXPECT_LT(p->position().x, -1000);  // pas encore placé : sa taille n'est pas connue
    e.h.avancer();
    EXPECT_NEAR(p->echelle().x, 0.3f, 0.05f);
    // Les étincelles de part et d'autre, nées à l'instant.
    const Vec2 c = p->rect_global().centre();
    for (const float dx : {-220.f, 220.f}) {
        int n = 0;
        for (const ParticuleFx& part : e.jeu->services.fx->parts)
            if (part.vie <= 2 * e.h.pas() && std::abs(part.pos.x - (c.x + dx)) < 20 && std::abs(part.pos.y - c.y) < 20) ++n;
        EXPECT_EQ(n, 10) << dx;
    }
    e.attendre(0.35);
    EXPECT_FLOAT_EQ(p->echelle().x, 1);
    const Rect r = p->rect_global();
    EXPECT_NEAR(r.x + r.l / 2, 640, 1);
    EXPECT_NEAR(r.y + r.h, 720 - 40, 0.5);
    const Etiquette* t = e.h.trouver<Etiquette>("texte du bravo");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->couleur(), Couleur::rgb(0x1f5f33));
    EXPECT_EQ(t->disposition().lignes.size(), 1u);
}

TEST(EcranEnigme, LEtoileVoleVersLEtoileDeLEnTeteEtLaRallume) {
    Essai e;
    e.jouer(Mode::Niveau, {"q-rien", "q-bravo"});
    ASSERT_EQ(e.jeu->courant.points_etoiles.size(), 2u);
    ImageControle* cible = e.jeu->courant.points_etoiles[0].get();
    const Vec2 centre_enigme = e.enigme()->rect_global().centre();
    ASSERT_TRUE(e.cliquer(e.tuile(true)));
    Fx& fx = *e.jeu->services.fx;
    for (int i = 0; i < 120 && fx.volants.empty(); ++i) e.h.avancer();
    ASSERT_EQ(fx.volants.size(), 1u);
    EXPECT_EQ(fx.volants[0].de, centre_enigme);
    EXPECT_EQ(fx.volants[0].a, cible->rect_global().centre());
    EXPECT_EQ(cible->texture(), Sprites::texture("etoile_vide"));
    // À l'arrivée : l'étoile allumée et 8 étincelles sur elle.
    int images = 0;
    while (!fx.volants.empty() && images < 120) {
        e.h.avancer();
        ++images;
    }
    EXPECT_NEAR(images * e.h.pas(), 0.75, 2 * e.h.pas());
    EXPECT_EQ(cible->texture(), Sprites::texture("etoile"));
    EXPECT_EQ(e.jeu->courant.points_etoiles[1]->texture(), Sprites::texture("etoile_vide"));
    int etincelles = 0;
    const Vec2 c = cible->rect_global().centre();
    for (const ParticuleFx& p : fx.parts)
        if (p.vie <= 2 * e.h.pas() && std::abs(p.pos.x - c.x) < 12 && std::abs(p.pos.y - c.y) < 12) ++etincelles;
    EXPECT_EQ(etincelles, 8);
    // 1,3 s après la victoire, l'énigme suivante : une étoile gagnée sur deux.
    e.attendre(1.0);
    ASSERT_TRUE(e.enigme());
    EXPECT_EQ(e.enigme()->e.id, "q-bravo");
    EXPECT_EQ(e.jeu->courant.points_etoiles[0]->texture(), Sprites::texture("etoile"));
    EXPECT_EQ(e.jeu->courant.points_etoiles[1]->texture(), Sprites::texture("etoile_vide"));
}

TEST(EcranEnigme, UneVictoireApresAvoirQuitteNeFaitRien) {
    // Partie pendant les 0,7 s avant l'annonce : l'annonce ne vient jamais.
    {
        Essai e;
        e.jouer(Mode::Test, {"q-rien"});
        ASSERT_TRUE(e.cliquer(e.tuile(true)));
        e.attendre(0.2);
        e.h.touche(Touche::Echap);
        const PoigneeFaible<Controle> titre = e.jeu->courant.ecran;
        e.attendre(2.0);
        EXPECT_EQ(e.jeu->partie.mode, Mode::Titre);
        EXPECT_EQ(e.jeu->partie.reussies, 0);
        EXPECT_EQ(e.bravo(), "");
        EXPECT_TRUE(titre);
    }
    // Partie pendant la pause de 1,3 s : rien ne suit.
    {
        Essai e;
        e.jouer(Mode::Test, {"q-rien"});
        ASSERT_TRUE(e.reussir());
        e.attendre(0.5);
        e.h.touche(Touche::Echap);
        const PoigneeFaible<Controle> titre = e.jeu->courant.ecran;
        e.attendre(1.5);
        EXPECT_TRUE(titre);
        EXPECT_FALSE(e.enigme());
    }
    // Une énigme qui n'est pas celle de l'écran, ou dont l'écran est parti : ignorée.
    {
        Essai e;
        e.jouer(Mode::Niveau, {"q-rien"});
        const auto autre = Jeux::creer(e.bloc("q-rien"));
        autre->gagne.emettre();
        JeuBase* partie = e.jeu->courant.jeu.get();
        e.jeu->vider();
        partie->gagne.emettre();
        e.h.avancer(2);
        EXPECT_EQ(e.jeu->partie.reussies, 0);
        EXPECT_EQ(e.h.trouver<Panneau>("bravo"), nullptr);
    }
}

// Seize cartes de mémoire, quatorze paires : réduites, elles tiennent entre la consigne et l'indice.
TEST(EcranEnigme, LEnigmeNeDebordeJamais) {
    for (const char* id : {"m-seize", "p-quatorze"}) {
        SCOPED_TRACE(id);
        Essai e;
        e.jouer(Mode::Niveau, {id});
        ASSERT_TRUE(e.enigme());
        e.enigme()->erreur();  // une faute sans tuile : l'indice se montre
        e.attendre(0.1);
        const Etiquette* indice = e.jeu->courant.indice_lbl.get();
        ASSERT_TRUE(indice && indice->visible());
        const Controle* consigne = e.h.trouver<Controle>("ligne de consigne");
        ASSERT_NE(consigne, nullptr);
        const float haut = consigne->rect_global().y + consigne->rect_global().h;
        const float bas = indice->rect_global().y;
        const auto tuiles = tous_dans<Tuile>(*e.enigme());
        ASSERT_FALSE(tuiles.empty());
        for (const Tuile* t : tuiles) {
            const Rect r = t->rect_global();
            EXPECT_GE(r.x, 48 - 0.5f);
            EXPECT_LE(r.x + r.l, 1280 - 48 + 0.5f);
            EXPECT_GE(r.y, haut - 0.5f);
            EXPECT_LE(r.y + r.h, bas + 0.5f);
        }
    }
}

// L'indice a sa place dès le départ : ni sa venue à la première (ou seconde) faute, ni son départ
// à la victoire ne déplacent une tuile, à aucune image. Un indice qui passe à la ligne compris.
TEST(EcranEnigme, LIndiceNeDeplaceAucuneTuile) {
    // La place d'une tuile dans son parent, sans ses propres secousses ni rebonds.
    const auto places = [](Essai& e) {
        std::vector<Rect> out;
        for (const Tuile* t : tous_dans<Tuile>(*e.enigme())) {
            const Transformation g = t->parent()->transformation_globale();
            const Vec2 a = g.appliquer(t->position()), b = g.appliquer(t->position() + t->taille());
            out.emplace_back(a.x, a.y, b.x - a.x, b.y - a.y);
        }
        return out;
    };
    struct Cas {
        const char* id;
        int fautes;
    };
    for (const Cas& c : {Cas{"q-indice", 1}, Cas{"q-long", 1}, Cas{"q-fiche", 2}}) {
        SCOPED_TRACE(c.id);
        Essai e;
        e.jouer(Mode::Entrainement, {c.id});
        const std::vector<Rect> depart = places(e);
        ASSERT_EQ(depart.size(), 3u);
        // Chaque image, jusqu'à la pause après la victoire, l'indice paru puis caché.
        const auto pareil_pendant = [&](double secondes) {
            for (int i = 0; i < secondes * 60; ++i) {
                e.h.avancer();
                const std::vector<Rect> p = places(e);
                ASSERT_EQ(p.size(), depart.size());
                for (std::size_t k = 0; k < p.size(); ++k)
                    ASSERT_EQ(p[k], depart[k]) << "tuile " << k << ", image " << i << " : (" << p[k].x << ", "
                                               << p[k].y << ") au lieu de (" << depart[k].x << ", " << depart[k].y << ")";
            }
        };
        for (int f = 0; f < c.fautes; ++f) {
            ASSERT_TRUE(e.cliquer(e.tuile(false)));
            pareil_pendant(0.7);
        }
        ASSERT_NE(e.indice(), "");
        ASSERT_TRUE(e.cliquer(e.tuile(true)));
        pareil_pendant(1.0);
        EXPECT_EQ(e.indice(), "");
        ASSERT_NE(e.h.trouver<Panneau>("bravo"), nullptr);
    }
}
