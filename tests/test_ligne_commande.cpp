// La ligne de commande : le vrai programme lancé sur des dossiers de contenu, --check et son code de sortie.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "aide_dossier.h"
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
