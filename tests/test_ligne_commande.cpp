// La ligne de commande : le vrai programme lancé sur des dossiers de contenu, --check et son code de
// sortie ; les raccourcis d'une énigme, d'un niveau, d'un type ou d'un fichier, et le mode test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "aide_dossier.h"
#include "aide_ecrans.h"
#include "jeux/tuile.h"
#include "jeux/jeux.h"
#include "moteur/controles/etiquette.h"
#include "presentation/decor.h"
#include "principal/ligne_commande.h"

namespace {
struct Sortie {
    int code = -1;
    std::string sortie;   // sortie standard
    std::string erreurs;  // sortie d'erreur
};

std::string lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Lance tirlivane ; `ressources` vide : les ressources de la construction.
Sortie lancer(const std::string& ressources, const std::string& arguments, const std::string& devant = "") {
    DossierTemp d;
    const std::string out = d.chemin() + "/sortie", err = d.chemin() + "/erreurs";
    std::string cmd = ressources.empty() ? "env -u TIRLIVANE_RESSOURCES " : "TIRLIVANE_RESSOURCES='" + ressources + "' ";
    cmd += devant + "'" + TIRLIVANE_BINAIRE + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    const int etat = std::system(cmd.c_str());
    Sortie s;
    s.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    s.sortie = lire(out);
    s.erreurs = lire(err);
    return s;
}

std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> out;
    std::istringstream in(texte);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

using V = std::vector<std::string>;

class LigneCommande : public ::testing::Test {
protected:
    void SetUp() override {
        _faux.ecrire("enigmes/b.txt", "=== quiz\nbon: a\nfaux: a\n");
        _faux.ecrire("enigmes/a.txt",
                     "=== quiz\nid: q\nbon: chat/\nfaux: chien\nQuestion: oui\n"
                     "=== tri\npanier: a | x\n");
        _faux.ecrire("mondes/1.txt", "monde: Le jar/din\ndecor: pre\n=== niveau\ninclure: q | z\n");
        _bon.ecrire("enigmes/a.txt", "=== quiz\nid: q\nbon: chat/\nfaux: chien\n");
        _bon.ecrire("mondes/1.txt", "monde: Le jar/din\ndecor: jardin\n=== niveau\ninclure: q\n");
    }
    DossierTemp _faux, _bon;
};

const V RAPPORT_FAUX = {
    "Énigmes valides : 1   quiz 1",
    "Monde « Le jardin » : 1 niveaux",
    "PROBLÈME  a.txt:5 : « Question » : les clés s'écrivent en minuscules",
    "PROBLÈME  a.txt:6 (tri) : il faut 2 à 4 lignes « panier: nom | mot | mot »",
    "PROBLÈME  b.txt:1 (quiz) : la bonne réponse « a » est aussi dans « faux: »",
    "PROBLÈME  1.txt : decor « pre » inconnu (bibliotheque, jardin, foret, tour, mer, nuit, )",
    "PROBLÈME  1.txt:3 : inclure « z » : aucune énigme avec cet id",
};
}  // namespace

TEST(Arguments, CeuxApresLeDoubleTiret) {
    struct Cas { std::vector<std::string> argv; V attendu; };
    for (const Cas& c : {Cas{{"jeu"}, {}}, {{"jeu", "--check"}, {"--check"}}, {{"jeu", "-x", "--", "--check"}, {"--check"}},
                         {{"jeu", "--check", "--"}, {}}, {{"jeu", "--", "a", "--", "b"}, {"a", "--", "b"}}}) {
        std::vector<char*> argv;
        for (const auto& a : c.argv) argv.push_back(const_cast<char*>(a.c_str()));
        EXPECT_EQ(arguments_utilisateur(static_cast<int>(argv.size()), argv.data()), c.attendu) << c.argv.size();
    }
}

TEST_F(LigneCommande, CheckSurContenuFautif) {
    for (const char* args : {"--check", "-- --check", "--check --niveau=x", "--niveau=x --check", "--fenetre -- --enigme=q --check"}) {
        const Sortie s = lancer(_faux.chemin(), args);
        EXPECT_EQ(s.code, 1) << args;
        EXPECT_EQ(lignes(s.sortie), RAPPORT_FAUX) << args;
        // Les avertissements vont sur la sortie d'erreur seulement, un par problème, avant le rapport.
        const V err = lignes(s.erreurs);
        ASSERT_EQ(err.size(), RAPPORT_FAUX.size() - 2) << args << "\n" << s.erreurs;
        for (std::size_t i = 0; i < err.size(); ++i)
            EXPECT_NE(err[i].find(RAPPORT_FAUX[i + 2].substr(std::string("PROBLÈME  ").size())), std::string::npos)
                << err[i];
        EXPECT_EQ(s.erreurs.find("Énigmes valides"), std::string::npos);
    }
}

TEST_F(LigneCommande, CheckGardeChaqueProblemeSurUneLigne) {
    // Un nom de fichier avec un saut de ligne coupait son problème en deux, un octet qui n'est pas
    // de l'UTF-8 sortait tel quel ; et une FIFO parmi les .txt était passée sous silence.
    DossierTemp d;
    d.ecrire("enigmes/deux\nlignes.txt", "=== quiz\nbon: a\n");
    d.ecrire("enigmes/\xff.txt", "=== quiz\nbon: a\n");
    d.ecrire("mondes/1.txt", "=== niveau\ntexte: a\n");
    ASSERT_EQ(mkfifo((d.chemin() + "/enigmes/tube.txt").c_str(), 0600), 0);
    const Sortie s = lancer(d.chemin(), "--check", "timeout -s KILL 60 ");
    EXPECT_EQ(s.code, 1);
    const std::string faux = " (quiz) : il manque la ligne « faux: » (au moins une mauvaise réponse)";
    const V attendu = {"Énigmes valides : 0   ", "Monde « 1 » : 1 niveaux",
                       "PROBLÈME  Fichier illisible : " + d.chemin() + "/enigmes/tube.txt",
                       "PROBLÈME  deux\\nlignes.txt:1" + faux, "PROBLÈME  \\xFF.txt:1" + faux};
    EXPECT_EQ(lignes(s.sortie), attendu);
    // Le journal aussi : un avertissement par problème.
    EXPECT_EQ(lignes(s.erreurs).size(), attendu.size() - 2) << s.erreurs;
}

TEST_F(LigneCommande, CheckSurContenuSain) {
    const Sortie s = lancer(_bon.chemin(), "--check");
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(lignes(s.sortie), (V{"Énigmes valides : 1   quiz 1", "Monde « Le jardin » : 1 niveaux", "Aucun problème."}));
    EXPECT_EQ(s.erreurs, "");
}

TEST_F(LigneCommande, ContenuLivreAvecLeJeuEstSain) {
    const Sortie s = lancer("", "--check");
    EXPECT_EQ(s.code, 0) << s.sortie;
    ASSERT_FALSE(lignes(s.sortie).empty());
    EXPECT_EQ(lignes(s.sortie).back(), "Aucun problème.");
    EXPECT_EQ(s.erreurs, "");
}

TEST_F(LigneCommande, SansCheckLeJeuSOuvreEtSeFermeSansCodeDErreur) {
    // Sans --check le jeu ouvre sa fenêtre (pilote vidéo factice des tests) ; SIGTERM la ferme
    // comme un clic sur la croix. « --check » avant « -- » n'est pas un argument de l'utilisateur.
    for (const char* args : {"", "--niveau=x", "--check --"}) {
        const Sortie s = lancer(_faux.chemin(), args, "timeout -s TERM --preserve-status 2 ");
        EXPECT_EQ(s.code, 0) << args;
        EXPECT_EQ(s.sortie, "") << args;
        // Les problèmes sont toujours journalisés (le dossier d'essai n'a ni polices ni sons : d'autres
        // avertissements s'y ajoutent).
        for (std::size_t i = 2; i < RAPPORT_FAUX.size(); ++i)
            EXPECT_NE(s.erreurs.find(RAPPORT_FAUX[i].substr(std::string("PROBLÈME  ").size())), std::string::npos)
                << RAPPORT_FAUX[i];
    }
}

TEST_F(LigneCommande, SansAucunEcranLeJeuLeDitEtSortAvecUn) {
    // Ni X ni Wayland, et le pilote factice des tests retiré : SDL se rabattrait sur un pilote qui ne
    // montre rien. Le délai ne borne qu'une régression (un jeu invisible qui ne s'arrête plus).
    const std::string sans_ecran = "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY timeout -s KILL 20 ";
    const Sortie jeu = lancer(_bon.chemin(), "", sans_ecran);
    EXPECT_EQ(jeu.code, 1) << jeu.erreurs;
    EXPECT_NE(jeu.erreurs.find("Aucun écran disponible : "), std::string::npos) << jeu.erreurs;
    EXPECT_EQ(jeu.sortie, "");
    // --check n'ouvre rien et n'a besoin d'aucun écran.
    const Sortie check = lancer(_bon.chemin(), "--check", sans_ecran);
    EXPECT_EQ(check.code, 0) << check.erreurs;
    ASSERT_FALSE(lignes(check.sortie).empty());
    EXPECT_EQ(lignes(check.sortie).back(), "Aucun problème.");
}

TEST_F(LigneCommande, SansAucunePoliceLeJeuLeDitEtSortAvecUn) {
    // Le jeu copié loin de ses ressources (l'arbre des sources n'a pas de polices), et un fontconfig
    // qui ne connaît aucune police : plutôt qu'un jeu sans un mot, un message et le statut 1.
    DossierTemp ailleurs;
    const std::string jeu = ailleurs.chemin() + "/tirlivane";
    std::filesystem::copy_file(TIRLIVANE_BINAIRE, jeu);
    std::filesystem::permissions(jeu, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    const std::string conf = ailleurs.ecrire("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    const std::string devant = "env FONTCONFIG_FILE='" + conf + "' timeout -s KILL 60 ";
    for (const char* args : {"", "--niveau=1"}) {
        DossierTemp d;
        const std::string out = d.chemin() + "/sortie", err = d.chemin() + "/erreurs";
        const std::string cmd = "TIRLIVANE_RESSOURCES='" + _bon.chemin() + "' " + devant + "'" + jeu + "' " + args +
                                " >'" + out + "' 2>'" + err + "'";
        const int etat = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(etat)) << args;
        EXPECT_EQ(WEXITSTATUS(etat), 1) << args;
        const std::string erreurs = lire(err);
        EXPECT_NE(erreurs.find("Aucune police trouvée : "), std::string::npos) << erreurs;
        // Ce qui a été essayé : le dossier de l'auteur, puis les polices du système.
        EXPECT_NE(erreurs.find(_bon.chemin() + "/fonts/"), std::string::npos) << erreurs;
        EXPECT_NE(erreurs.find("fontconfig (Andika, DejaVu Sans)"), std::string::npos) << erreurs;
        EXPECT_EQ(lire(out), "");
    }
    // --check ne dessine rien et n'en a pas besoin.
    DossierTemp d;
    const std::string out = d.chemin() + "/sortie";
    const std::string cmd = "TIRLIVANE_RESSOURCES='" + _bon.chemin() + "' " + devant + "'" + jeu + "' --check >'" + out + "' 2>/dev/null";
    const int etat = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(etat) ? WEXITSTATUS(etat) : -1, 0);
    EXPECT_EQ(lignes(lire(out)).back(), "Aucun problème.");
}

// --- Les raccourcis, dans le jeu même (harnais) : énigme, niveau, type, fichier, mode test.
namespace {
// Les erreurs journalisées pendant la vie de l'objet.
class JournalCapte {
public:
    JournalCapte() {
        SDL_LogGetOutputFunction(&_avant, &_donnee);
        SDL_LogSetOutputFunction(&JournalCapte::_noter, this);
    }
    ~JournalCapte() { SDL_LogSetOutputFunction(_avant, _donnee); }
    std::vector<std::string> erreurs;

private:
    static void _noter(void* moi, int, SDL_LogPriority p, const char* message) {
        if (p == SDL_LOG_PRIORITY_ERROR) static_cast<JournalCapte*>(moi)->erreurs.emplace_back(message);
    }
    SDL_LogOutputFunction _avant = nullptr;
    void* _donnee = nullptr;
};

// a.txt : quiz et suites sains, une fiche, un quiz sans id ; b.txt : une suite ; mes_enigmes.txt :
// seulement une énigme fautive. Trois mondes.
class Raccourcis : public ::testing::Test {
protected:
    void SetUp() override {
        _d.ecrire("enigmes/a.txt",
                  "=== quiz\nid: q\ntags: t\nbon: chat/\nfaux: chien/\n"
                  "=== quiz\nid: q2\nbon: loup/\nfaux: lou\n"
                  "=== suite\nid: s1\nsuite: 1 | 2 | ?\nbon: 3\nfaux: 4\n"
                  "=== regle\nid: r\ntags: t\ntitre: La/ rè/gle\n"
                  "=== quiz\nbon: a/mi\nfaux: a/mie\n");
        _d.ecrire("enigmes/b.txt", "=== suite\nid: b1\nsuite: 2 | 4 | ?\nbon: 6\nfaux: 5\n");
        _d.ecrire("enigmes/mes_enigmes.txt", "=== qui_z\nid: f\nbon: a/b\nfaux: a/b\n");
        for (int m = 1; m <= 3; ++m) {
            std::string niveaux;
            for (int n = 1; n <= m + 1; ++n) niveaux += "=== niveau\ntitre: N" + std::to_string(n) + "\nenigmes: 1\n";
            _d.ecrire("mondes/" + std::to_string(m) + ".txt", "monde: M" + std::to_string(m) + "\n" + niveaux);
        }
    }
    std::unique_ptr<JeuEssai> jeu(std::vector<std::string> arguments, bool sauvegarde = false) {
        return std::make_unique<JeuEssai>(
            JeuEssai::Options{.arguments = std::move(arguments), .ressources = _d.chemin(), .sauvegarde = sauvegarde});
    }
    DossierTemp _d;
};

const Bloc* seule_etape(const JeuPrincipal& j) {
    EXPECT_EQ(j.sequence.seq.size(), 1u);
    EXPECT_EQ(j.sequence.seq_i, 0);
    return j.sequence.seq.empty() ? nullptr : j.sequence.seq[0].enigme;
}
}  // namespace

TEST_F(Raccourcis, UnIdInconnuEstJournalisePuisLeTypeLanceLEntrainement) {
    JournalCapte journal;
    const auto e = jeu({"--enigme=zz", "--type=quiz"});
    EXPECT_EQ(journal.erreurs, V{"Énigme introuvable : --enigme=zz"});
    EXPECT_EQ(e->jeu->partie.mode, Mode::Entrainement);
    EXPECT_EQ(e->jeu->tirage.filtre_type, "quiz");
    ASSERT_NE(seule_etape(*e->jeu), nullptr);
    EXPECT_EQ(seule_etape(*e->jeu)->type, "quiz");
}

TEST_F(Raccourcis, UneEnigmeSaineEnModeTestLeFiltreRestePourLaSuite) {
    JournalCapte journal;
    // La valeur s'arrête au « = » suivant ; ce qui suit l'énigme n'est pas lu.
    const auto e = jeu({"--type=quiz", "--enigme=s1=x", "--type=suite"});
    JeuPrincipal& j = *e->jeu;
    EXPECT_TRUE(journal.erreurs.empty());
    EXPECT_EQ(j.partie.mode, Mode::Test);
    EXPECT_EQ(seule_etape(j), &j.catalogue.enigmes.par_id("s1"));
    EXPECT_EQ(j.tirage.filtre_type, "quiz");
    // Passé la fin, le mode test reprend la même énigme.
    j.sequence.seq_i = 1;
    j.etape();
    EXPECT_EQ(j.sequence.seq_i, 0);
    EXPECT_EQ(j.partie.mode, Mode::Test);
    // Un entraînement lancé plus tard ne tire que des quiz, quelle que soit la famille du tour.
    j.titre();
    j.entrainement("");
    for (int r = 0; r < 6; ++r) {
        // La victoire suivante, comptée, tire la prochaine (une avancée par image).
        j.partie.reussies = r;
        e->h.avancer();
        j.apres_enigme();
        ASSERT_NE(seule_etape(j), nullptr);
        EXPECT_EQ(seule_etape(j)->type, "quiz");
    }
    // Un bloc sans id se désigne par sa source.
    const auto par_source = jeu({"--enigme=a.txt:19"});
    EXPECT_EQ(par_source->jeu->partie.mode, Mode::Test);
    ASSERT_NE(seule_etape(*par_source->jeu), nullptr);
    EXPECT_EQ(seule_etape(*par_source->jeu)->source, "a.txt:19");
}

TEST_F(Raccourcis, UneEnigmeFautiveMontreSonErreurSansRetour) {
    const auto e = jeu({"--enigme=f", "--type=quiz"});
    JeuPrincipal& j = *e->jeu;
    const std::string message = Jeux::verifier(j.catalogue.enigmes.par_id("f"));
    ASSERT_NE(message.find("« qui_z »"), std::string::npos) << message;
    e->attendre(0.4);
    auto* t = e->h.trouver<Etiquette>("erreur de l'énigme");
    ASSERT_NE(t, nullptr);
    // Tel quel : les « _ » de la source et du type cité restent (le balisage en ferait des trous).
    EXPECT_EQ(t->texte_brut(), "Cette énigme a une erreur :\nmes_enigmes.txt:1\n" + message);
    EXPECT_EQ(t->couleur(), Couleur::rgb(0xc0392b));
    EXPECT_EQ(t->taille_police(), 30);
    EXPECT_TRUE(t->centre());
    const Rect r = t->rect_global();
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.l <= 1280 && r.y + r.h <= 720);
    EXPECT_EQ(j.services.fond->type, "");
    EXPECT_EQ(j.partie.mode, Mode::Titre);
    EXPECT_FALSE(j.courant.retour);
    EXPECT_EQ(j.tirage.filtre_type, "");  // le démarrage s'est arrêté là
    // Échap ne fait rien ; le retour du système quitte le jeu.
    e->h.touche(Touche::Echap);
    e->h.avancer();
    EXPECT_EQ(e->h.trouver<Etiquette>("erreur de l'énigme"), t);
    EXPECT_FALSE(e->h.app().quitte());
    e->h.retour();
    EXPECT_TRUE(e->h.app().quitte());
}

TEST_F(Raccourcis, UnFiltreQuiNeLaisseRienATirerEstDitEtIgnore) {
    struct Cas {
        V arguments, erreurs;
        std::string type, fichier, mode;
    };
    const std::string types = " ignoré : aucune énigme à tirer de ce type (types possibles : quiz, suite)";
    const std::string fichiers = " ignoré : aucune énigme à tirer dans ce fichier (fichiers possibles : a.txt, b.txt)";
    const Cas cas[] = {
        // Une fiche de règle n'est jamais tirée ; mes_enigmes.txt n'a rien de sain.
        {{"--type=regle"}, {"--type=regle" + types}, "", "", "titre"},
        {{"--type=quizz", "--fichier=a.tx"}, {"--type=quizz" + types, "--fichier=a.tx" + fichiers}, "", "", "titre"},
        {{"--fichier=mes_enigmes.txt", "--type="}, {"--fichier=mes_enigmes.txt" + fichiers, "--type=" + types}, "", "",
         "titre"},
        // Un filtre valable reste, même après un autre ignoré.
        {{"--fichier=b.txt", "--type=suite", "--type=memoire"}, {"--type=memoire" + types}, "suite", "b.txt",
         "entrainement"},
    };
    for (const Cas& c : cas) {
        JournalCapte journal;
        const auto e = jeu(c.arguments);
        EXPECT_EQ(journal.erreurs, c.erreurs) << c.arguments[0];
        EXPECT_EQ(e->jeu->tirage.filtre_type, c.type) << c.arguments[0];
        EXPECT_EQ(e->jeu->tirage.filtre_fichier, c.fichier) << c.arguments[0];
        EXPECT_EQ(nom(e->jeu->partie.mode), c.mode) << c.arguments[0];
    }
}

TEST(Niveau, LaValeurEstLueEnSaturant) {
    // (monde, niveau) depuis 0 ; ce qui n'est pas un entier compte pour 0 (monde hors liste, premier
    // niveau), les valeurs énormes s'arrêtent au plus grand entier.
    struct Cas {
        std::string valeur;
        std::pair<int, int> attendu;
    };
    const int MAX = std::numeric_limits<int>::max(), MIN = std::numeric_limits<int>::min();
    for (const Cas& c : {Cas{"2", {1, 0}}, {"2.99", {1, 98}}, {"9.1", {8, 0}}, {"0", {-1, 0}}, {"1.0", {0, -1}},
                         {"99999999999999999999", {MAX - 1, 0}}, {"1.99999999999999999999", {0, MAX - 1}},
                         {"-99999999999999999999", {MIN, 0}}, {"x", {-1, 0}}, {"", {-1, 0}}, {"2.x", {1, -1}},
                         {"2.3.4", {1, 2}}, {"+3.2", {2, 1}}})
        EXPECT_EQ(niveau_demande(c.valeur), c.attendu) << c.valeur;
}

TEST_F(Raccourcis, UnNiveauArreteLeDemarrage) {
    // Ni exception ni débordement sur une valeur énorme ; ce qui suit --niveau= n'est pas lu.
    for (const char* v : {"2", "2.99", "9.1", "0", "99999999999999999999", "2.99999999999999999999", "-5.-5"}) {
        JournalCapte journal;
        const auto e = jeu({std::string("--niveau=") + v, "--type=quiz"});
        EXPECT_EQ(e->jeu->tirage.filtre_type, "") << v;
        EXPECT_NE(e->jeu->partie.mode, Mode::Entrainement) << v;
        EXPECT_TRUE(journal.erreurs.empty()) << v;
    }
}

TEST_F(Raccourcis, CheckPasseAvantTout) {
    for (const V& arguments : {V{"--type=quiz", "--enigme=q", "--check"}, V{"--check", "--niveau=1"},
                               V{"--enigme=f", "--check"}}) {
        const auto e = jeu(arguments);
        EXPECT_TRUE(e->h.app().quitte()) << arguments[0];
        EXPECT_EQ(e->ecran(), nullptr) << arguments[0];
        EXPECT_EQ(e->jeu->partie.mode, Mode::Titre);
        EXPECT_EQ(e->jeu->tirage.filtre_type, "");
    }
}

TEST_F(Raccourcis, EnModeTestRienNEstEcritNiCompte) {
    const auto e = jeu({"--enigme=q"}, true);
    JeuPrincipal& j = *e->jeu;
    ASSERT_EQ(j.partie.mode, Mode::Test);
    const Bloc& q = j.catalogue.enigmes.par_id("q");
    j.progression.a_revoir["q"] = 1;
    e->attendre(0.4);
    // Une faute, la règle ouverte, une victoire : rien n'est écrit, les compteurs et les règles vues
    // ne bougent pas, et la même énigme reprend.
    const auto tuile = [&](const std::string& valeur) -> Tuile* {
        for (Tuile* t : e->h.tous<Tuile>())
            if (t->cliquable && t->valeur == valeur) return t;
        return nullptr;
    };
    EXPECT_TRUE(e->cliquer(tuile("chien")));
    e->attendre(0.7);
    EXPECT_TRUE(e->cliquer("La règle"));
    e->h.avancer();
    EXPECT_TRUE(e->cliquer("Fermer"));
    e->h.avancer();
    EXPECT_TRUE(e->cliquer(tuile("chat")));
    e->attendre(2.0);
    EXPECT_FALSE(e->donnees.existe("progression.cfg"));
    EXPECT_EQ(j.progression.a_revoir, (std::map<std::string, int>{{"q", 1}}));
    EXPECT_TRUE(j.progression.regles_vues.empty());
    EXPECT_EQ(j.partie.mode, Mode::Test);
    EXPECT_EQ(seule_etape(j), &q);
    // Sorti du mode test, la sauvegarde reprend.
    j.titre();
    e->attendre(0.4);
    EXPECT_TRUE(e->cliquer("Noël"));
    EXPECT_TRUE(e->donnees.existe("progression.cfg"));
}

TEST_F(LigneCommande, LesErreursDesRaccourcisVontAuJournal) {
    const Sortie s = lancer(_faux.chemin(), "--enigme=zz --type=quizz", "timeout -s TERM --preserve-status 2 ");
    EXPECT_EQ(s.code, 0);
    EXPECT_NE(s.erreurs.find("Énigme introuvable : --enigme=zz"), std::string::npos) << s.erreurs;
    EXPECT_NE(s.erreurs.find("--type=quizz ignoré : aucune énigme à tirer de ce type (types possibles : quiz)"),
              std::string::npos)
        << s.erreurs;
}
