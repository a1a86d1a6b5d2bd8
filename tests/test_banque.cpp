// La banque de contenu : sortes de lignes, messages, en-têtes, dossiers, contenus hostiles.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "aide_dossier.h"
#include "contenu/banque.h"
#include "moteur/systeme/hasard.h"
#include "moteur/systeme/utf8.h"

using Liste = std::vector<std::string>;

namespace {
// Parses a text under the fixed name x.txt, which is why expected sources and messages read
// "x.txt:line". The copier flag decides whether header keys are copied into the blocks, and it is
// set before charger_texte because the copy happens while loading.
Banque lire(std::string_view txt, bool copier = true) {
    Banque b;
    b.copier_entete = copier;
    b.charger_texte(txt, "x.txt");
    return b;
}

// « cle=[v1|v2] » pour chaque clé, dans l'ordre : l'ordre et le contenu se voient d'un coup.
std::string decrire(const Champs& c) {
    std::string out;
    for (const auto& [cle, valeurs] : c.entrees) {
        if (!out.empty()) out += ' ';
        out += cle + "=[";
        // The bar separates values without spaces, so "[b|c]" is two values while "[b | c]" is one
        // raw value that contains a bar. A single empty value prints as "[]".
        for (std::size_t i = 0; i < valeurs.size(); ++i) out += (i ? "|" : "") + valeurs[i];
        out += ']';
    }
    return out;
}

}  // namespace

TEST(Banque, ClesDansLOrdre) {
    // Les 38 clés du jeu d'abord ; une clé ajoutée pour un nouveau type vient après elles.
    ASSERT_GE(Banque::CLES.size(), 38u);
    // Fixed positions are checked at several points, so inserting a key in the middle of the list
    // shifts one of them and fails here.
    EXPECT_EQ(Banque::CLES.front(), "id");
    EXPECT_EQ(Banque::CLES[9], "question");
    EXPECT_EQ(Banque::CLES[24], "titre");
    EXPECT_EQ(Banque::CLES[37], "types_logique");
    EXPECT_EQ(Banque::CLES.back(), "dire");
    for (std::string_view c : Banque::CLES) EXPECT_TRUE(Banque::est_cle(c)) << c;
    // Near misses of real keys: other case, plural, prefix, trailing blank, one letter too many.
    // Recognition must be exact, with no trimming or lowercasing.
    for (std::string_view c : {"", "Id", "ids", "i", "type", "filtre", "bon ", "types_logiques"})
        EXPECT_FALSE(Banque::est_cle(c)) << c;
}

TEST(Banque, SortesDeLignes) {
    struct Cas { const char* texte; const char* champs; };
    // A line that does not open a known key is not lost: it joins the last value after a newline.
    // So "couleurs: rouge" after "bon: a" gives the single value "a\ncouleurs: rouge", while a
    // repeated known key adds a new value.
    const Cas cas[] = {
        {"===quiz\nbon: chat", "bon=[chat]"},
        {"===quiz\nbon:", "bon=[]"},                           // valeur vide
        {"===quiz\nbon: a : b:c ", "bon=[a : b:c]"},            // le premier « : » seul compte
        {"===quiz\nbon   :\tchat", "bon=[chat]"},               // blancs avant les deux-points
        {"===quiz\n\t  bon: chat  \r", "bon=[chat]"},           // indentation et CR rognés
        {"===quiz\n# bon: chat\n   # x\n", ""},                 // commentaires
        {"===quiz\nbon: a\nbon: b\nbon: c", "bon=[a|b|c]"},     // une valeur par ligne
        {"===quiz\nbon: a\nsuite de a\n  et encore  ", "bon=[a\nsuite de a\net encore]"},
        {"===quiz\nbon: a\n\n# note\nsuite", "bon=[a\nsuite]"}, // blancs et commentaires ignorés
        {"===quiz\nbon: a\nfaux: b\nplus", "bon=[a] faux=[b\nplus]"},
        {"===quiz\nbon: a\nfaux: b\nbon: c\nplus", "bon=[a|c\nplus] faux=[b]"},
        {"===quiz\nfaux: chien\nchat | lapin", "faux=[chien\nchat | lapin]"},
        {"===quiz\nbon: a\ncouleurs: rouge", "bon=[a\ncouleurs: rouge]"},
        {"===quiz\nbon: a\nBon: oui", "bon=[a\nBon: oui]"},
        {"===quiz\nbon: a\nclé: x", "bon=[a\nclé: x]"},
        {"===quiz\nbon: a\n===ordre\nsuite", ""},                // la dernière clé s'oublie au bloc suivant
    };
    for (const Cas& c : cas) {
        const Banque b = lire(c.texte);
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(b.blocs.empty()) << c.texte;
        // The last block is the one examined. In the final case that is "ordre", where "suite" has
        // no key to continue and therefore leaves the block empty.
        EXPECT_EQ(decrire(b.blocs.back().champs), c.champs) << c.texte;
    }
}

TEST(Banque, MessagesAuxAuteurs) {
    struct Cas { const char* texte; Liste erreurs; };
    // An unknown key gives one message when an earlier key is open, since the line then counts as
    // its continuation, and two when none is open, since the line also has nowhere to go. Line
    // numbers count blank and comment lines too: "Bon: x" after five lines below the block mark is
    // reported at 7.
    const Cas cas[] = {
        {"===quiz\nbon: a\ncouleurs: rouge",
         {"x.txt:3 : clé inconnue « couleurs » (faute de frappe ? clés possibles : voir _modele.txt)"}},
        {"===quiz\ncouleurs: rouge",
         {"x.txt:2 : clé inconnue « couleurs » (faute de frappe ? clés possibles : voir _modele.txt)",
          "x.txt:2 : ligne incomprise « couleurs: rouge » (il faut « cle: valeur »)"}},
        {"===quiz\nbon: a\ncouleurs : rouge", {}},              // blanc avant « : » : pas le motif strict
        {"===quiz\ncouleurs : rouge", {"x.txt:2 : ligne incomprise « couleurs : rouge » (il faut « cle: valeur »)"}},
        {"===quiz\nbon: a\nbon_2: x",
         {"x.txt:3 : clé inconnue « bon_2 » (faute de frappe ? clés possibles : voir _modele.txt)"}},
        {"===quiz\nbon: a\nBon: oui", {"x.txt:3 : « Bon » : les clés s'écrivent en minuscules"}},
        {"===quiz\nbon: a\nRegle_titre: oui", {"x.txt:3 : « Regle_titre » : les clés s'écrivent en minuscules"}},
        {"===quiz\nBon: oui", {"x.txt:2 : ligne incomprise « Bon: oui » (il faut « cle: valeur »)"}},
        {"===quiz\nbon: a\nBON: oui", {}},                      // pas le motif de la capitale
        {"===quiz\nbon: a\nBon : oui", {}},
        {"===quiz\nbon: a\nBonjour: oui", {}},                  // « bonjour » n'est pas une clé
        {"===quiz\nbon: a\nÉlan: oui", {}},
        {"===quiz\nbon: a\nélan: oui", {}},                     // ni motif souple ni capitale
        {"===quiz\nbon: a\nxé: oui", {}},
        {"===quiz\nbon: a\nabcé: oui", {}},
        {"===quiz\nbon: a\n  Tags:  b", {"x.txt:3 : « Tags » : les clés s'écrivent en minuscules"}},
        {"===quiz\nbon: a\n\n# c\nsuite\n\nBon: x", {"x.txt:7 : « Bon » : les clés s'écrivent en minuscules"}},
        {"chat", {"x.txt:1 : ligne incomprise « chat » (il faut « cle: valeur »)"}},   // dans l'en-tête
        {"titre: t\nchat", {}},
        {"\n\n# c\n===\n  la  \r\n", {"x.txt:5 : ligne incomprise « la » (il faut « cle: valeur »)"}},
        {"===quiz\n: x", {"x.txt:2 : ligne incomprise « : x » (il faut « cle: valeur »)"}},
    };
    // Whole lists are compared, so an empty expected list requires silence and an extra message
    // fails as much as a missing one.
    for (const Cas& c : cas) EXPECT_EQ(lire(c.texte).erreurs, c.erreurs) << c.texte;
}

TEST(Banque, EnteteCopieDansChaqueBlocEtRemplaceeParSesPropresLignes) {
    const char* txt = "famille: logique\ntags: a\n===quiz\ntags: b | c\n===ordre\nid: o\n";
    const Banque b = lire(txt);
    ASSERT_EQ(b.blocs.size(), 2u);
    const Bloc& q = b.blocs[0];
    EXPECT_EQ(q.famille, "logique");
    EXPECT_EQ(q.tags, (Liste{"b", "c"}));
    EXPECT_EQ(q.source, "x.txt:3");
    EXPECT_EQ(q.fichier, "x.txt");
    EXPECT_EQ(decrire(q.champs), "famille=[logique] tags=[b | c]");  // la clé garde sa place
    EXPECT_EQ(decrire(b.blocs[1].champs), "famille=[logique] tags=[a] id=[o]");
    EXPECT_EQ(b.blocs[1].tags, (Liste{"a"}));
    EXPECT_EQ(decrire(b.entetes.at("x.txt").champs), "famille=[logique] tags=[a]");

    // Without the copy, the header is still stored in entetes but its keys no longer reach the
    // blocks, so the family falls back to the default for the type, "ortho" for quiz.
    const Banque sans = lire(txt, false);
    EXPECT_EQ(decrire(sans.blocs[0].champs), "tags=[b | c]");
    EXPECT_EQ(sans.blocs[0].famille, "ortho");
    EXPECT_EQ(decrire(sans.blocs[1].champs), "id=[o]");
    EXPECT_EQ(decrire(sans.entetes.at("x.txt").champs), "famille=[logique] tags=[a]");
}

TEST(Banque, UnBlocRepeteUneCleDeLEnteteSansToucherAuxAutres) {
    // The first "texte" in block a discards the copied "h" and the second one adds to it, giving
    // [1|2\nsuite] and not [h|1|2]. Block b still receives "h", which shows that the replacement
    // touched only a's own copy.
    const Banque b = lire("texte: h\n===a\ntexte: 1\ntexte: 2\nsuite\n===b\n===c\ntexte: 3");
    EXPECT_EQ(decrire(b.blocs[0].champs), "texte=[1|2\nsuite]");
    EXPECT_EQ(decrire(b.blocs[1].champs), "texte=[h]");
    EXPECT_EQ(decrire(b.blocs[2].champs), "texte=[3]");
    EXPECT_EQ(decrire(b.entetes.at("x.txt").champs), "texte=[h]");
    // Une suite de ligne dans un bloc qui n'a encore rien donné ne va pas dans la copie de l'en-tête.
    const Banque c = lire("texte: h\n===a\nsuite");
    EXPECT_EQ(decrire(c.blocs[0].champs), "texte=[h]");
    // The refused line is reported instead of being glued to "h": a copied header key does not
    // count as an open key in the block.
    EXPECT_EQ(c.erreurs, (Liste{"x.txt:3 : ligne incomprise « suite » (il faut « cle: valeur »)"}));
}

TEST(Banque, TypesSourcesEtNumerosDeLignes) {
    const Banque b = lire("# en-tête\n\n=== Quiz\r\n  ===quiz===\n===\n\n\n===  MÉMOIRE \n===suite");
    ASSERT_EQ(b.blocs.size(), 5u);
    const Liste types = {"quiz", "quiz===", "", "mémoire", "suite"};
    const Liste sources = {"x.txt:3", "x.txt:4", "x.txt:5", "x.txt:8", "x.txt:9"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(b.blocs[i].type, types[i]);
        EXPECT_EQ(b.blocs[i].source, sources[i]);
        EXPECT_EQ(b.blocs[i].id, sources[i]);  // sans id, l'id est la source
        EXPECT_TRUE(b.blocs[i].champs.empty());  // un bloc sans lignes reste un bloc
    }
}

TEST(Banque, IdEtFamilleParDefaut) {
    struct Cas { const char* texte; const char* id; const char* famille; };
    // The default family depends on the type: "suite" and "memoire" give "logique", while quiz and
    // an empty type give "ortho". A family line wins over the default even when empty. Only the
    // first id value counts, so an empty one is not rescued by a later "b".
    const Cas cas[] = {
        {"===quiz", "x.txt:1", "ortho"},
        {"===suite", "x.txt:1", "logique"},
        {"===memoire", "x.txt:1", "logique"},
        {"===", "x.txt:1", "ortho"},
        {"===suite\nfamille: ORTHO", "x.txt:1", "ortho"},
        {"===quiz\nfamille:", "x.txt:1", ""},        // famille vide : refusée plus loin
        {"===quiz\nid:\nid: b", "x.txt:1", "ortho"},  // premier id vide : la source
        {"===quiz\nid: Chat/ 1", "Chat/ 1", "ortho"},
        {"===quiz\nid: a\nsuite", "a\nsuite", "ortho"},
    };
    for (const Cas& c : cas) {
        const Banque b = lire(c.texte);
        ASSERT_EQ(b.blocs.size(), 1u) << c.texte;
        EXPECT_EQ(b.blocs[0].id, c.id) << c.texte;
        EXPECT_EQ(b.blocs[0].famille, c.famille) << c.texte;
    }
}

TEST(Banque, AccesseursSurLesSuitesDeLignes) {
    // The same values are seen three ways. vals returns them raw, texte joins them with newlines,
    // and liste also cuts at newlines and bars, trims the pieces and drops empty ones: "x|\n| y"
    // becomes x and y.
    const Banque b = lire("===quiz\nfaux: chien\nchat | lapin\ntexte: A\n\ntexte: B\ntags: x|\n | y\n");
    const Bloc& q = b.blocs[0];
    EXPECT_EQ(Banque::vals(q, "faux"), (Liste{"chien\nchat | lapin"}));
    EXPECT_EQ(Banque::liste(q, "faux"), (Liste{"chien", "chat", "lapin"}));
    EXPECT_EQ(Banque::texte(q, "faux"), "chien\nchat | lapin");
    EXPECT_EQ(Banque::vals(q, "texte"), (Liste{"A", "B"}));
    EXPECT_EQ(Banque::texte(q, "texte"), "A\nB");
    EXPECT_EQ(q.tags, (Liste{"x", "y"}));
}

TEST(Banque, FichiersEtEntetesGardentChaqueTexte) {
    Banque b;
    b.charger_texte("titre: seul", "a.txt");
    b.charger_texte("", "vide.txt");
    // Called without a name, the text is filed as "texte", which then shows up in fichiers, in
    // entetes and in the source of its block.
    b.charger_texte("===quiz\nid: q");
    EXPECT_EQ(b.fichiers, (Liste{"a.txt", "vide.txt", "texte"}));
    // The size test comes first in the condition, so blocs[0] is not read when the list is empty.
    EXPECT_TRUE(b.blocs.size() == 1 && b.blocs[0].source == "texte:1");
    EXPECT_EQ(decrire(b.entetes.at("a.txt").champs), "titre=[seul]");
    EXPECT_TRUE(b.entetes.at("vide.txt").champs.empty());
    EXPECT_TRUE(b.entetes.count("texte"));
    EXPECT_TRUE(b.erreurs.empty());
}

TEST(Banque, ParIdEtParType) {
    Banque b;
    // Two blocks share the id "a" on purpose. par_id must return the first, with bon 1, while
    // par_type must return both in reading order.
    b.charger_texte("===quiz\nid: a\nbon: 1\n===ordre\nid: b\n===quiz\nid: a\nbon: 2", "un.txt");
    b.charger_texte("===quiz\nid: c", "deux.txt");
    EXPECT_EQ(Banque::val(b.par_id("a"), "bon"), "1");  // le premier lu
    EXPECT_EQ(b.par_id("c").source, "deux.txt:1");
    EXPECT_EQ(b.par_id("un.txt:4").type, "");           // l'id donné remplace la source
    // A failed lookup yields an empty block and no error, so callers have to test vide() to tell
    // it from a real one.
    EXPECT_TRUE(b.par_id("inconnu").vide());
    EXPECT_TRUE(b.par_id("").vide());
    const auto quiz = b.par_type("quiz");
    ASSERT_EQ(quiz.size(), 3u);
    EXPECT_EQ(quiz[0]->source, "un.txt:1");
    EXPECT_EQ(quiz[1]->source, "un.txt:6");
    EXPECT_EQ(quiz[2]->source, "deux.txt:1");
    EXPECT_TRUE(b.par_type("tri").empty());
    // Les blocs déjà lus ne bougent pas quand la banque grandit.
    const Bloc* premier = &b.blocs[0];
    // The first loads left four blocks, so the first new one is at index 4. The address kept in
    // premier must survive 2000 additions, which rules out storage that relocates its elements as
    // it grows.
    for (int i = 0; i < 2000; ++i) b.charger_texte("===quiz", "n.txt");
    EXPECT_EQ(premier, &b.par_id("a"));
    EXPECT_EQ(&b.par_id("n.txt:1"), &b.blocs[4]);  // même id 2000 fois : le premier, après croissance
    EXPECT_EQ(b.par_id("b").source, "un.txt:4");
}

TEST(Banque, ChargerDossier) {
    const DossierTemp d;
    d.ecrire("b.txt", "===quiz\nid: b");
    d.ecrire("a.txt", "titre: a\n===quiz\nid: a");
    // Differs from b.txt by case alone, so this test needs a file system that tells the two names
    // apart.
    d.ecrire("B.txt", "===quiz\nid: B");
    d.ecrire("c.TXT", "===quiz\nid: majuscules");
    d.ecrire("notes.md", "===quiz\nid: md");
    d.ecrire("vieux.txt.bak", "===quiz\nid: bak");
    d.ecrire("txt", "===quiz\nid: sans_point");
    d.ecrire("entete.txt", "texte: seulement");
    d.ecrire("sous.txt/z.txt", "===quiz\nid: z");  // un dossier nommé .txt, et ce qu'il contient
    // The literal is cut in two because a hexadecimal escape takes as many hex digits as it finds,
    // and the b would be read as part of it.
    d.ecrire("casse.txt", "===quiz\nbon: a\xff" "b");

    Banque b;
    b.charger_dossier(d.chemin());
    // Names are sorted by byte value, capitals first. The extension must be exactly .txt in
    // lowercase, and neither a folder with that name nor its contents are read.
    EXPECT_EQ(b.fichiers, (Liste{"B.txt", "a.txt", "b.txt", "casse.txt", "entete.txt"}));
    Liste ids;
    for (const Bloc& bl : b.blocs) ids.push_back(bl.id);
    // entete.txt adds no id because it has no block, and the block in casse.txt, which has no id
    // line, is named after its source.
    EXPECT_EQ(ids, (Liste{"B", "a", "b", "casse.txt:1"}));
    EXPECT_EQ(Banque::val(b.blocs[3], "bon"), "a\xEF\xBF\xBD" "b");  // octet invalide remplacé
    EXPECT_EQ(Banque::val(b.entetes.at("entete.txt"), "texte"), "seulement");
    EXPECT_TRUE(b.erreurs.empty()) << b.erreurs.front();

    const std::string absent = d.chemin() + "/absent";
    const std::string rien = d.chemin() + "/rien.txt";
    const std::string dossier_txt = d.chemin() + "/sous.txt";
    b.charger_dossier(absent);
    b.charger_fichier(rien);
    b.charger_fichier(dossier_txt);
    // Failures are added to erreurs in call order and loading carries on. A folder named .txt is
    // an error when asked for directly, yet charger_dossier skipped it silently above.
    EXPECT_EQ(b.erreurs, (Liste{"Dossier introuvable : " + absent, "Fichier illisible : " + rien,
                                "Fichier illisible : " + dossier_txt}));
    // An unreadable path is not recorded in fichiers, so the count stays at the five files read
    // earlier.
    EXPECT_EQ(b.fichiers.size(), 5u);
}

TEST(Banque, MarqueDOrdreDesOctetsDeTeteIgnoree) {
    // Les éditeurs de Windows enregistrent souvent l'UTF-8 avec une BOM (et des fins de ligne CRLF) :
    // elle ne doit ni cacher le premier « === » ni se coller à la première clé de l'en-tête.
    const std::string bom = "\xEF\xBB\xBF";
    const DossierTemp d;
    d.ecrire("bloc.txt", bom + "=== quiz\r\nid: a\r\nbon: chat\r\n");
    d.ecrire("entete.txt", bom + "titre: T\n=== quiz\nid: b\n");
    Banque b;
    b.charger_dossier(d.chemin());
    EXPECT_TRUE(b.erreurs.empty()) << b.erreurs.front();
    ASSERT_EQ(b.blocs.size(), 2u);
    EXPECT_EQ(b.blocs[0].type, "quiz");
    EXPECT_EQ(b.blocs[0].source, "bloc.txt:1");
    EXPECT_EQ(decrire(b.blocs[0].champs), "id=[a] bon=[chat]");
    EXPECT_TRUE(b.entetes.at("bloc.txt").champs.empty());
    EXPECT_EQ(decrire(b.entetes.at("entete.txt").champs), "titre=[T]");
    EXPECT_EQ(decrire(b.blocs[1].champs), "titre=[T] id=[b]");
    // Seule la marque de tête part : plus loin, ce sont des caractères du texte.
    const Banque milieu = lire("===quiz\nbon: a" + bom + "b");
    EXPECT_EQ(Banque::val(milieu.blocs[0], "bon"), "a" + bom + "b");
}

TEST(Banque, OctetsInvalidesRemplacesMemeSansFichier) {
    const Banque b = lire("===quiz\nbon: \xC3\n\xff\xfe truc");
    // Each invalid byte becomes one U+FFFD character. The lone C3 must not swallow the newline
    // that follows it, or the next line would no longer be a separate continuation.
    EXPECT_EQ(Banque::val(b.blocs[0], "bon"), "\xEF\xBF\xBD\n\xEF\xBF\xBD\xEF\xBF\xBD truc");
}

TEST(Banque, ContenusHostilesNiPlantageNiAttente) {
    // Une seule ligne de 50 Mo, sans saut de ligne : une valeur, puis une ligne incomprise.
    std::string longue = "===quiz\nbon: " + std::string(50u << 20, 'a');
    {
        Banque b;
        b.charger_texte(longue);
        EXPECT_EQ(Banque::val(b.blocs[0], "bon").size(), 50u << 20);
    }
    longue.assign(50u << 20, 'z');
    {
        Banque b;
        b.charger_texte(longue);
        ASSERT_EQ(b.erreurs.size(), 1u);
        // Only the start of the message is compared, which leaves its length open for a line of 50
        // MiB.
        EXPECT_TRUE(b.erreurs[0].starts_with("texte:1 : ligne incomprise « zzz"));
    }
    // Du binaire quelconque.
    {
        // A fixed seed gives the same bytes on each run, so a failure can be reproduced.
        Hasard::Generateur g(7);
        std::string binaire(2u << 20, '\0');
        for (char& c : binaire) c = static_cast<char>(g() % 256);
        Banque b;
        b.charger_texte(binaire, "binaire.txt");
        EXPECT_EQ(b.fichiers.size(), 1u);
        // Messages quote the content they complain about, so raw bytes must have been repaired
        // before reaching them.
        for (const std::string& e : b.erreurs) ASSERT_TRUE(Utf8::est_valide(e));
    }
    // 100 000 blocs, une clé répétée 100 000 fois, 100 000 lignes de suite.
    std::string blocs;
    for (int i = 0; i < 100000; ++i) blocs += "===quiz\nid: q" + std::to_string(i) + "\n";
    std::string repetee = "===quiz\n";
    for (int i = 0; i < 100000; ++i) repetee += "bon: b\n";
    std::string suites = "===quiz\nbon: b\n";
    for (int i = 0; i < 100000; ++i) suites += "encore\n";
    Banque b;
    b.charger_texte(blocs, "blocs.txt");
    b.charger_texte(repetee, "repetee.txt");
    b.charger_texte(suites, "suites.txt");
    ASSERT_EQ(b.blocs.size(), 100002u);
    for (int i = 0; i < 100000; i += 777)
        EXPECT_EQ(b.par_id("q" + std::to_string(i)).source, "blocs.txt:" + std::to_string(2 * i + 1));
    EXPECT_EQ(Banque::vals(b.blocs[100000], "bon").size(), 100000u);
    // One character for "b", then seven for each continuation, the newline plus "encore": 700,001
    // in total.
    EXPECT_EQ(Banque::val(b.blocs[100001], "bon").size(), 1 + 100000 * 7u);
    EXPECT_TRUE(b.erreurs.empty());
}

TEST(Banque, FuzzBorne) {
    // Morceaux choisis pour tomber sur les motifs de lignes, et octets quelconques.
    const std::vector<std::string> morceaux = {"===", "#", ":", " : ", "\n", "\r\n", "\t", "bon", "Bon",
                                               "id", "tags", "famille", "|", "é", "É", "_", "x", "Q", "9",
                                               "\xC3", "\xff", std::string(1, '\0'), "«", " "};
    Hasard::Generateur g(20240607);
    for (int essai = 0; essai < 4000; ++essai) {
        std::string txt;
        const int n = static_cast<int>(g() % 60);
        for (int i = 0; i < n; ++i) {
            // Odd rounds use arbitrary bytes, even rounds assemble the fragments above. Bytes
            // alone would rarely form a block mark or a known key.
            if (essai % 2) txt += static_cast<char>(g() % 256);
            else txt += morceaux[g() % morceaux.size()];
        }
        Banque b;
        b.charger_texte(txt, "f.txt");
        ASSERT_EQ(b.fichiers, (Liste{"f.txt"}));
        for (const std::string& e : b.erreurs) {
            EXPECT_TRUE(e.starts_with("f.txt:")) << e;
            EXPECT_TRUE(Utf8::est_valide(e)) << e;
        }
        for (const Bloc& bl : b.blocs) {
            EXPECT_TRUE(bl.source.starts_with("f.txt:"));
            EXPECT_EQ(&b.par_id(bl.id) <= &bl, true);
            for (const auto& [cle, valeurs] : bl.champs.entrees) {
                // Whatever the input, only known keys may be stored; an unknown one ends up in a
                // value or in a message.
                EXPECT_TRUE(Banque::est_cle(cle)) << cle;
                for (const auto& v : valeurs) EXPECT_TRUE(Utf8::est_valide(v));
            }
        }
    }
}
