// Chargement du contenu : ids en double, en-têtes des mondes, niveaux, autocontrôle, rapport.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aide_dossier.h"
#include "aide_garde.h"
#include "jeux/jeux.h"
#include "principal/catalogue.h"

namespace {
using Fichiers = std::vector<std::pair<std::string, std::string>>;  // chemin relatif, contenu

// Two lines long, so "=== quiz" plus QUIZ fills three lines of a file, and four with an id. The
// line numbers expected below rest on these counts.
const std::string QUIZ = "bon: a\nfaux: b\n";
// Tail of the message for an unknown decor, compared to the letter. The last name in the list is
// empty: a world with no decor raises no problem.
const std::string DECORS = "(bibliotheque, jardin, foret, tour, mer, nuit, )";

// Each call to charger writes its own folder and loads it into its own catalogue. Both live as
// long as the test, so a returned reference stays usable after another call.
class Chargement : public ::testing::Test {
protected:
    // Un nouveau dossier de ressources avec enigmes/ et mondes/ (vides si rien n'y est écrit), chargé.
    Catalogue& charger(const Fichiers& fichiers) {
        // The vector holds pointers, so its growth on a later call moves those pointers and not
        // the folder that d refers to.
        const auto& d = *_dossiers.emplace_back(std::make_unique<DossierTemp>());
        // Writing one file in each folder makes both exist, otherwise the load would add a
        // "Dossier introuvable" line for each. The .md ending keeps the file itself out of the
        // content.
        d.ecrire("enigmes/lisez-moi.md", "pas lu");
        d.ecrire("mondes/lisez-moi.md", "pas lu");
        for (const auto& [chemin, contenu] : fichiers) d.ecrire(chemin, contenu);
        auto& j = *_jeux.emplace_back(std::make_unique<Catalogue>());
        j._charger(d.chemin());
        return j;
    }
    // Keeps the order of valides, so the tests check the order of the kept blocks as well as their
    // ids.
    static std::vector<std::string> ids_valides(const Catalogue& j) {
        std::vector<std::string> out;
        for (const Bloc* b : j.valides) out.push_back(b->id);
        return out;
    }

private:
    std::vector<std::unique_ptr<DossierTemp>> _dossiers;
    std::vector<std::unique_ptr<Catalogue>> _jeux;
};

using V = std::vector<std::string>;
}  // namespace

TEST_F(Chargement, IdsEnDoubleNommentLeDernierBlocPrecedent) {
    const auto& j = charger({{"enigmes/a.txt", "=== quiz\nid: x\n" + QUIZ +    // ligne 1
                                               "=== quiz\nid: x\n" + QUIZ +    // ligne 5
                                               "=== quiz\nid: x\nbon: a\n" +   // ligne 9, fautif en plus
                                               "=== quiz\n" + QUIZ +           // ligne 12 : sans id
                                               "=== quiz\n" + QUIZ},           // ligne 15 : sans id
                             {"enigmes/b.txt", "=== quiz\nid: x\n" + QUIZ}});
    EXPECT_EQ(j.problemes, (V{"a.txt:5 (quiz) : id « x » déjà utilisé (a.txt:1)",
                              "a.txt:9 (quiz) : id « x » déjà utilisé (a.txt:5)",
                              "b.txt:1 (quiz) : id « x » déjà utilisé (a.txt:9)"}));
    // A block without an id takes its source, file and line, as its id. Two such blocks therefore
    // never clash within a file.
    EXPECT_EQ(ids_valides(j), (V{"x", "a.txt:12", "a.txt:15"}));
}

TEST_F(Chargement, IdDEnTeteCopieDansChaqueBloc) {
    const auto& j = charger({{"enigmes/a.txt", "id: commun\n=== quiz\n" + QUIZ +   // ligne 2
                                               "=== quiz\nid: propre\n" + QUIZ +   // ligne 5
                                               "=== quiz\n" + QUIZ +               // ligne 9
                                               "=== quiz\n" + QUIZ}});             // ligne 11
    EXPECT_EQ(j.problemes, (V{"a.txt:9 (quiz) : id « commun » déjà utilisé (a.txt:2)",
                              "a.txt:12 (quiz) : id « commun » déjà utilisé (a.txt:9)"}));
    EXPECT_EQ(ids_valides(j), (V{"commun", "propre"}));
}

// The files are written b before a, but the messages come out with a first, so reading order
// follows the names and not the order of creation.
TEST_F(Chargement, OrdreDesProblemes) {
    // Messages des banques (énigmes puis mondes), énigmes dans l'ordre de lecture, puis mondes.
    const auto& j = charger({{"enigmes/b.txt", "=== quiz\nfaux: b\n"},
                             {"enigmes/a.txt", "n'importe quoi\n=== trou\n"},
                             {"mondes/m.txt", "Monde: X\n=== niveau\ntexte: a\ncouleurs: rouge\n"}});
    // Parsing messages for both folders come before any check of a block. That is why a.txt:1 and
    // a.txt:2 are separated by the two lines of m.txt. Keys are case-sensitive: "Monde:" is not
    // understood.
    EXPECT_EQ(j.problemes,
              (V{"a.txt:1 : ligne incomprise « n'importe quoi » (il faut « cle: valeur »)",
                 "m.txt:1 : ligne incomprise « Monde: X » (il faut « cle: valeur »)",
                 "m.txt:4 : clé inconnue « couleurs » (faute de frappe ? clés possibles : voir _modele.txt)",
                 "a.txt:2 (trou) : il manque la ligne « phrase: »",
                 "b.txt:1 (quiz) : il manque la ligne « bon: »"}));
}

// Calls _charger directly, because charger would create the two folders whose absence is tested.
TEST_F(Chargement, DossiersAbsents) {
    Catalogue j;
    DossierTemp vide;
    j._charger(vide.chemin());
    EXPECT_EQ(j.problemes, (V{"Dossier introuvable : " + vide.chemin() + "/enigmes",
                              "Dossier introuvable : " + vide.chemin() + "/mondes"}));
    EXPECT_TRUE(j.mondes.empty());
    // The three trailing spaces come before the count by type, which is empty when no puzzle is
    // valid.
    EXPECT_EQ(j._lignes_rapport().front(), "Énigmes valides : 0   ");
}

// A bad header value is reported but never costs the world its place: all five are kept, with a
// default where the value can't be used.
TEST_F(Chargement, EnTetesDesMondes) {
    const std::string niveau = "=== niveau\ntexte: a\n";
    // The first colour differs from the default 2a9d8f by one digit only, so reading it back
    // proves that the written value was used. It also has capitals and no "#", both accepted.
    const auto& j = charger({
        {"mondes/1_hex.txt", "monde: La fo/rêt\nresume: ligne 1\nresume: ligne 2\ncouleur: 2A9D4F\ndecor: nuit\n" + niveau},
        {"mondes/2_nombre.txt", "couleur: 12345\ndecor: Jardin\n" + niveau},
        {"mondes/3_nom.txt", "couleur: rouge\n" + niveau},
        {"mondes/4_sans.txt", niveau},
        {"mondes/5_cles.txt", "titre: T\nenigmes: 2\nautre: rien\nfin: F\ninclure: q\ntexte: P\nmonde: Cinq\n" + niveau},
    });
    // For 5_cles.txt the misplaced keys are listed in the checker's own order, texte, fin,
    // inclure, enigmes, titre, and not in the order of the file.
    EXPECT_EQ(j.problemes, (V{
        "5_cles.txt:3 : clé inconnue « autre » (faute de frappe ? clés possibles : voir _modele.txt)",
        "2_nombre.txt : couleur « 12345 » invalide (ex. #2a9d8f)",
        "2_nombre.txt : decor « Jardin » inconnu " + DECORS,
        "3_nom.txt : couleur « rouge » invalide (ex. #2a9d8f)",
        "5_cles.txt : « texte: » doit être dans un bloc === niveau, pas en tête du fichier",
        "5_cles.txt : « fin: » doit être dans un bloc === niveau, pas en tête du fichier",
        "5_cles.txt : « inclure: » doit être dans un bloc === niveau, pas en tête du fichier",
        "5_cles.txt : « enigmes: » doit être dans un bloc === niveau, pas en tête du fichier",
        "5_cles.txt : « titre: » doit être dans un bloc === niveau, pas en tête du fichier",
    })) << "le message de la banque vient avant ceux des mondes";
    ASSERT_EQ(j.mondes.size(), 5u);
    const Monde& m = j.mondes[0];
    EXPECT_EQ(m.fichier, "1_hex.txt");
    // The syllable marks stay in the stored title; they are removed only when the report is
    // written.
    EXPECT_EQ(m.titre, "La fo/rêt");
    // A repeated key keeps all its values, joined here by a line break.
    EXPECT_EQ(m.resume, "ligne 1\nligne 2");
    EXPECT_EQ(m.couleur.en_hex(), "2a9d4f");
    EXPECT_EQ(m.decor, "nuit");
    // "12345" has five digits, so the default colour replaces it, as it does for "rouge" and for a
    // missing colour.
    EXPECT_EQ(j.mondes[1].couleur.en_hex(), "2a9d8f");
    EXPECT_EQ(j.mondes[1].decor, "Jardin");  // gardé tel qu'écrit
    EXPECT_EQ(j.mondes[2].couleur.en_hex(), "2a9d8f");
    // Without "monde:", the title is the file name without its extension.
    EXPECT_EQ(j.mondes[3].titre, "4_sans");
    EXPECT_EQ(j.mondes[3].couleur.en_hex(), "2a9d8f");
    EXPECT_EQ(j.mondes[3].decor, "");
    EXPECT_EQ(j.mondes[4].titre, "Cinq");  // « titre: » d'en-tête ne change pas le titre
}

TEST_F(Chargement, BlocsDesMondes) {
    const auto& j = charger({
        {"mondes/a.txt", "monde: A\n=== quiz\n" + QUIZ + "=== chapitre\ntexte: p\n=== Niveau\ntexte: q\n"},
        {"mondes/b.txt", "monde: Seulement l'en-tête\n"},
        {"mondes/c.txt", "monde: Rien de bon\n=== devinette\n"},
        {"mondes/d.txt", "=== niveau\ntexte: x\n=== niveau\ntexte: y\n"},
    });
    // b.txt is dropped without a message: a header with no block is not an error.
    EXPECT_EQ(j.problemes, (V{"a.txt:2 : bloc « quiz » inconnu (attendu : niveau)",
                              "c.txt:2 : bloc « devinette » inconnu (attendu : niveau)"}));
    ASSERT_EQ(j.mondes.size(), 2u);  // b et c n'ont aucun niveau : laissés de côté
    EXPECT_EQ(j.mondes[0].fichier, "a.txt");
    ASSERT_EQ(j.mondes[0].niveaux.size(), 2u);
    EXPECT_EQ(j.mondes[0].niveaux[0]->source, "a.txt:5");
    EXPECT_EQ(j.mondes[0].niveaux[1]->source, "a.txt:7");
    EXPECT_EQ(j.mondes[1].fichier, "d.txt");
    EXPECT_EQ(j.mondes[1].niveaux.size(), 2u);
}

// Each level isolates one rule, except the first, which gathers a fault in nearly every key to
// show that checking goes on after the first one.
TEST_F(Chargement, VerificationDesNiveaux) {
    const auto& j = charger({
        {"enigmes/e.txt", "=== quiz\nid: bon\ntags: chat | son_ou\n" + QUIZ +
                          "=== quiz\nid: casse\ntags: rare\nbon: a\n" +
                          "=== suite\nid: logi\ntags: nombres\nsuite: 1 | ?\nbon: 2\nfaux: 3\n"},
        {"mondes/m.txt",
         "=== niveau\n"                                                     // ligne 1 : tout faux
         "inclure: bon | inconnu | casse\n"
         "filtre_ortho: chat | rare | nombres\n"
         "types_ortho: quiz | devinette\n"
         "filtre_logique: absent\n"
         "types_logique: Suite\n"
         "alterner: ortho | maths | logique\n"
         "enigmes: trois\n"
         "=== niveau\nenigmes: 0\n"                                       // ligne 9 : vide
         "=== niveau\nenigmes: 21\n"                                      // ligne 11
         "=== niveau\nenigmes: -1\n"                                      // ligne 13 : lu comme 0
         "=== niveau\nenigmes: +20\n"                                     // ligne 15 : bon
         "=== niveau\ntexte: \nenigmes: 0\n"                              // ligne 17 : une page vide compte
         "=== niveau\ninclure: bon\nenigmes: 0\n"                         // ligne 20 : bon
         "=== niveau\n"},                                                 // ligne 23 : 4 par défaut
    });
    // "rare" is borne only by the refused puzzle, so it counts as absent: tags are looked up among
    // valid puzzles. "nombres" passes in filtre_ortho although only the suite has it. "-1" gives
    // two messages, one for the range and one for a level with nothing to play.
    EXPECT_EQ(j.problemes, (V{
        "e.txt:6 (quiz) : il manque la ligne « faux: » (au moins une mauvaise réponse)",
        "m.txt:1 : inclure « inconnu » : aucune énigme avec cet id",
        "m.txt:1 : inclure « casse » : cette énigme a une erreur",
        "m.txt:1 : filtre_ortho : aucun énigme n'a le tag « rare »",
        "m.txt:1 : types_ortho : type « devinette » inconnu",
        "m.txt:1 : filtre_logique : aucun énigme n'a le tag « absent »",
        "m.txt:1 : types_logique : type « Suite » inconnu",
        "m.txt:1 : alterner : « maths » inconnu (logique ou ortho)",
        "m.txt:1 : enigmes : « trois » doit être un nombre de 0 à 20",
        "m.txt:9 : niveau vide",
        "m.txt:11 : enigmes : « 21 » doit être un nombre de 0 à 20",
        "m.txt:13 : enigmes : « -1 » doit être un nombre de 0 à 20",
        "m.txt:13 : niveau vide",
    }));
    ASSERT_EQ(j.mondes.size(), 1u);
    EXPECT_EQ(j.mondes[0].niveaux.size(), 8u) << "les niveaux fautifs restent jouables";
}

// Un « ~ » mal placé est un problème où qu'il soit : l'énigme est écartée, le niveau reste jouable.
TEST_F(Chargement, LiaisonsMalPlacees) {
    // "les~oi/seaux" and "deux~yeux/" are well formed and must stay silent. With a space before
    // the "~", the text splits there and the message quotes "~oi/seaux" alone.
    const auto& j = charger({
        {"enigmes/e.txt", "=== quiz\nid: juste\nquestion: Où/ sont/ les~oi/seaux ?\n" + QUIZ +
                          "=== quiz\nid: fautive\nquestion: Où/ sont/ les ~oi/seaux ?\n" + QUIZ},
        {"mondes/m.txt", "monde: Les~~a/mis\nresume: deux~yeux/\n=== niveau\ntitre: un/~a/mi\n"
                         "texte: C'est~ un/ a/mi.\ntexte: ~Bon/jour !\n"},
    });
    const std::string fin = " (un ~ joint deux mots, sans espace autour)";
    // A fault in a world's header is cited by file only, while one in a page is cited at the line
    // where its level starts, 3, not at the line of the page.
    EXPECT_EQ(j.problemes, (V{
        "e.txt:6 (quiz) : liaison mal placée « ~oi/seaux »" + fin,
        "m.txt : liaison mal placée « Les~~a/mis »" + fin,
        "m.txt:3 : liaison mal placée « C'est~ »" + fin,
        "m.txt:3 : liaison mal placée « ~Bon/jour »" + fin,
    }));
    EXPECT_EQ(ids_valides(j), V{"juste"});
    ASSERT_EQ(j.mondes.size(), 1u);
    EXPECT_EQ(j.mondes[0].niveaux.size(), 1u);
}

// Lu sans jamais déborder : au-delà de 20 (signalé), le niveau tire tout ce qu'il peut ; négatif, rien.
TEST_F(Chargement, NombreDEnigmesDUnNiveau) {
    struct Cas { const char* valeur; long long n; };
    // Absent, empty and non-numeric values all give 4. The last number exceeds what a long long
    // can hold and comes back as 10^12, while 2000000000 is kept as it is.
    for (const Cas& c : {Cas{nullptr, 4}, {"0", 0}, {"7", 7}, {"+20", 20}, {"21", 21}, {"-3", -3}, {"trois", 4},
                         {"", 4}, {"2000000000", 2000000000}, {"99999999999999999999", 1'000'000'000'000LL}}) {
        Bloc b;
        // Nothing is added for a null value, which leaves the key truly absent, a different case
        // from the empty string.
        if (c.valeur) b.champs.ouvrir("enigmes").push_back(c.valeur);
        EXPECT_EQ(Catalogue::nombre_enigmes(b), c.n) << (c.valeur ? c.valeur : "(absent)");
    }
}

TEST_F(Chargement, Autocontrole) {
    // An empty string from the checker means a valid block. The self-test must therefore fail with
    // a checker that accepts everything, and with one that throws: the exception becomes false
    // instead of escaping.
    EXPECT_TRUE(Catalogue::_autotest(&Jeux::verifier));
    EXPECT_FALSE(Catalogue::_autotest([](const Bloc&) { return std::string(); }));
    EXPECT_FALSE(Catalogue::_autotest([](const Bloc&) -> std::string { throw std::runtime_error("cassé"); }));
    const auto& j = charger({});
    EXPECT_TRUE(j.problemes.empty());
}

TEST_F(Chargement, LignesDuRapport) {
    const auto& j = charger({
        {"enigmes/a.txt", "=== trou\nphrase: _\nbon: a\nfaux: b\n=== quiz\n" + QUIZ +
                          "=== trou\nphrase: _\nbon: c\nfaux: d\n=== cocher\nfaux: x\n"},
        {"mondes/1.txt", "monde: La fo/rêt (h)an/tée\n=== niveau\ntexte: a\n=== niveau\ntexte: b\n"},
        {"mondes/2.txt", "=== chapitre\ntexte: a\n"},
    });
    EXPECT_EQ(j._lignes_rapport(), (V{"Énigmes valides : 3   trou 2, quiz 1",
                                      "Monde « La forêt hantée » : 2 niveaux",
                                      "Monde « 2 » : 1 niveaux",
                                      "PROBLÈME  a.txt:12 (cocher) : il manque la ligne « bons: »"}));

    // A second load in the same test, to see the closing line that replaces the problems when
    // there are none.
    const auto& sain = charger({{"enigmes/a.txt", "=== quiz\n" + QUIZ}, {"mondes/1.txt", "=== niveau\ntexte: a\n"}});
    EXPECT_EQ(sain._lignes_rapport(), (V{"Énigmes valides : 1   quiz 1", "Monde « 1 » : 1 niveaux", "Aucun problème."}));
}

TEST_F(Chargement, ChaqueProblemeTientSurUneLigneLisible) {
    namespace fs = std::filesystem;
    // A line break, a tab, a control character and bytes that are not UTF-8 are placed in file
    // names, and a line break in a title through the indented continuation line.
    const auto& j = charger({
        {"enigmes/deux\nlignes.txt", "=== quiz\nbon: a\n"},
        {"enigmes/\xff\xfe.txt", "=== quiz\nbon: a\n"},
        {"enigmes/tab\tet\x01.txt", "=== quiz\nbon: a\n"},
        {"mondes/1.txt", "monde: Deux\n  suite\n=== niveau\ntexte: a\n"},
    });
    // Special characters come out as visible escapes, a backslash then "n" for a line break, so
    // one problem can never spread over two lines of the report.
    EXPECT_EQ(j._lignes_rapport(), (V{"Énigmes valides : 0   ",
                                      "Monde « Deux\\nsuite » : 1 niveaux",
                                      "PROBLÈME  deux\\nlignes.txt:1 (quiz) : il manque la ligne « faux: » (au moins une mauvaise réponse)",
                                      "PROBLÈME  tab\\tet\\x01.txt:1 (quiz) : il manque la ligne « faux: » (au moins une mauvaise réponse)",
                                      "PROBLÈME  \\xFF\\xFE.txt:1 (quiz) : il manque la ligne « faux: » (au moins une mauvaise réponse)"}));
}

// Needs files that charger cannot write, so the folder is built by hand, then loaded.
TEST_F(Chargement, UnTxtQuiNEstPasUnFichierOrdinaireEstDitIllisible) {
    namespace fs = std::filesystem;
    DossierTemp d;
    d.ecrire("enigmes/a_vrai.txt", "=== quiz\nbon: a\nfaux: b\n");
    d.ecrire("mondes/1.txt", "=== niveau\ntexte: a\n");
    const std::string enigmes = d.chemin() + "/enigmes";
    // Opening a FIFO for reading blocks until a writer appears, and none ever does: the loader has
    // to look at the file type before opening.
    ASSERT_EQ(mkfifo((enigmes + "/b_tube.txt").c_str(), 0600), 0);
    // This link points to itself, so resolving it fails without end or target; the next one points
    // to a name that does not exist.
    fs::create_symlink("c_boucle.txt", enigmes + "/c_boucle.txt");
    fs::create_symlink("nulle_part", enigmes + "/d_casse.txt");
    // This one opens without error and reads as empty, so only its type can tell that it is not an
    // ordinary file.
    fs::create_symlink("/dev/null", enigmes + "/e_peripherique.txt");
    fs::create_symlink("a_vrai.txt", enigmes + "/f_lien.txt");  // lu comme le fichier qu'il désigne
    fs::create_directory(enigmes + "/g_dossier.txt");          // un sous-dossier n'est jamais lu
    ASSERT_EQ(mkfifo((enigmes + "/h_tube\n.txt").c_str(), 0600), 0);
    Catalogue j;
    {
        // The inner braces end the guard right after the load, which keeps the comparisons below
        // out of its watch.
        ChienDeGarde garde("chargement d'un dossier de contenu qui contient une FIFO");
        j._charger(d.chemin());
    }
    // Two quizzes are valid, a_vrai.txt and its link f_lien.txt: having no id, they take different
    // sources as ids and do not clash. The line break in the last name is escaped in the path too.
    EXPECT_EQ(j._lignes_rapport(), (V{"Énigmes valides : 2   quiz 2",
                                      "Monde « 1 » : 1 niveaux",
                                      "PROBLÈME  Fichier illisible : " + enigmes + "/b_tube.txt",
                                      "PROBLÈME  Fichier illisible : " + enigmes + "/c_boucle.txt",
                                      "PROBLÈME  Fichier illisible : " + enigmes + "/d_casse.txt",
                                      "PROBLÈME  Fichier illisible : " + enigmes + "/e_peripherique.txt",
                                      "PROBLÈME  Fichier illisible : " + enigmes + "/h_tube\\n.txt"}));
}
