// Jouer un niveau : l'ordre de ses étapes, la page d'histoire, le résultat et sa note, les étoiles
// gardées, le monde terminé, les boutons de la suite, la révélation des étoiles, le bout d'une séquence.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "aide_dossier.h"
#include "aide_ecrans.h"
#include "moteur/arbre/panneau.h"
#include "moteur/audio/flux_audio.h"
#include "moteur/audio/lecteur.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/image_controle.h"
#include "presentation/fx.h"
#include "presentation/sprites.h"
#include "presentation/vuraz.h"
#include "son/son.h"
#include "voix/voix.h"

namespace {
// Des énigmes d'orthographe (o1, o2…), une fautive et une fiche de règle ; six de logique (l1…l6).
std::string enigmes_ortho(int nombre) {
    std::string s = "famille: ortho\n";
    for (int i = 1; i <= nombre; ++i)
        s += "=== quiz\nid: o" + std::to_string(i) + "\ntags: sons\nbon: a\nfaux: b\n";
    return s + "=== quiz\nid: casse\nfaux: b\n=== regle\nid: r1\ntags: sons\ntitre: La/ rè/gle\n";
}
const std::string ENIGMES_LOGIQUE = [] {
    std::string s = "famille: logique\n";
    for (int i = 1; i <= 6; ++i) s += "=== suite\nid: l" + std::to_string(i) + "\nsuite: 1 | 2 | ?\nbon: 3\nfaux: 4\n";
    return s;
}();

// Un fichier de monde : son en-tête, puis un bloc par niveau (ses lignes telles quelles).
std::string monde(const std::vector<std::string>& niveaux, const std::string& couleur = "#2a9d4f") {
    std::string s = "monde: Es/sai\ncouleur: " + couleur + "\ndecor: jardin\n";
    for (const std::string& n : niveaux) s += "=== niveau\n" + n + "\n";
    return s;
}

// Le dossier de ressources d'essai, écrit avant que le jeu ne démarre.
struct Ressources {
    DossierTemp dossier;
    Ressources(const std::vector<std::string>& mondes, int nb_ortho) {
        dossier.ecrire("enigmes/logique.txt", ENIGMES_LOGIQUE);
        dossier.ecrire("enigmes/ortho.txt", enigmes_ortho(nb_ortho));
        for (std::size_t i = 0; i < mondes.size(); ++i)
            dossier.ecrire("mondes/" + std::to_string(i + 1) + "_monde.txt", mondes[i]);
    }
};

// Le vrai jeu sur ces mondes d'essai.
struct Partie : Ressources, JeuEssai {
    explicit Partie(const std::vector<std::string>& mondes, bool sauvegarde = false, double pas = 1.0 / 60,
                    int nb_ortho = 6)
        : Ressources(mondes, nb_ortho),
          JeuEssai(Options{.arguments = {}, .ressources = dossier.chemin(), .sauvegarde = sauvegarde, .pas = pas}) {}

    const Etape* etape() const { return jeu->sequence.courante(); }
    Etiquette* texte_page() { return h.trouver<Etiquette>("texte de la page"); }

    // Les textes simples des étiquettes de l'écran.
    std::vector<std::string> textes() {
        std::vector<std::string> v;
        for (Etiquette* e : h.tous<Etiquette>())
            if (e->visible_dans_arbre()) v.push_back(e->texte_brut());
        return v;
    }
    bool montre(const std::string& t) {
        const auto v = textes();
        return std::find(v.begin(), v.end(), t) != v.end();
    }
    // Les étoiles allumées du résultat.
    int allumees() {
        int n = 0;
        for (ImageControle* i : h.tous<ImageControle>("icone etoile_vide"))
            if (i->visible_dans_arbre() && i->texture() == Sprites::texture("etoile")) ++n;
        return n;
    }

    // Joue la séquence jusqu'au résultat comme l'enfant : « Suite  ▶ » sur les pages, et les
    // énigmes passées une à une. Rend ce que chaque écran montrait (le texte d'une page, la famille
    // d'une énigme), les ids des énigmes dans `ids` ; `erreurs` est le compte du niveau en arrivant.
    std::vector<std::string> parcourir(std::vector<std::string>* ids = nullptr, int erreurs = 0) {
        std::vector<std::string> vu;
        for (int garde = 0; garde < 200 && etape(); ++garde) {
            const Etape& e = *etape();
            const int avant = jeu->sequence.seq_i;
            jeu->partie.erreurs_niveau = erreurs;
            if (e.sorte == Etape::Sorte::FinNiveau) {
                vu.push_back("résultat");
                break;
            }
            if (e.sorte == Etape::Sorte::Page) {
                attendre(0.4);
                Etiquette* t = texte_page();
                vu.push_back("page " + (t ? t->texte_brut() : "?"));
                EXPECT_TRUE(cliquer("Suite  ▶"));
            } else {
                vu.push_back(e.enigme->famille);
                if (ids) ids->push_back(e.enigme->id);
                h.avancer();
                jeu->suivant();
            }
            EXPECT_EQ(jeu->sequence.seq_i, avant + 1) << vu.back();
            if (jeu->sequence.seq_i != avant + 1) break;
        }
        h.avancer();
        return vu;
    }
};

// Les effets lancés, relevés voix par voix : une voix qui change de flux ou de hauteur vient de
// partir (huit voix prises à tour de rôle : un court moment n'en réutilise aucune à l'identique).
struct Ecoute {
    const Son& son;
    std::vector<std::pair<const FluxAudio*, double>> avant;
    explicit Ecoute(const Son& s) : son(s) { avant = etat(); }
    std::vector<std::pair<const FluxAudio*, double>> etat() const {
        std::vector<std::pair<const FluxAudio*, double>> v;
        for (int i = 0; i < Son::NB_VOIX; ++i) v.emplace_back(son.voix(i).flux().get(), son.voix(i).vitesse());
        return v;
    }
    // Les effets partis depuis le dernier appel : leur nom et leur hauteur.
    std::vector<std::pair<std::string, double>> nouveaux() {
        const auto apres = etat();
        std::vector<std::pair<std::string, double>> out;
        for (std::size_t i = 0; i < apres.size(); ++i) {
            if (apres[i] == avant[i] || !apres[i].first) continue;
            const std::string& chemin = apres[i].first->chemin();
            const auto debut = chemin.rfind('/') + 1;
            out.emplace_back(chemin.substr(debut, chemin.rfind(".ogg") - debut), apres[i].second);
        }
        avant = apres;
        return out;
    }
};

int confettis(const Fx& fx) {
    return static_cast<int>(
        std::count_if(fx.parts.begin(), fx.parts.end(), [](const ParticuleFx& p) { return p.type == "confetti"; }));
}
int etincelles(const Fx& fx) {
    return static_cast<int>(
        std::count_if(fx.parts.begin(), fx.parts.end(), [](const ParticuleFx& p) { return p.type == "etoile"; }));
}
}  // namespace

TEST(Niveau, LesEtapesDUnNiveauDansLOrdre) {
    struct Cas {
        const char* niveau;
        std::vector<std::string> attendu;
    };
    const std::vector<Cas> cas = {
        // Pages, énigme incluse, deux tirées de la seule famille demandée, page de fin.
        {"texte: Un/\ntexte: Deux/\ntexte: Trois/\ninclure: o1\nenigmes: 2\nalterner: logique\nfin: Fin/",
         {"page Un", "page Deux", "page Trois", "ortho", "logique", "logique", "page Fin", "résultat"}},
        // Sans alterner : orthographe et logique à tour de rôle.
        {"enigmes: 4", {"ortho", "logique", "ortho", "logique", "résultat"}},
        // Une famille que personne n'a : ses places restent vides.
        {"enigmes: 4\nalterner: ortho | martien", {"ortho", "ortho", "résultat"}},
        // Un id fautif ou absent est sauté sans rien dire.
        {"inclure: casse | absent | o2\nenigmes: 0", {"ortho", "résultat"}},
        // Un nombre négatif ne tire rien.
        {"texte: Seu/le\nenigmes: -3", {"page Seule", "résultat"}},
    };
    for (const Cas& c : cas) {
        Partie p({monde({c.niveau})});
        const std::size_t problemes = p.jeu->catalogue.problemes.size();
        p.jeu->jouer_niveau(0, 0);
        EXPECT_EQ(p.jeu->partie.mode, Mode::Niveau);
        std::vector<std::string> ids;
        EXPECT_EQ(p.parcourir(&ids), c.attendu) << c.niveau;
        // Jamais deux fois la même énigme, et l'incluse n'est pas retirée.
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << c.niveau;
        const std::string niveau = c.niveau;
        if (niveau.find("inclure: o1") != std::string::npos) {
            EXPECT_EQ(ids.front(), "o1");
        }
        if (niveau.find("casse") != std::string::npos) {
            EXPECT_EQ(ids, std::vector<std::string>{"o2"});
        }
        EXPECT_EQ(p.jeu->catalogue.problemes.size(), problemes);
        EXPECT_EQ(p.h.trouver<Controle>("message bref"), nullptr);
    }
}

TEST(Niveau, UnGrandNombreTireToutLeCatalogueUneFoisSansGeler) {
    // 30 énigmes d'orthographe tirables : 25 en tire 25 (pas de plafond à 20) ; deux milliards
    // tirent chacune une fois, puis le tirage s'arrête de lui-même.
    struct Cas {
        const char* niveau;
        std::size_t attendu;
    };
    for (const Cas& c : {Cas{"enigmes: 25\nalterner: ortho", 25}, Cas{"enigmes: 2000000000\nalterner: ortho", 30},
                         Cas{"enigmes: 2000000000", 36}, Cas{"enigmes: 99999999999999999999999", 36}}) {
        Partie p({monde({c.niveau})}, false, 1.0 / 60, 30);
        p.jeu->jouer_niveau(0, 0);
        std::set<std::string> ids;
        for (const Etape& e : p.jeu->sequence.seq)
            if (e.sorte == Etape::Sorte::Enigme) ids.insert(e.enigme->id);
        EXPECT_EQ(p.jeu->sequence.seq.size(), c.attendu + 1) << c.niveau;
        EXPECT_EQ(ids.size(), c.attendu) << c.niveau;
        EXPECT_FALSE(ids.count("r1"));
    }
}

TEST(Niveau, UnNiveauVideVaDroitAuResultatAvecTroisEtoiles) {
    Partie p({monde({"enigmes: 0"})});
    p.jeu->jouer_niveau(0, 0);
    ASSERT_NE(p.etape(), nullptr);
    EXPECT_EQ(p.etape()->sorte, Etape::Sorte::FinNiveau);
    p.attendre(2.0);
    EXPECT_EQ(p.allumees(), 3);
    EXPECT_TRUE(p.montre("Parfait, aucune erreur !"));
    EXPECT_TRUE(p.montre("Niveau 1.1 réussi !"));
    EXPECT_EQ(p.jeu->progression.etoiles_de(p.jeu->catalogue, 0, 0), 3);
}

TEST(Niveau, LaNoteAuxBornes) {
    // Un niveau par nombre d'énigmes : 1, 2, 3, 4 et 6 ; le dernier avec une fiche de règle en plus,
    // qui ne compte pas (6 ou 7 énigmes ne donnent pas la même note pour 7 erreurs).
    Partie p({monde({"enigmes: 1\nalterner: ortho", "enigmes: 2\nalterner: ortho", "enigmes: 3\nalterner: ortho",
                     "enigmes: 4\nalterner: ortho", "inclure: r1\nenigmes: 6\nalterner: ortho"})});
    struct Cas {
        int niveau, erreurs, note;
        const char* message;
    };
    const char* PARFAIT = "Parfait, aucune erreur !";
    const char* BRAVO = "Bravo, presque sans faute !";
    const char* TRES_BIEN = "Très bien !";
    const char* CONTINUE = "Continue, tu vas y arriver !";
    for (const Cas& c : {Cas{0, 0, 3, PARFAIT}, Cas{0, 1, 2, TRES_BIEN}, Cas{0, 2, 1, CONTINUE},
                         Cas{1, 0, 3, PARFAIT}, Cas{1, 1, 2, TRES_BIEN}, Cas{1, 2, 2, TRES_BIEN},
                         Cas{1, 3, 1, CONTINUE},
                         Cas{2, 1, 3, BRAVO}, Cas{2, 2, 2, TRES_BIEN}, Cas{2, 3, 2, TRES_BIEN}, Cas{2, 4, 1, CONTINUE},
                         Cas{3, 1, 3, BRAVO}, Cas{3, 2, 2, TRES_BIEN}, Cas{3, 4, 2, TRES_BIEN}, Cas{3, 5, 1, CONTINUE},
                         Cas{4, 2, 3, BRAVO}, Cas{4, 3, 2, TRES_BIEN}, Cas{4, 6, 2, TRES_BIEN},
                         Cas{4, 7, 1, CONTINUE}}) {
        const std::string qui = "niveau " + std::to_string(c.niveau) + ", " + std::to_string(c.erreurs) + " erreurs";
        p.jeu->jouer_niveau(0, c.niveau);
        EXPECT_EQ(p.parcourir(nullptr, c.erreurs).back(), "résultat") << qui;
        p.attendre(2.0);
        EXPECT_EQ(p.allumees(), c.note) << qui;
        EXPECT_TRUE(p.montre(c.message)) << qui;
    }
}

TEST(Niveau, LesEtoilesGardeesNeBaissentJamaisEtSeRelisent) {
    std::string fichier;
    {
        Partie p({monde({"enigmes: 1\nalterner: ortho", "enigmes: 0"}), monde({"texte: Pa/ge"})}, true);
        p.jeu->jouer_niveau(0, 0);
        p.parcourir(nullptr, 0);
        p.attendre(0.4);
        EXPECT_EQ(p.jeu->progression.etoiles_de(p.jeu->catalogue, 0, 0), 3);
        // Rejouer, par le bouton, et faire moins bien : l'écran dit une étoile, la sauvegarde en garde trois.
        ASSERT_TRUE(p.cliquer("Rejouer"));
        EXPECT_EQ(p.jeu->sequence.seq_i, 0);
        p.parcourir(nullptr, 5);
        p.attendre(2.0);
        EXPECT_EQ(p.allumees(), 1);
        EXPECT_EQ(p.jeu->progression.etoiles_de(p.jeu->catalogue, 0, 0), 3);
        // Jouer un niveau sauve le monde en cours.
        p.jeu->jouer_niveau(1, 0);
        fichier = p.donnees.lire(std::string(JeuPrincipal::SAUVEGARDE));
    }
    // Un autre contrôleur relit ce fichier : son dossier de données est neuf, on l'y pose et on le
    // lit comme au démarrage.
    Partie p({monde({"enigmes: 1\nalterner: ortho", "enigmes: 0"}), monde({"texte: Pa/ge"})}, true);
    p.donnees.ecrire(std::string(JeuPrincipal::SAUVEGARDE), fichier);
    p.jeu->progression._lire_sauvegarde(p.jeu->catalogue, p.jeu->services.son);
    EXPECT_EQ(p.jeu->progression.monde_i, 1);
    EXPECT_EQ(p.jeu->progression.etoiles_de(p.jeu->catalogue, 0, 0), 3);
    EXPECT_EQ(p.jeu->progression.etoiles_de(p.jeu->catalogue, 0, 1), 0);
    EXPECT_EQ(p.jeu->progression.etoiles_de(p.jeu->catalogue, 1, 0), 0);
    p.jeu->jouer_niveau(0, 0);
    p.parcourir(nullptr, 1);
    EXPECT_EQ(p.jeu->progression.etoiles_de(p.jeu->catalogue, 0, 0), 3);
    // Ce qui est écrit garde les trois étoiles.
    const std::string relu = p.donnees.lire(std::string(JeuPrincipal::SAUVEGARDE));
    Partie q({monde({"enigmes: 1\nalterner: ortho", "enigmes: 0"}), monde({"texte: Pa/ge"})}, true);
    q.donnees.ecrire(std::string(JeuPrincipal::SAUVEGARDE), relu);
    q.jeu->progression._lire_sauvegarde(q.jeu->catalogue, q.jeu->services.son);
    EXPECT_EQ(q.jeu->progression.etoiles_de(q.jeu->catalogue, 0, 0), 3);
    EXPECT_EQ(q.jeu->progression.monde_i, 0);
}

TEST(Niveau, LeMondeTermineEtLesConfettis) {
    // Deux niveaux d'une énigme : deux erreurs donnent une étoile, aucune en donne trois.
    Partie p({monde({"enigmes: 1\nalterner: ortho", "enigmes: 1\nalterner: ortho"})});
    struct Cas {
        int niveau, erreurs;
        bool annonce, confettis;
    };
    for (const Cas& c : {Cas{0, 2, false, false},  // le monde n'est pas fini
                         Cas{1, 2, true, true},    // fini à l'instant : annonce et confettis, même pour une étoile
                         Cas{1, 2, false, false},  // rejoué : ni annonce ni confettis
                         Cas{1, 0, false, true}}) {  // rejoué à trois étoiles : les confettis seulement
        const std::string qui = "niveau " + std::to_string(c.niveau) + ", " + std::to_string(c.erreurs) + " erreurs";
        p.jeu->jouer_niveau(0, c.niveau);
        p.parcourir(nullptr, c.erreurs);
        p.jeu->services.fx->parts.clear();
        EXPECT_EQ(p.montre("Le monde 1 est terminé !"), c.annonce) << qui;
        p.attendre(2.0);
        EXPECT_EQ(confettis(*p.jeu->services.fx) > 0, c.confettis) << qui;
    }
}

TEST(Niveau, LesBoutonsDeLaSuite) {
    Partie p({monde({"enigmes: 0", "enigmes: 0"}, "#c04040"), monde({"texte: Dé/but\nenigmes: 0"})});
    struct Cas {
        int monde, niveau;
        const char* bouton;  // nullptr : aucun
        int monde_suivant, niveau_suivant;
    };
    for (const Cas& c : {Cas{0, 0, "Niveau suivant  ▶", 0, 1}, Cas{0, 1, "Monde suivant  ▶", 1, 0},
                         Cas{1, 0, nullptr, -1, -1}}) {
        p.jeu->jouer_niveau(c.monde, c.niveau);
        p.parcourir();
        for (const char* b : {"Niveau suivant  ▶", "Monde suivant  ▶"})
            EXPECT_EQ(p.bouton(b) != nullptr, c.bouton && std::string(c.bouton) == b) << b;
        EXPECT_NE(p.bouton("Rejouer"), nullptr);
        EXPECT_NE(p.bouton("Niveaux"), nullptr);
        EXPECT_TRUE(p.jeu->courant.retour);
        if (!c.bouton) continue;
        p.attendre(0.4);
        ASSERT_TRUE(p.cliquer(c.bouton));
        EXPECT_EQ(p.jeu->progression.monde_i, c.monde_suivant);
        EXPECT_EQ(p.jeu->partie.niveau_i, c.niveau_suivant);
        EXPECT_EQ(p.jeu->partie.mode, Mode::Niveau);
        EXPECT_EQ(p.jeu->sequence.seq_i, 0);
        // Le monde 2 s'ouvre sur sa page.
        EXPECT_EQ(p.texte_page() != nullptr, c.monde_suivant == 1);
    }
}

TEST(Niveau, LaPageEtSesDeuxPersonnages) {
    struct Cas {
        const char* texte;
        bool vazuvodod;
    };
    for (const Cas& c : {Cas{"Le/ pe/tit/ va/zu/vo/dod/ dort/.", false},
                         Cas{"C'est/ Va/zu/vo/dod(), un/ lu/tin/ !", true}, Cas{"Vazuvodod rit.", true}}) {
        Partie p({monde({std::string("titre: La/ ren/con/tre\ntexte: ") + c.texte})});
        p.jeu->jouer_niveau(0, 0);
        p.attendre(0.4);
        const auto persos = p.h.tous<Vuraz>();
        ASSERT_EQ(persos.size(), c.vazuvodod ? 2u : 1u) << c.texte;
        EXPECT_EQ(persos[0]->perso, "vuraz");
        EXPECT_EQ(p.jeu->courant.vuraz.get(), persos[0]);
        Panneau* bulle = p.h.trouver<Panneau>("bulle");
        ASSERT_NE(bulle, nullptr);
        EXPECT_EQ(bulle->taille_min().x, c.vazuvodod ? 780 : 820) << c.texte;
        const Rect rb = bulle->rect_global();
        EXPECT_EQ(rb.l, c.vazuvodod ? 780 : 820) << c.texte;
        if (c.vazuvodod) {
            // À droite de la bulle, posé en bas de la rangée.
            EXPECT_EQ(persos[1]->perso, "vazuvodod");
            EXPECT_GT(persos[1]->rect_global().x, rb.x + rb.l);
            EXPECT_EQ(persos[1]->taille().x, 110);
        }
        // L'en-tête : le titre du niveau et le retour aux niveaux.
        EXPECT_EQ(p.h.trouver<Etiquette>("titre")->texte_brut(), "1.1  La rencontre");
        EXPECT_NE(p.bouton("◀ Niveaux"), nullptr);
        EXPECT_TRUE(p.jeu->courant.retour);
        // La pointe : à gauche, chevauchant la bulle de 12, centrée sur elle et dessinée après elle.
        ImageControle* pointe = p.h.trouver<ImageControle>("pointe");
        ASSERT_NE(pointe, nullptr);
        const Rect rp = pointe->rect_global();
        EXPECT_EQ(rp.l, 36);
        EXPECT_EQ(rp.h, 28);
        EXPECT_EQ(rp.x + rp.l - rb.x, 12);
        EXPECT_NEAR(rp.y + rp.h / 2, rb.y + rb.h / 2, 1);
        const auto tout = p.h.tous<Controle>();
        EXPECT_GT(std::find(tout.begin(), tout.end(), pointe) - tout.begin(),
                  std::find(tout.begin(), tout.end(), bulle) - tout.begin());
        // Vuraz à gauche, 30 avant la pointe.
        EXPECT_EQ(persos[0]->taille().x, 176);
        EXPECT_EQ(rp.x - (persos[0]->rect_global().x + 176), 30);
    }
}

TEST(Niveau, VurazParleSelonLaLongueurDeLaPage) {
    // La longueur est celle de la forme simple, en caractères : « é » compte pour un.
    const auto repete = [](const std::string& s, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += s;
        return r;
    };
    struct Cas {
        std::string texte;
        double secondes;
    };
    for (const Cas& c : {Cas{"É/té, é/té !", 1.2}, Cas{repete("é/", 44), 2.0}, Cas{repete("a/", 110), 5.0},
                         Cas{repete("a/", 200), 5.0}}) {
        Partie p({monde({"texte: " + c.texte})});
        Ecoute ecoute(*p.jeu->services.son);
        // Sans la voix : avec elle, Vuraz parle autant qu'elle (test_voix_ecrans).
        if (Voix* voix = p.jeu->services.voix) voix->definir_active(false);
        p.jeu->jouer_niveau(0, 0);
        Vuraz* v = p.jeu->courant.vuraz.get();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->etat(), "parle");
        EXPECT_NEAR(v->fin_etat() - v->horloge(), c.secondes, 1e-9) << c.texte;
        EXPECT_EQ(ecoute.nouveaux(), (std::vector<std::pair<std::string, double>>{{"page", 1.0}}));
    }
}

TEST(Niveau, UneLonguePageGardeSonBoutonALEcran) {
    std::string longue;
    for (int i = 0; i < 40; ++i) longue += "Il/ é/tait/ u/ne fois/ un/ (h)i/bou. ";
    Partie p({monde({"texte: " + longue + "\ntexte: Court/e"})});
    p.jeu->jouer_niveau(0, 0);
    p.attendre(0.4);
    Bouton* suite = p.bouton("Suite  ▶");
    ASSERT_NE(suite, nullptr);
    const Rect r = suite->rect_global();
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.l, 1280);
    EXPECT_LE(r.y + r.h, 720);
    // Réduite, la page reste entière : le texte tient dans la bulle, au-dessus du bouton ; la bulle
    // prend toute la largeur pour que le texte reste aussi grand que possible.
    const Rect t = p.texte_page()->rect_global();
    EXPECT_LE(t.y + t.h, r.y);
    Panneau* bulle = p.h.trouver<Panneau>("bulle");
    EXPECT_GT(bulle->taille().x, 820);
    EXPECT_GT(bulle->rect_global().l, 820);
    ASSERT_TRUE(p.cliquer(suite));
    EXPECT_EQ(p.jeu->sequence.seq_i, 1);
}

TEST(Niveau, LaRevelationDesEtoiles) {
    // Au centième de seconde : chaque étoile à 0,3 + 0,38 × (i + 1), la fanfare 0,3 plus tard.
    Partie p({monde({"enigmes: 0"})}, false, 0.01);
    Ecoute ecoute(*p.jeu->services.son);
    p.jeu->jouer_niveau(0, 0);
    Fx& fx = *p.jeu->services.fx;
    fx.parts.clear();
    std::vector<double> allumage(3, -1), hauteurs;
    double fanfare = -1;
    Vuraz* vuraz = p.jeu->courant.vuraz.get();
    ASSERT_NE(vuraz, nullptr);
    const auto etoiles = p.h.tous<ImageControle>("icone etoile_vide");
    ASSERT_EQ(etoiles.size(), 3u);
    for (int image = 1; image <= 250; ++image) {
        const int avant = etincelles(fx);
        p.h.avancer();
        const double t = image * 0.01;
        for (int i = 0; i < 3; ++i) {
            if (allumage[i] >= 0 || etoiles[i]->texture() != Sprites::texture("etoile")) continue;
            allumage[i] = t;
            // L'étoile grossit d'un coup, jaillit en étincelles et fait sourire la mascotte.
            EXPECT_NEAR(etoiles[i]->echelle().x, 1.6, 0.05) << i;
            EXPECT_EQ(etincelles(fx) - avant, 22) << i;
            EXPECT_EQ(vuraz->etat(), "content") << i;
            // Les étoiles d'avant sont revenues à leur taille.
            if (i > 0) {
                EXPECT_FLOAT_EQ(etoiles[i - 1]->echelle().x, 1) << i;
            }
        }
        for (const auto& [nom, hauteur] : ecoute.nouveaux()) {
            if (nom == "etoile") hauteurs.push_back(hauteur);
            if (nom == "fanfare") fanfare = t;
        }
        // Les confettis tombent avec la fanfare, pas avant.
        if (fanfare < 0) {
            EXPECT_EQ(confettis(fx), 0) << t;
        }
    }
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(allumage[i], 0.3 + 0.38 * (i + 1), 0.015) << i;
    EXPECT_NEAR(fanfare, 1.74, 0.015);
    EXPECT_FLOAT_EQ(etoiles[2]->echelle().x, 1);
    EXPECT_EQ(hauteurs, (std::vector<double>{1.0, 1.122, 1.26}));
    EXPECT_GT(confettis(fx), 0);
}

TEST(Niveau, QuitterLeResultatArreteLaRevelation) {
    Partie p({monde({"texte: Re/voi/là\nenigmes: 0"})});
    p.jeu->jouer_niveau(0, 0);
    p.parcourir();
    p.attendre(0.75);  // la première étoile est allumée
    EXPECT_EQ(p.allumees(), 1);
    ASSERT_TRUE(p.cliquer("Rejouer"));
    ASSERT_NE(p.texte_page(), nullptr);
    Fx& fx = *p.jeu->services.fx;
    fx.parts.clear();
    Ecoute ecoute(*p.jeu->services.son);
    p.attendre(2.0);
    EXPECT_TRUE(ecoute.nouveaux().empty());
    EXPECT_EQ(fx.parts.size(), 0u);
    EXPECT_NE(p.jeu->courant.vuraz->etat(), "content");
}

TEST(Niveau, DeuxAvanceesDansLaMemeImageNeFontQuUnePage) {
    Partie p({monde({"texte: Un/\ntexte: Deux/\ntexte: Trois/"})});
    p.jeu->jouer_niveau(0, 0);
    p.attendre(0.4);
    ASSERT_TRUE(p.cliquer("Suite  ▶"));
    // Dans la même image, une autre demande d'avancer (un second bouton, une énigme gagnée) ne fait rien.
    p.jeu->suivant();
    EXPECT_EQ(p.jeu->sequence.seq_i, 1);
    EXPECT_EQ(p.texte_page()->texte_brut(), "Deux");
    p.h.avancer();
    p.jeu->suivant();
    EXPECT_EQ(p.jeu->sequence.seq_i, 2);
}

TEST(Niveau, LeBoutDUneSequence) {
    Partie p({monde({"enigmes: 0"})});
    struct Cas {
        Mode mode;
        std::vector<Etape> seq;
        bool premiere_revient;  // sinon le titre
    };
    for (const Cas& c : {Cas{Mode::Test, {Etape::de_page("A/"), Etape::de_page("B/")}, true},
                         Cas{Mode::Niveau, {Etape::de_page("A/"), Etape::de_page("B/")}, false},
                         Cas{Mode::Test, {}, false}, Cas{Mode::Niveau, {}, false}}) {
        const std::string qui = std::string(nom(c.mode)) + (c.seq.empty() ? " vide" : "");
        p.jeu->partie.mode = c.mode;
        p.jeu->sequence.seq = c.seq;
        p.jeu->sequence.seq_i = c.seq.empty() ? 0 : 1;
        p.jeu->etape();
        p.h.avancer();
        if (!c.seq.empty()) {
            EXPECT_EQ(p.texte_page()->texte_brut(), "B") << qui;
            p.jeu->suivant();
        }
        if (c.premiere_revient) {
            EXPECT_EQ(p.jeu->sequence.seq_i, 0) << qui;
            ASSERT_NE(p.texte_page(), nullptr) << qui;
            EXPECT_EQ(p.texte_page()->texte_brut(), "A") << qui;
        } else {
            EXPECT_EQ(p.jeu->partie.mode, Mode::Titre) << qui;
            EXPECT_NE(p.bouton("Jouer  ▶"), nullptr) << qui;
            EXPECT_EQ(p.texte_page(), nullptr) << qui;
        }
        p.h.avancer();
        // Avancer encore sur une séquence vide ne la lit pas non plus.
        if (c.seq.empty()) {
            p.jeu->partie.mode = c.mode;
            p.jeu->suivant();
            EXPECT_EQ(p.jeu->partie.mode, Mode::Titre) << qui;
            p.h.avancer();
        }
    }
}

TEST(Niveau, UnMondeAbsentOuUnNiveauTropLoin) {
    Partie p({monde({"enigmes: 0", "texte: Der/nier"})});
    // Un niveau au-delà du dernier devient le dernier.
    p.jeu->jouer_niveau(0, 99);
    EXPECT_EQ(p.jeu->partie.niveau_i, 1);
    ASSERT_NE(p.texte_page(), nullptr);
    EXPECT_EQ(p.texte_page()->texte_brut(), "Dernier");
    // Un monde qui n'existe pas ramène à la liste des mondes sans rien jouer.
    p.jeu->jouer_niveau(5, 0);
    EXPECT_EQ(p.jeu->partie.mode, Mode::Titre);
    EXPECT_EQ(p.jeu->progression.monde_i, 0);
}

TEST(Niveau, ChaqueNiveauLivreSeJoueJusquASonResultat) {
    JeuEssai e;
    const Catalogue& cat = e.jeu->catalogue;
    ASSERT_FALSE(cat.mondes.empty());
    for (int m = 0; m < static_cast<int>(cat.mondes.size()); ++m) {
        for (int n = 0; n < static_cast<int>(cat.mondes[static_cast<std::size_t>(m)].niveaux.size()); ++n) {
            const Bloc& b = *cat.niveau(m, n);
            const std::string qui = b.source;
            e.jeu->jouer_niveau(m, n);
            // Pages, incluses, tirées à tour de rôle dans leur famille (le contenu livré en a assez), fins.
            std::vector<std::string> attendu;
            for (const std::string& t : Banque::vals(b, "texte")) attendu.push_back("page " + t);
            std::size_t inclues = 0;
            for (const std::string& id : Banque::liste(b, "inclure")) {
                if (!cat.valide_par_id(id)) continue;
                attendu.push_back(id);
                ++inclues;
            }
            std::vector<std::string> familles = Banque::liste(b, "alterner");
            if (familles.empty()) familles = {"ortho", "logique"};
            for (long long k = 0; k < Catalogue::nombre_enigmes(b); ++k)
                attendu.push_back(familles[static_cast<std::size_t>(k) % familles.size()]);
            for (const std::string& t : Banque::vals(b, "fin")) attendu.push_back("page " + t);
            attendu.push_back("résultat");
            std::vector<std::string> vu;
            std::set<std::string> ids;
            for (const Etape& etape : e.jeu->sequence.seq) {
                if (etape.sorte == Etape::Sorte::Page) vu.push_back("page " + etape.page);
                if (etape.sorte == Etape::Sorte::FinNiveau) vu.push_back("résultat");
                if (etape.sorte != Etape::Sorte::Enigme) continue;
                EXPECT_TRUE(ids.insert(etape.enigme->id).second) << qui << " : " << etape.enigme->id;
                vu.push_back(ids.size() <= inclues ? etape.enigme->id : etape.enigme->famille);
            }
            EXPECT_EQ(vu, attendu) << qui;
            // Et jusqu'au bout, par les écrans.
            for (int garde = 0; garde < 100 && e.jeu->sequence.courante() &&
                                e.jeu->sequence.courante()->sorte != Etape::Sorte::FinNiveau;
                 ++garde) {
                e.attendre(0.4);
                if (e.jeu->sequence.courante()->sorte == Etape::Sorte::Page) {
                    ASSERT_TRUE(e.cliquer("Suite  ▶")) << qui;
                } else {
                    e.jeu->suivant();
                }
            }
            e.h.avancer();
            EXPECT_NE(e.bouton("Rejouer"), nullptr) << qui;
        }
    }
}
