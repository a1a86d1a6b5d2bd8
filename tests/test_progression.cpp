// Le fichier de progression : règles de lecture, aller-retour, octets hostiles, pannes, fichier illisible.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include <nlohmann/json.hpp>

#include "aide_donnees.h"
#include "aide_garde.h"
#include "aide_progression.h"
#include "moteur/controles/bouton.h"
#include "moteur/systeme/harnais.h"
#include "principal/jeu_principal.h"
#include "moteur/audio/mixeur.h"
#include "moteur/systeme/operations_fichier.h"
#include "moteur/systeme/plateforme.h"
#include "son/son.h"
#include "lecture/syllabes.h"

namespace {
// Flattens a map into one comparable text. std::map iterates in key order, so insertion order does
// not matter: b=2 added before a=3 still gives "a=3,b=2".
std::string decrire(const std::map<std::string, int>& m) {
    std::string out;
    for (const auto& [k, v] : m) out += (out.empty() ? "" : ",") + k + "=" + std::to_string(v);
    return out;
}

// Gives each test its own data directory and game state. Syl, Plateforme and OperationsFichier
// hold process-wide state, so the constructor sets them and the destructor puts them back;
// otherwise one test's palette or injected fault would leak into the next.
struct Sauvegarde : ::testing::Test {
    Sauvegarde() {
        // Des valeurs qui ne sont pas les défauts : une lecture qui n'applique rien se voit.
        Syl::actif = false;
        Syl::choisir_palette(1);
        // Loading and saving do nothing while the harness flag is on, so it has to be off for
        // these tests to reach the disk.
        Plateforme::definir_harnais(false);
        preparer_progression(jeu);
    }
    ~Sauvegarde() override {
        // Done in the destructor so that a fault is withdrawn even when a fatal assertion leaves
        // the test early.
        OperationsFichier::retirer_pannes();
        Plateforme::definir_harnais(false);
        Syl::actif = true;
        Syl::choisir_palette(0);
    }
    DossierDonnees dossier;
    PartieSauvee jeu;
};

using Lu = std::function<std::string(const PartieSauvee&)>;
// These readers share one signature so that a table row can name the field it checks next to its
// expected text.
const Lu ETOILES = [](const PartieSauvee& j) { return decrire(j.progression.etoiles); };
const Lu A_REVOIR = [](const PartieSauvee& j) { return decrire(j.progression.a_revoir); };
const Lu SEANCES = [](const PartieSauvee& j) { return std::to_string(j.progression.seances); };
const Lu MONDE = [](const PartieSauvee& j) { return std::to_string(j.progression.monde_i); };
const Lu THEME = [](const PartieSauvee& j) { return j.progression.theme_visuel; };
// Reads the global Syl, not the game passed in, as PALETTE does. It therefore has to be called
// after the row's load and before the next row resets Syl.
const Lu COULEURS = [](const PartieSauvee&) { return std::string(Syl::actif ? "oui" : "non"); };
const Lu PALETTE = [](const PartieSauvee&) { return std::to_string(Syl::palette()); };
// Reads the fallback flags, effects first. With "sons":1 and "musique":false the expected text is
// "oui/non": 1 is not a boolean, so effects take their default of true, while the real false is
// applied.
const Lu SONS = [](const PartieSauvee& j) {
    return std::string(j.progression._effets_actifs_repli ? "oui" : "non") + (j.progression._musique_active_repli ? "/oui" : "/non");
};
// A key stored with a false value would show up as "=faux". A saved false is thus proved to leave
// no entry at all, not an entry that happens to be false.
const Lu REGLES = [](const PartieSauvee& j) {
    std::string out;
    for (const auto& [k, v] : j.progression.regles_vues) out += (out.empty() ? "" : ",") + k + (v ? "" : "=faux");
    return out;
};
}  // namespace

TEST_F(Sauvegarde, ReglesDeLecture) {
    // nb_mondes bounds the world index. A saved 9 becomes 2 with the three default worlds and 0
    // when there are none, while 1 is kept as it is.
    struct Cas {
        const char* fichier;
        Lu lu;
        const char* attendu;
        int nb_mondes = 3;
    };
    // Numbers out of range are clamped and values of the wrong type are dropped or replaced by the
    // default. Stars of 5 become 3, but 0, -1, 2.0, true and "3" leave no entry. Sessions stay
    // within 0 to 1000000, even for 18446744073709551615, which does not fit a signed 64-bit
    // integer. The halloween flag counts only when the theme key is missing: a null theme is
    // enough to shut it out.
    const Cas cas[] = {
        {R"({"partie":{"etoiles":{"a":5,"b":0,"c":-1,"d":"3"}}})", ETOILES, "a=3"},
        {R"({"partie":{"etoiles":{"a":2.0,"b":true,"c":1,"d":null,"e":[2]}}})", ETOILES, "c=1"},
        {R"({"partie":{"etoiles":[1,2]}})", ETOILES, ""},
        {R"({"partie":{"a_revoir":{"chat":7,"disparu":1,"abîmé":1,"r_accents":2}}})", A_REVOIR, "chat=2"},
        {R"({"partie":{"a_revoir":{"chat":0}}})", A_REVOIR, ""},
        {R"({"partie":{"seances":-4}})", SEANCES, "0"},
        {R"({"partie":{"seances":2000000}})", SEANCES, "1000000"},
        {R"({"partie":{"seances":2.5}})", SEANCES, "0"},
        {R"({"partie":{"seances":"x"}})", SEANCES, "0"},
        {R"({"partie":{"seances":17}})", SEANCES, "17"},
        {R"({"partie":{"seances":18446744073709551615}})", SEANCES, "1000000"},
        {R"({"partie":{"seances":-9223372036854775808}})", SEANCES, "0"},
        {R"({"partie":{"monde":9}})", MONDE, "2"},
        {R"({"partie":{"monde":9}})", MONDE, "0", 0},
        {R"({"partie":{"monde":1}})", MONDE, "1"},
        {R"({"options":{"palette":5}})", PALETTE, "1"},
        {R"({"options":{"palette":"1"}})", PALETTE, "0"},
        {R"({"options":{}})", PALETTE, "0"},
        {R"({"options":{"couleurs":"non"}})", COULEURS, "oui"},
        {R"({"options":{"couleurs":false}})", COULEURS, "non"},
        {R"({"options":{"halloween":true}})", THEME, "halloween"},
        {R"({"options":{"theme":"","halloween":true}})", THEME, ""},
        {R"({"options":{"theme":"pirate"}})", THEME, ""},
        {R"({"options":{"theme":null,"halloween":true}})", THEME, ""},
        {R"({"options":{"theme":"noel","halloween":true}})", THEME, "noel"},
        {R"({"options":{"halloween":"oui"}})", THEME, ""},
        {R"({"partie":{"regles_vues":{"r_accents":1}}})", REGLES, ""},
        {R"({"partie":{"regles_vues":{"r_accents":true,"chat":true,"inconnue":true,"abîmé":true}}})", REGLES,
         "r_accents"},
        {R"({"partie":{"regles_vues":{"r_accents":false}}})", REGLES, ""},
        {R"({"options":{"sons":false,"musique":"non"}})", SONS, "non/oui"},
        {R"({"options":{"sons":1,"musique":false}})", SONS, "oui/non"},
        {R"({"partie":3,"options":[]})", SEANCES, "0"},
        {R"({"partie":3,"options":[]})", COULEURS, "oui"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        // Repeated for each row because the previous load changed these globals. The row with
        // empty options expects palette 0, which can only come from the load since the row starts
        // at 1.
        Syl::actif = false;
        Syl::choisir_palette(1);
        PartieSauvee j;
        preparer_progression(j, c.nb_mondes);
        // Both start at false so that a "oui" in the sound rows has to come from the load.
        j.progression._effets_actifs_repli = j.progression._musique_active_repli = false;
        j.progression.regles_vues["r_accents"] = true;  // vidée avant d'être remplie
        dossier.ecrire("progression.cfg", c.fichier);
        j._lire_sauvegarde();
        // Wrong values do not make a file unreadable. Even "partie":3 with "options":[] is valid
        // JSON with an object at its root, so the flag stays down and the defaults apply.
        EXPECT_FALSE(j.progression._sauvegarde_illisible);
        EXPECT_EQ(c.lu(j), c.attendu);
    }
}

// Saves a state where the keys hold quotes, backslashes, accents or nothing at all, then loads it
// into a second game. Sessions sit at their upper limit and the world is the last of three, so
// clamping must leave both unchanged.
TEST_F(Sauvegarde, AllerRetourDeChaqueChampAvecDesClesPiegeuses) {
    jeu.progression.etoiles = {{"forêt \"sombre\" \\ é.txt#0", 2}, {"a.txt#11", 3}, {"", 1}};
    jeu.progression.a_revoir = {{"chat", 1}, {"clé \"é\" \\", 2}};
    jeu.progression.regles_vues = {{"r_accents", true}, {"règle « é » \"q\" \\", true}};
    jeu.progression.seances = 1000000;
    jeu.progression.monde_i = 2;
    jeu.progression.theme_visuel = "noel";
    Syl::actif = false;
    Syl::choisir_palette(1);
    jeu.progression._effets_actifs_repli = false;
    jeu.progression._musique_active_repli = true;
    jeu._sauver();

    // Sections et clés dans l'ordre convenu ; entiers en entiers, drapeaux en booléens.
    const auto ecrit = nlohmann::ordered_json::parse(dossier.lire("progression.cfg"));
    // The check depends on ordered_json, which keeps the order of the file; plain nlohmann::json
    // would sort the keys and hide a change. Only section and field names are collected, not the
    // keys inside each field.
    std::vector<std::string> cles;
    for (const auto& [section, valeurs] : ecrit.items())
        for (const auto& [cle, v] : valeurs.items()) cles.push_back(section + "/" + cle);
    EXPECT_EQ(cles, (std::vector<std::string>{"partie/etoiles", "partie/a_revoir", "partie/regles_vues",
                                              "partie/seances", "partie/monde", "options/theme",
                                              "options/couleurs", "options/palette", "options/sons",
                                              "options/musique", "options/voix"}));
    EXPECT_TRUE(ecrit["partie"]["seances"].is_number_integer());
    EXPECT_TRUE(ecrit["options"]["couleurs"].is_boolean());

    // Both games share the global Syl, which still holds the saved values. Flipping it to the
    // opposite ones means the checks below pass only if the load restores them.
    Syl::actif = true;
    Syl::choisir_palette(0);
    PartieSauvee relu;
    preparer_progression(relu);
    relu._lire_sauvegarde();
    EXPECT_EQ(relu.progression.etoiles, jeu.progression.etoiles);
    EXPECT_EQ(relu.progression.a_revoir, jeu.progression.a_revoir);
    EXPECT_EQ(relu.progression.regles_vues, jeu.progression.regles_vues);
    EXPECT_EQ(relu.progression.seances, 1000000);
    EXPECT_EQ(relu.progression.monde_i, 2);
    EXPECT_EQ(relu.progression.theme_visuel, "noel");
    EXPECT_FALSE(Syl::actif);
    EXPECT_EQ(Syl::palette(), 1);
    EXPECT_FALSE(relu.progression._effets_actifs_repli);
    EXPECT_TRUE(relu.progression._musique_active_repli);
    // Relire puis réécrire donne le même fichier, octet pour octet.
    EXPECT_EQ(relu._texte_sauvegarde(), dossier.lire("progression.cfg"));
}

TEST_F(Sauvegarde, OctetsHostilesDonnentLesValeursInitialesOuCeQuiSeLit) {
    // A fixed seed gives the same 4096 bytes on each run, so a failure can be reproduced.
    std::mt19937 alea(7);
    std::string binaire(4096, '\0');
    for (char& c : binaire) c = static_cast<char>(alea());
    // Some of these are valid JSON but still refused, because the root is an array or a string.
    // Valid JSON followed by stray text is refused as a whole too, so the star in that case is not
    // kept. The long runs of brackets and nested objects would exhaust the stack of a parser that
    // recursed once per level.
    const std::string cas[] = {
        "",
        "{",
        "\xff\xfe{\"partie\":{}}",
        binaire,
        std::string(1000000, '['),
        std::string(1000000, '{'),
        [] { std::string s; for (int i = 0; i < 200000; ++i) s += "{\"a\":"; return s; }(),
        "[1,2,3]",
        "\"texte\"",
        "{\"partie\":{\"etoiles\":{\"a\":1}}} reste",
        "{\"partie\":{\"seances\":\"\\ud800\"}}",
        "{\"partie\":{\"seances\":1e400}}",  // refusé en bloc par la bibliothèque
    };
    for (const std::string& octets : cas) {
        SCOPED_TRACE(octets.substr(0, 40));
        PartieSauvee j;
        preparer_progression(j);
        dossier.ecrire("progression.cfg", octets);
        j._lire_sauvegarde();
        EXPECT_TRUE(j.progression.etoiles.empty());
        EXPECT_EQ(j.progression.seances, 0);
        EXPECT_TRUE(j.progression._sauvegarde_illisible);
    }

    // Chaque troncature d'un vrai fichier : jamais de plantage, le fichier entier seul se relit.
    jeu.progression.etoiles = {{"a.txt#0", 2}};
    jeu.progression.seances = 12;
    const std::string complet = jeu._texte_sauvegarde();
    // Prefix lengths go from 0 to size minus 2: for a text of 10 bytes, 0 to 8. The prefix that
    // lacks only the last byte is not tried.
    for (std::size_t n = 0; n + 1 < complet.size(); ++n) {
        PartieSauvee j;
        preparer_progression(j);
        EXPECT_FALSE(j._lire_texte_sauvegarde(std::string_view(complet).substr(0, n))) << n;
    }

    // Un octet invalide dans une clé est remplacé à la lecture ; la clé garde sa place.
    dossier.ecrire("progression.cfg", "{\"partie\":{\"etoiles\":{\"a\xff\":2}}}");
    // The load replaces the stars already in memory, so "a.txt#0" from above is gone. The three
    // bytes EF BF BD are the UTF-8 form of U+FFFD, the replacement character.
    jeu._lire_sauvegarde();
    EXPECT_EQ(decrire(jeu.progression.etoiles), "a\xEF\xBF\xBD=2");

    // Un nom de fichier de monde qui n'est pas de l'UTF-8 s'écrit quand même.
    jeu.progression.etoiles = {{"m\xff.txt#0", 1}};
    EXPECT_NE(jeu._texte_sauvegarde().find("m\xEF\xBF\xBD.txt#0"), std::string::npos);

    // Beaucoup de clés se lisent et se réécrivent sans tout reparcourir à chaque clé.
    std::string nombreuses = "{\"partie\":{\"etoiles\":{";
    // The comma goes before each entry except the first, giving "0#0":2,"1#0":2 and so on; the
    // three closing braces are added when the file is written.
    for (int i = 0; i < 50000; ++i) nombreuses += (i ? ",\"" : "\"") + std::to_string(i) + "#0\":2";
    dossier.ecrire("progression.cfg", nombreuses + "}}}");
    jeu._lire_sauvegarde();
    EXPECT_EQ(jeu.progression.etoiles.size(), 50000u);
    jeu._sauver();
    PartieSauvee relu;
    preparer_progression(relu);
    relu._lire_sauvegarde();
    EXPECT_EQ(relu.progression.etoiles, jeu.progression.etoiles);

    // Une longue valeur inconnue n'empêche pas de lire le reste ; 100 Mo ne sont pas un fichier à nous.
    const std::string long_ = "{\"partie\":{\"seances\":5,\"x\":\"" + std::string(1u << 20, 'a') + "\"}}";
    dossier.ecrire("progression.cfg", long_);
    jeu._lire_sauvegarde();
    EXPECT_EQ(jeu.progression.seances, 5);
    EXPECT_FALSE(jeu.progression._sauvegarde_illisible);
    // Trailing spaces are legal JSON and the same text was accepted just above, so it is the size,
    // a little over 100 MiB, that gets this file refused.
    dossier.ecrire("progression.cfg", long_ + std::string(100u << 20, ' '));
    PartieSauvee j;
    preparer_progression(j);
    j._lire_sauvegarde();
    EXPECT_EQ(j.progression.seances, 0);
    EXPECT_TRUE(j.progression._sauvegarde_illisible);
}

// Makes each step of a save fail in turn with EIO and ENOSPC, plus one case of short writes,
// eleven cases in all. A failed save must report the reason, keep the values in memory, and leave
// the previous file intact with no temporary file beside it.
TEST_F(Sauvegarde, SauvegardeRateeDitPourquoiEtNeToucheARien) {
    jeu.progression.seances = 3;
    jeu._sauver();
    const std::string avant = dossier.lire("progression.cfg");
    for (const EtapeFichier etape : {EtapeFichier::ouvrir, EtapeFichier::ecrire, EtapeFichier::synchroniser,
                                     EtapeFichier::fermer, EtapeFichier::renommer})
        for (const int code : {EIO, ENOSPC, 0}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(etape)) + " " + std::to_string(code));
            // 0 : des écritures courtes, puis le disque plein au beau milieu du fichier.
            if (code == 0 && etape != EtapeFichier::ecrire) continue;
            if (code == 0) {
                // Short writes split the text into several calls, so the error strikes once part
                // of the temporary file is already written.
                OperationsFichier::limiter_ecritures(16);
                OperationsFichier::injecter_panne(etape, ENOSPC, 4);
            } else {
                OperationsFichier::injecter_panne(etape, code);
            }
            // Memory holds 9 while the disk holds 3, so the reload below can tell an untouched
            // file from one that was overwritten.
            jeu.progression.seances = 9;
            ::testing::internal::CaptureStderr();
            jeu._sauver();
            const std::string journal = ::testing::internal::GetCapturedStderr();
            // Withdrawn before the reload, and before the next case injects its own fault.
            OperationsFichier::retirer_pannes();
            // Code 0 only marks the short-write case; the error really injected there is ENOSPC,
            // hence the substitution. The final newline checks that nothing follows the reason.
            EXPECT_NE(journal.find(std::string("Sauvegarde impossible : ") + std::strerror(code ? code : ENOSPC) + "\n"),
                      std::string::npos)
                << journal;
            EXPECT_EQ(jeu.progression.seances, 9);
            EXPECT_EQ(dossier.lire("progression.cfg"), avant);
            EXPECT_FALSE(dossier.existe("progression.cfg.tmp"));
            PartieSauvee relu;
            preparer_progression(relu);
            relu._lire_sauvegarde();
            EXPECT_EQ(relu.progression.seances, 3);
        }
    // La sauvegarde suivante écrit tout de nouveau.
    jeu._sauver();
    PartieSauvee relu;
    preparer_progression(relu);
    relu._lire_sauvegarde();
    EXPECT_EQ(relu.progression.seances, 9);
}

// Loading only raises the unreadable flag; the next save renames the damaged file and then writes
// the new one. In that order the player's old data is kept before anything takes its place.
TEST_F(Sauvegarde, FichierIllisibleMisDeCoteAvantLaPremiereSauvegarde) {
    const std::string abime = "{\"partie\":{\"etoiles\":{\"a.txt#0\":3,\"b.txt#0\":2";
    // An older file already set aside must give way to the newer damaged one.
    dossier.ecrire("progression.cfg.illisible", "plus ancien");
    dossier.ecrire("progression.cfg", abime);
    jeu._lire_sauvegarde();
    EXPECT_TRUE(jeu.progression.etoiles.empty());
    EXPECT_EQ(dossier.lire("progression.cfg"), abime);  // la lecture ne déplace rien
    jeu.progression.seances = 1;
    // S'il ne peut pas être mis de côté, rien n'est écrit par-dessus ; on réessaie la fois suivante.
    OperationsFichier::injecter_panne(EtapeFichier::renommer, EIO);
    ::testing::internal::CaptureStderr();
    jeu._sauver();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Sauvegarde impossible : "), std::string::npos);
    EXPECT_EQ(dossier.lire("progression.cfg"), abime);
    EXPECT_EQ(dossier.lire("progression.cfg.illisible"), "plus ancien");
    // The fault was not withdrawn, yet this save succeeds: the injected error struck a single
    // rename. The flag must have survived the failed attempt, or the damaged file would be
    // overwritten without being set aside.
    jeu._sauver();
    EXPECT_EQ(dossier.lire("progression.cfg.illisible"), abime);
    EXPECT_EQ(dossier.lire("progression.cfg"), jeu._texte_sauvegarde());
    // Une fois mis de côté, il n'est plus remplacé par les sauvegardes suivantes.
    jeu.progression.seances = 2;
    jeu._sauver();
    EXPECT_EQ(dossier.lire("progression.cfg.illisible"), abime);

    // Un fichier lisible, même plein de valeurs fausses, est simplement réparé et remplacé.
    DossierDonnees autre;
    // Creating autre makes it the current data directory. The value has the wrong type but the
    // JSON parses, so the save replaces the file without setting it aside.
    autre.ecrire("progression.cfg", R"({"partie":{"seances":"beaucoup"}})");
    PartieSauvee j;
    preparer_progression(j);
    j._lire_sauvegarde();
    j._sauver();
    EXPECT_FALSE(autre.existe("progression.cfg.illisible"));
}

TEST_F(Sauvegarde, CeQuiNEstPasUnFichierOrdinaireSeMetDeCoteSansBloquer) {
    namespace fs = std::filesystem;
    // Ouvrir une FIFO en lecture attendait un écrivain pour toujours : l'écran restait noir.
    struct Cas {
        // With lisible false, the load must raise the flag and the save must set the entry aside;
        // with true, the value 6 is read and nothing is set aside.
        const char* quoi;
        std::function<void(const DossierDonnees&)> poser;
        bool lisible = false;
    };
    const Cas cas[] = {
        {"une FIFO", [](const DossierDonnees& d) { ASSERT_EQ(mkfifo(d.fichier("progression.cfg").c_str(), 0600), 0); }},
        {"un lien vers une FIFO",
         [](const DossierDonnees& d) {
             // ASSERT_EQ returns from the enclosing function, here only the lambda, so a failed
             // mkfifo is reported but the loop goes on.
             ASSERT_EQ(mkfifo(d.fichier("tube").c_str(), 0600), 0);
             // A relative link target is resolved from the directory of the link, so "tube" is the
             // FIFO created next to it.
             fs::create_symlink("tube", d.fichier("progression.cfg"));
         }},
        {"une boucle de liens", [](const DossierDonnees& d) { fs::create_symlink("progression.cfg", d.fichier("progression.cfg")); }},
        {"un dossier", [](const DossierDonnees& d) { fs::create_directory(d.fichier("progression.cfg")); }},
        // Un lien vers un vrai fichier se lit comme lui (les dossiers de la construction sont des liens).
        {"un lien vers un vrai fichier",
         [](const DossierDonnees& d) {
             d.ecrire("vrai.cfg", R"({"partie":{"seances":6}})");
             fs::create_symlink("vrai.cfg", d.fichier("progression.cfg"));
         },
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DossierDonnees d;
        c.poser(d);
        PartieSauvee j;
        preparer_progression(j);
        {
            // The inner block ends the life of garde right after the load, so it covers that call
            // and not the checks or the save.
            ChienDeGarde garde(std::string("lecture de la progression depuis ") + c.quoi);
            j._lire_sauvegarde();
        }
        EXPECT_EQ(j.progression._sauvegarde_illisible, !c.lisible);
        EXPECT_EQ(j.progression.seances, c.lisible ? 6 : 0);
        // La première sauvegarde met de côté ce qui ne se lisait pas et écrit un vrai fichier à sa place.
        j.progression.seances = 4;
        j._sauver();
        // symlink_status looks at the entry itself without following it. A link that points to
        // itself can therefore be found here, whereas following it would end in an error.
        EXPECT_EQ(fs::exists(fs::symlink_status(d.fichier("progression.cfg.illisible"))), !c.lisible);
        // Holds for the link to a real file as well: after the save, progression.cfg is itself a
        // regular file and no longer a link.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d.fichier("progression.cfg"))));
        EXPECT_EQ(d.lire("progression.cfg"), j._texte_sauvegarde());
    }
}

TEST(SauvegardeAuDemarrage, UneFifoALaPlaceDuFichierLaisseVenirLEcranTitre) {
    DossierDonnees d;
    ASSERT_EQ(mkfifo(d.fichier("progression.cfg").c_str(), 0600), 0);
    ChienDeGarde garde("démarrage du jeu sur une FIFO de progression");
    Harnais h;
    auto j = std::make_unique<JeuPrincipal>(std::vector<std::string>{});
    // A game under the harness neither loads nor saves by default. This flag lifts that for this
    // one game, and the last check shows that the load did take place.
    j->progression.sous_harnais_aussi = true;
    // The harness takes ownership of the game, so the plain pointer it returns is usable only
    // while h exists.
    JeuPrincipal* jeu = h.ajouter(std::move(j));
    h.avancer();
    EXPECT_EQ(jeu->partie.mode, Mode::Titre);
    EXPECT_NE(h.trouver<Bouton>("bouton Jouer  ▶"), nullptr);
    EXPECT_TRUE(jeu->progression._sauvegarde_illisible);
}

TEST_F(Sauvegarde, RienNestLuNiEcritSousLeHarnaisNiEcritEnModeTest) {
    // The trailing noise makes any access visible: a load would raise the unreadable flag and a
    // save would move the file aside.
    dossier.ecrire("progression.cfg", R"({"partie":{"seances":5}} et du bruit)");
    Plateforme::definir_harnais(true);
    jeu._lire_sauvegarde();
    EXPECT_FALSE(jeu.progression._sauvegarde_illisible);
    jeu.progression.seances = 8;
    jeu._sauver();
    EXPECT_EQ(dossier.lire("progression.cfg"), R"({"partie":{"seances":5}} et du bruit)");
    EXPECT_FALSE(dossier.existe("progression.cfg.illisible"));

    Plateforme::definir_harnais(false);
    // A directory created later becomes the target of saves, and this one starts without a
    // progression file, so finding one proves a write.
    DossierDonnees vide;
    jeu.mode = "test";
    jeu._sauver();
    EXPECT_FALSE(vide.existe("progression.cfg"));
    // Game and directory stay the same and only the mode changes, so the earlier refusal came from
    // the mode.
    jeu.mode = "titre";
    jeu._sauver();
    EXPECT_TRUE(vide.existe("progression.cfg"));
}

TEST_F(Sauvegarde, LeDossierDeDonneesEstCreeAuBesoin) {
    // Neither neuf nor tirlivane exists yet, so the save has to create two levels of directories
    // before it can write.
    setenv("TIRLIVANE_DONNEES", dossier.fichier("neuf/tirlivane").c_str(), 1);
    jeu.progression.seances = 4;
    jeu._sauver();
    EXPECT_NE(dossier.lire("neuf/tirlivane/progression.cfg"), "");
    // The environment belongs to the whole process, so the variable is pointed back at the
    // fixture's own directory.
    setenv("TIRLIVANE_DONNEES", dossier.chemin().c_str(), 1);
}

TEST_F(Sauvegarde, LesOptionsDeSonPassentParLeGestionnaire) {
    Mixeur mixeur;
    Son son(mixeur);
    son.demarrer();
    // With a Son attached, the sound options are read from and written to it instead of the
    // fallback flags. It is a local object, so jeu must not use it after this test.
    jeu.son = &son;
    const int effets = mixeur.index_bus("Effets"), musique = mixeur.index_bus("Musique");
    dossier.ecrire("progression.cfg", R"({"options":{"sons":false,"musique":true}})");
    jeu._lire_sauvegarde();
    EXPECT_FALSE(son.effets_actifs);
    EXPECT_TRUE(son.musique_active);
    EXPECT_TRUE(mixeur.muet(effets));
    EXPECT_FALSE(mixeur.muet(musique));

    // Both values are the opposite of those just loaded, so the saved file cannot pass by
    // repeating the old ones.
    son.effets_actifs = true;
    son.musique_active = false;
    jeu._sauver();
    const auto ecrit = nlohmann::json::parse(dossier.lire("progression.cfg"));
    EXPECT_EQ(ecrit["options"]["sons"], true);
    EXPECT_EQ(ecrit["options"]["musique"], false);
}

TEST_F(Sauvegarde, CleDeNiveauEtResumesDesMondes) {
    const Bloc niveau;
    // One Bloc stands for all three levels, since these summaries depend on how many levels there
    // are and not on their content. The key joins the file name and the level's index from 0, so
    // the second level is "foret.txt#1".
    jeu.catalogue.mondes[1] = Monde{"foret.txt", "", "", {}, "", {&niveau, &niveau, &niveau}};
    EXPECT_EQ(jeu._cle(1, 1), "foret.txt#1");
    jeu.progression.etoiles = {{"foret.txt#0", 1}, {"foret.txt#2", 3}, {"a.txt#1", 3}};
    // Level 1 has no stars yet, so the world is unfinished and its total is 1 + 3 = 4; the entry
    // for a.txt belongs to another world. Adding 2 for level 1 completes it and brings the total
    // to 6.
    EXPECT_FALSE(jeu._monde_termine(1));
    EXPECT_EQ(jeu._etoiles_monde(1), 4);
    jeu.progression.etoiles["foret.txt#1"] = 2;
    EXPECT_TRUE(jeu._monde_termine(1));
    EXPECT_EQ(jeu._etoiles_monde(1), 6);
    // Indexes past the end or below zero are accepted and describe a world with no stars that is
    // not finished.
    EXPECT_EQ(jeu._etoiles_monde(9), 0);
    EXPECT_FALSE(jeu._monde_termine(-1));
}
