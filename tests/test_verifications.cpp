// Vérification des énigmes : chaque message exact, et quel problème l'emporte quand il y en a plusieurs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "jeux/jeux.h"
#include "jeux/quiz.h"

namespace {
using Valeurs = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Un bloc fait à la main, comme ceux que la banque fabrique ; famille par défaut selon le type.
Bloc bloc(std::string type, Valeurs champs = {}, std::string famille = "?") {
    // The entries keep the order they were written in, because a vector of pairs does not sort
    // them; a row such as « la première clé d'abord », where « indice » precedes « bon », depends
    // on that order.
    Bloc b;
    // « ? » stands for "no family given". An empty string could not play that part, because the
    // row « famille vide » passes "" on purpose and expects it to reach the check. This lookup has
    // to run before the next line, which moves the content out of type.
    if (famille == "?") famille = TypesEnigmes::famille_par_defaut(type);
    b.type = std::move(type);
    b.famille = std::move(famille);
    b.champs.entrees = std::move(champs);
    return b;
}

// One row of a verification table: a label, a hand-made block and the exact answer expected from
// Jeux::verifier for it.
struct Cas {
    const char* quoi;
    Bloc b;
    // The whole message is compared, punctuation and guillemets included, so rewording a message
    // means changing its rows here. An empty string means that the block is accepted.
    std::string attendu;
};

// Runs a table through Jeux::verifier. EXPECT_EQ does not stop the loop, so one run shows the
// failing rows together, each with its label, which is the way to find a row since they share the
// same source line.
void verifier_tous(const std::vector<Cas>& cas) {
    for (const Cas& c : cas) EXPECT_EQ(Jeux::verifier(c.b), c.attendu) << c.quoi;
}

// Les types possibles du message « type inconnu » : ceux de la table, dans son ordre.
const std::string TYPES = [] {
    // The lambda runs once, during static initialisation, so the expected list of types follows
    // the table by itself: adding a type does not require touching the « type inconnu » rows.
    std::string t;
    // The separator is added before a name once t holds something, so there is none at either end:
    // two names a and b give « a, b ». The conversion to std::string is what makes + a
    // concatenation, since its left side is a plain character pointer.
    for (auto n : Jeux::NOMS) t += (t.empty() ? "" : ", ") + std::string(n);
    return t;
}();

// Les onze types du jeu, dans l'ordre du registre ; un type ajouté vient après eux.
const std::vector<std::string> ONZE = {"quiz",   "trou",  "ordre",  "tri",     "intrus", "cocher",
                                       "suite",  "paires", "memoire", "lettres", "regle"};
}  // namespace

TEST(Registre, LesOnzeTypesEtLeursReglages) {
    // ASSERT rather than EXPECT: the next line reads up to begin() + 11, which would run past the
    // end of a shorter table, so the test has to stop here.
    ASSERT_GE(Jeux::NOMS.size(), ONZE.size());
    // The first eleven names are compared position by position. A type added at the end passes,
    // while one inserted among them, or a change of order, fails.
    EXPECT_EQ(std::vector<std::string>(Jeux::NOMS.begin(), Jeux::NOMS.begin() + 11), ONZE);
    // This loop goes over the table itself and not over ONZE, so a type added later is checked
    // too.
    for (auto n : Jeux::NOMS) EXPECT_TRUE(Jeux::existe(n)) << n;
    // Names are matched exactly: a capital letter, a trailing space or an empty name is enough to
    // be refused.
    for (const char* n : {"", "Quiz", "quiz ", "jeu_base", "niveau"}) EXPECT_FALSE(Jeux::existe(n)) << n;
    // Seule la fiche de règle n'est jamais tirée au hasard.
    EXPECT_NE(std::find(Jeux::PAS_AU_HASARD.begin(), Jeux::PAS_AU_HASARD.end(), "regle"), Jeux::PAS_AU_HASARD.end());
    // The loop is limited to the eleven known types, so a type added later may join PAS_AU_HASARD
    // without breaking this test.
    for (const auto& n : ONZE)
        if (n != "regle")
            EXPECT_EQ(std::find(Jeux::PAS_AU_HASARD.begin(), Jeux::PAS_AU_HASARD.end(), n), Jeux::PAS_AU_HASARD.end()) << n;
    // La suite et le mémoire sont de logique ; les autres, et un type inconnu, d'orthographe.
    for (const auto& n : ONZE)
        EXPECT_EQ(TypesEnigmes::famille_par_defaut(n), n == "suite" || n == "memoire" ? "logique" : "ortho") << n;
    // An unknown type still gets a usable family instead of an error. That is why
    // bloc("devinette") can be built, and the unknown type is then reported by Jeux::verifier.
    EXPECT_EQ(TypesEnigmes::famille_par_defaut("devinette"), "ortho");
}

// Chaque ligne de la table a reçu la vérification et la fabrique de son type, et rien d'autre ne
// s'est inscrit : un fichier de type oublié par l'éditeur de liens ou un nom mal écrit se voit ici.
TEST(Registre, ChaqueTypeDeLaTableEstInscrit) {
    // This check has to come before the two registrations below: their refusals show up in this
    // same report, which would then no longer be empty.
    EXPECT_EQ(Jeux::inscriptions_en_defaut(), "");
    // Une seconde inscription sous un nom pris, ou un nom hors de la table, est refusée et se voit.
    EXPECT_FALSE(Jeux::inscrire<Quiz>("quiz"));
    EXPECT_FALSE(Jeux::inscrire<Quiz>("devinette"));
    // Refusals are listed in the order of the attempts, joined by « ; ». The name alone is quoted,
    // so a name already taken and a name outside the table read the same way.
    EXPECT_EQ(Jeux::inscriptions_en_defaut(), "inscription refusée « quiz » ; inscription refusée « devinette »");
    // Le premier inscrit reste : un quiz se vérifie toujours comme un quiz.
    EXPECT_EQ(Jeux::verifier(bloc("quiz")), "il manque la ligne « bon: »");
}

// Jeux::entier takes the whole text or nothing: an optional single sign followed by at least one
// digit. A space, a decimal point or a second sign gives nullopt rather than the part that could
// be read.
TEST(Registre, NombresEntiers) {
    // This local Cas hides the one declared above for the length of the test. nullopt is the
    // expected value for a text that is not an integer, which keeps it distinct from a real 0.
    struct Cas { const char* texte; std::optional<long long> n; };
    // The first row names Cas because the type of the list is deduced from it; the bare braces
    // after it are then converted. Leading zeros stay decimal (« 007 » is 7), and the last row is
    // a digit three from another script, which is refused.
    for (const Cas& c : {Cas{"4", 4}, {"+3", 3}, {"-1", -1}, {"007", 7}, {"", std::nullopt}, {"+", std::nullopt},
                         {"-", std::nullopt}, {"3.0", std::nullopt}, {"trois", std::nullopt},
                         {" 3", std::nullopt}, {"+-3", std::nullopt}, {"٣", std::nullopt}})
        EXPECT_EQ(Jeux::entier(c.texte), c.n) << c.texte;
    // Les très grands nombres restent grands au lieu de déborder.
    EXPECT_GT(*Jeux::entier("99999999999999999999999"), 20);
    // The optional is dereferenced, so a number too large for long long must still give a value,
    // not nullopt. The sign and a rough size are all that is fixed here, which is enough for a
    // later range test to reject it.
    EXPECT_LT(*Jeux::entier("-99999999999999999999999"), 0);
}

// Fixes the order of the first checks: the type, then the family, then the fields of the type. «
// devinette » with the family « math » has two faults and reports the type; a quiz with the family
// « Ortho » and no fields reports the family, not the missing « bon: ».
TEST(Verification, TypeEtFamille) {
    // Family names are case-sensitive, and an explicit empty family is an error, unlike an omitted
    // one, which bloc fills in. The unknown type is quoted as it stands, so an empty one leaves
    // two spaces between the guillemets.
    verifier_tous({
        {"type inconnu", bloc("devinette"), "type inconnu « devinette » (types possibles : " + TYPES + ")"},
        {"type vide", bloc(""), "type inconnu «  » (types possibles : " + TYPES + ")"},
        {"tête === quiz ===", bloc("quiz==="), "type inconnu « quiz=== » (types possibles : " + TYPES + ")"},
        {"le type passe avant la famille", bloc("devinette", {}, "math"),
         "type inconnu « devinette » (types possibles : " + TYPES + ")"},
        {"famille vide", bloc("quiz", {}, ""), "famille «  » inconnue (logique ou ortho)"},
        {"famille inconnue", bloc("quiz", {}, "maths"), "famille « maths » inconnue (logique ou ortho)"},
        {"la famille passe avant le type", bloc("quiz", {}, "Ortho"), "famille « Ortho » inconnue (logique ou ortho)"},
        {"enregistrement nu", bloc("quiz"), "il manque la ligne « bon: »"},
        {"logique permise partout", bloc("quiz", {{"bon", {"a"}}, {"faux", {"b"}}}, "logique"), ""},
    });
}

// For each type, rows with several faults show which check wins. « trou sans trou » has neither «
// bon: » nor « faux: », yet it reports the count of holes, so the sentence is checked first. For «
// tri », baskets are examined one after the other: an empty second basket is reported before a
// shape used as the name of the third.
TEST(Verification, ChaqueTypeEnOrdre) {
    // Limits are tested on both sides: eight memory lines pass and nine fail. Holes are added up
    // over lines and over values, hence « ici 2 » in both rows. For « lettres », letters are
    // counted, not bytes, and neither syllable marks nor spaces count: twelve « é » pass although
    // they take 24 bytes in UTF-8, and « pom/me de ter/re » passes with 5 + 2 + 5 = 12 letters.
    verifier_tous({
        // quiz
        {"quiz sans bon", bloc("quiz", {{"faux", {"b"}}}), "il manque la ligne « bon: »"},
        {"quiz bon vide", bloc("quiz", {{"bon", {""}}, {"faux", {"b"}}}), "il manque la ligne « bon: »"},
        {"quiz sans faux", bloc("quiz", {{"bon", {"a"}}}),
         "il manque la ligne « faux: » (au moins une mauvaise réponse)"},
        {"quiz faux sans morceau", bloc("quiz", {{"bon", {"a"}}, {"faux", {" | "}}}),
         "il manque la ligne « faux: » (au moins une mauvaise réponse)"},
        {"quiz bon", bloc("quiz", {{"bon", {"chat/"}}, {"faux", {"chien | loup"}}}), ""},
        // trou
        {"trou sans phrase", bloc("trou", {{"bon", {"a"}}}), "il manque la ligne « phrase: »"},
        {"trou sans trou", bloc("trou", {{"phrase", {"Le chat dort."}}}),
         "la phrase doit contenir exactement un trou « _ » (ici 0)"},
        {"trou sur deux lignes", bloc("trou", {{"phrase", {"Le _ dort.\nIl _ bien."}}, {"bon", {"a"}}}),
         "la phrase doit contenir exactement un trou « _ » (ici 2)"},
        {"trou en deux valeurs", bloc("trou", {{"phrase", {"Le _ dort.", "Il _ bien."}}}),
         "la phrase doit contenir exactement un trou « _ » (ici 2)"},
        {"trou sans bon", bloc("trou", {{"phrase", {"Le _ dort."}}, {"faux", {"b"}}}), "il manque la ligne « bon: »"},
        {"trou sans faux", bloc("trou", {{"phrase", {"Le _ dort."}}, {"bon", {"chat"}}}),
         "il manque la ligne « faux: »"},
        {"trou bon", bloc("trou", {{"phrase", {"Le _ dort."}}, {"bon", {"chat"}}, {"faux", {"chant"}}}), ""},
        // ordre
        {"ordre un élément", bloc("ordre", {{"elements", {"a"}}}),
         "il faut au moins 2 éléments dans « elements: a | b | c »"},
        {"ordre bon", bloc("ordre", {{"elements", {"a", "b"}}}), ""},
        // tri
        {"tri un panier", bloc("tri", {{"panier", {"f | a"}}}), "il faut 2 à 4 lignes « panier: nom | mot | mot »"},
        {"tri cinq paniers", bloc("tri", {{"panier", {"a|1", "b|2", "c|3", "d|4", "e|5"}}}),
         "il faut 2 à 4 lignes « panier: nom | mot | mot »"},
        {"tri panier sans mot avant nom en forme",
         bloc("tri", {{"panier", {"fruits | pomme", "légumes |", "rond-rouge | a"}}}),
         "le panier « légumes | » n'a aucun mot"},
        {"tri nom en forme avant panier sans mot", bloc("tri", {{"panier", {"Rond-Rouge | a", "légumes"}}}),
         "le nom du panier doit être un texte, pas une forme (« Rond-Rouge | a »)"},
        {"tri bon", bloc("tri", {{"panier", {"fruits | pomme | poire", "légumes | chou"}}}), ""},
        {"tri nom de panier répété permis", bloc("tri", {{"panier", {"a | x", "a | y"}}}), ""},
        // intrus
        {"intrus un mot", bloc("intrus", {{"mots", {"a"}}, {"intrus", {"b"}}}),
         "il faut au moins 2 éléments dans « mots: »"},
        {"intrus sans intrus", bloc("intrus", {{"mots", {"a | b"}}}), "il manque la ligne « intrus: »"},
        {"intrus bon", bloc("intrus", {{"mots", {"a | b"}}, {"intrus", {"c"}}}), ""},
        // cocher
        {"cocher sans bons", bloc("cocher", {{"faux", {"b"}}}), "il manque la ligne « bons: »"},
        {"cocher sans faux", bloc("cocher", {{"bons", {"a"}}}), "il manque la ligne « faux: »"},
        {"cocher bon", bloc("cocher", {{"bons", {"a | b"}}, {"faux", {"c"}}}), ""},
        // suite
        {"suite un élément", bloc("suite", {{"suite", {"1"}}, {"bon", {"2"}}, {"faux", {"3"}}}),
         "il faut au moins 2 éléments dans « suite: »"},
        {"suite sans bon", bloc("suite", {{"suite", {"1 | ?"}}, {"faux", {"3"}}}), "il manque la ligne « bon: »"},
        {"suite sans faux", bloc("suite", {{"suite", {"1 | ?"}}, {"bon", {"2"}}}), "il manque la ligne « faux: »"},
        {"suite bonne", bloc("suite", {{"suite", {"1 | 2 | ?"}}, {"bon", {"3"}}, {"faux", {"4"}}}), ""},
        // paires
        {"paires une ligne", bloc("paires", {{"paire", {"a | b"}}}), "il faut au moins 2 lignes « paire: a | b »"},
        {"paires trois morceaux", bloc("paires", {{"paire", {"a | b", "c | d | e"}}}),
         "« paire: c | d | e » doit avoir exactement 2 éléments séparés par |"},
        {"paires un morceau", bloc("paires", {{"paire", {"a", "c | d | e"}}}),
         "« paire: a » doit avoir exactement 2 éléments séparés par |"},
        // memoire
        {"mémoire une ligne", bloc("memoire", {{"paire", {"a | b"}}}), "il faut 2 à 8 lignes « paire: a | b »"},
        {"mémoire neuf lignes",
         bloc("memoire", {{"paire", {"a|1", "b|2", "c|3", "d|4", "e|5", "f|6", "g|7", "h|8", "i|9"}}}),
         "il faut 2 à 8 lignes « paire: a | b »"},
        {"mémoire huit lignes", bloc("memoire", {{"paire", {"a|1", "b|2", "c|3", "d|4", "e|5", "f|6", "g|7", "h|8"}}}),
         ""},
        {"mémoire trois morceaux", bloc("memoire", {{"paire", {"a | b", "c | d | e"}}}),
         "« paire: c | d | e » doit avoir 2 éléments séparés par |"},
        // lettres
        {"lettres sans mot", bloc("lettres"), "il manque « mot: » (au moins 2 lettres)"},
        {"lettres une lettre balisée", bloc("lettres", {{"mot", {" a/ "}}}), "il manque « mot: » (au moins 2 lettres)"},
        {"lettres une lettre et des espaces", bloc("lettres", {{"mot", {"a   "}}}),
         "il manque « mot: » (au moins 2 lettres)"},
        {"lettres 13", bloc("lettres", {{"mot", {"abcdefghijklm"}}}), "« mot: » trop long (12 lettres maximum)"},
        {"lettres 13 accentuées", bloc("lettres", {{"mot", {"ééééééééééééé"}}}),
         "« mot: » trop long (12 lettres maximum)"},
        {"lettres 12 accentuées", bloc("lettres", {{"mot", {"éééééééééééé"}}}), ""},
        {"lettres éléphant", bloc("lettres", {{"mot", {"é/lé/phant"}}}), ""},
        {"lettres pomme de terre", bloc("lettres", {{"mot", {"pom/me de ter/re"}}}), ""},
        // regle
        {"règle vide", bloc("regle", {{"titre", {""}}, {"texte", {""}}}),
         "une règle a besoin d'un « titre: » ou d'un « texte: »"},
        {"règle titre seul", bloc("regle", {{"titre", {"Le son o"}}}), ""},
        {"règle texte seul", bloc("regle", {{"texte", {"", "au fait o"}}}), ""},
    });
}

// Checks shared between types, with rows holding two faults to fix their order: the type's own
// checks, then misspelt shapes, then « colonnes: », then repeated pairs. Further on, a right
// answer found in « faux: » wins over duplicates, and duplicates win over a misplaced « ~ ».
// Moving a check in the verifier changes which message is shown, and these rows catch it.
TEST(Verification, ReglesGeneralesEnOrdre) {
    // A quiz without any fault. It has to stay that way, since the rows built on it blame the
    // added field alone for the message they expect.
    const Valeurs quiz_bon = {{"bon", {"chat"}}, {"faux", {"chien"}}};
    // Builds the valid quiz plus some extra fields, working on a copy so that the rows do not
    // affect one another. The fields are appended, never replaced: passing « bon » would leave two
    // « bon » entries, so rows that need another answer build their block in full.
    auto avec = [&](Valeurs plus) {
        Valeurs v = quiz_bon;
        v.insert(v.end(), plus.begin(), plus.end());
        return bloc("quiz", v);
    };
    // Texts are compared by their simple form, so « pe/tit » equals « petit », but messages differ
    // in what they quote: the simple form for a right answer found in « faux: », the text as
    // written for pairs, baskets and « bons: » against « faux: ». In « paires » a text may come
    // back on the opposite side, in « memoire » it may not. The huge « colonnes » value is 2^64 +
    // 1, which would become an acceptable 1 if it wrapped around in 64 bits.
    verifier_tous({
        // formes mal écrites, sous n'importe quelle clé
        {"forme mal écrite dans faux", bloc("quiz", {{"bon", {"rond-rouge"}}, {"faux", {"carre | rond-rouje"}}}),
         "forme mal écrite « rond-rouje » (mot inconnu « rouje » dans la forme « rond-rouje »)"},
        {"forme mal écrite dans la consigne", avec({{"consigne", {"Carre-Verre-Petit-Haut"}}}),
         "forme mal écrite « Carre-Verre-Petit-Haut » (mot inconnu « verre » dans la forme « Carre-Verre-Petit-Haut »)"},
        {"forme mal écrite dans l'id", bloc("quiz", {{"id", {"lune-vret"}}, {"bon", {"a"}}, {"faux", {"b"}}}),
         "forme mal écrite « lune-vret » (mot inconnu « vret » dans la forme « lune-vret »)"},
        {"la première clé d'abord", bloc("quiz", {{"indice", {"rond-bleuu"}}, {"bon", {"rond-rouje"}}, {"faux", {"b"}}}),
         "forme mal écrite « rond-bleuu » (mot inconnu « bleuu » dans la forme « rond-bleuu »)"},
        {"le contrôle du type passe avant", bloc("quiz", {{"consigne", {"rond-rouje"}}, {"faux", {"b"}}}),
         "il manque la ligne « bon: »"},
        // colonnes
        {"colonnes 0", avec({{"colonnes", {"0"}}}), "« colonnes: 0 » doit être un nombre de 1 à 8"},
        {"colonnes 9", avec({{"colonnes", {"9"}}}), "« colonnes: 9 » doit être un nombre de 1 à 8"},
        {"colonnes trois", avec({{"colonnes", {"trois"}}}), "« colonnes: trois » doit être un nombre de 1 à 8"},
        {"colonnes vide", avec({{"colonnes", {""}}}), "« colonnes:  » doit être un nombre de 1 à 8"},
        {"colonnes -1", avec({{"colonnes", {"-1"}}}), "« colonnes: -1 » doit être un nombre de 1 à 8"},
        {"colonnes énormes", avec({{"colonnes", {"18446744073709551617"}}}),
         "« colonnes: 18446744073709551617 » doit être un nombre de 1 à 8"},
        {"colonnes +3", avec({{"colonnes", {"+3"}}}), ""},
        {"colonnes 08", avec({{"colonnes", {"08"}}}), ""},
        {"formes avant colonnes", avec({{"colonnes", {"0"}}, {"indice", {"rond-rouje"}}}),
         "forme mal écrite « rond-rouje » (mot inconnu « rouje » dans la forme « rond-rouje »)"},
        // paires
        {"paires croisées permises", bloc("paires", {{"paire", {"chat | chien", "chien | chat"}}}), ""},
        {"paires même côté", bloc("paires", {{"paire", {"chat | chien", "cha/t | loup"}}}),
         "« cha/t » apparaît dans deux paires : on ne saurait pas laquelle est juste"},
        {"paires même côté droit", bloc("paires", {{"paire", {"a | chien", "b | chien"}}}),
         "« chien » apparaît dans deux paires : on ne saurait pas laquelle est juste"},
        {"paires même texte des deux côtés", bloc("paires", {{"paire", {"chat | chat", "loup | renard"}}}), ""},
        {"colonnes avant paires", bloc("paires", {{"paire", {"a | b", "a | c"}}, {"colonnes", {"9"}}}),
         "« colonnes: 9 » doit être un nombre de 1 à 8"},
        {"mémoire même paire permise", bloc("memoire", {{"paire", {"chat | chat", "loup | renard"}}}), ""},
        {"mémoire autre côté", bloc("memoire", {{"paire", {"chat | chien", "loup | chat"}}}),
         "« chat » apparaît dans plusieurs paires de mémoire"},
        // un seul « ? »
        {"deux ?", bloc("suite", {{"suite", {"1 | ? | 3 | ?"}}, {"bon", {"2"}}, {"faux", {"2"}}}),
         "un seul « ? » par suite"},
        {"? balisé ne compte pas", bloc("suite", {{"suite", {"1 | ? | ?/"}}, {"bon", {"2"}}, {"faux", {"4"}}}), ""},
        // bonne réponse parmi les mauvaises, pour tous les types
        {"bon dans faux (forme simple)", bloc("quiz", {{"bon", {"pe/tit"}}, {"faux", {"grand | petit"}}}),
         "la bonne réponse « petit » est aussi dans « faux: »"},
        {"bon dans faux sur une règle", bloc("regle", {{"titre", {"R"}}, {"bon", {"a"}}, {"faux", {"a"}}}),
         "la bonne réponse « a » est aussi dans « faux: »"},
        {"bon dans faux avant les doublons", bloc("quiz", {{"bon", {"a"}}, {"faux", {"b | b | a"}}}),
         "la bonne réponse « a » est aussi dans « faux: »"},
        // doublons, faux puis bons puis mots
        {"faux deux fois", bloc("quiz", {{"bon", {"a"}}, {"faux", {"cha/t | b", "chat"}}}), "« chat » est écrit deux fois"},
        {"faux avant bons", bloc("cocher", {{"bons", {"x | x"}}, {"faux", {"y | y"}}}), "« y » est écrit deux fois"},
        {"cocher : doublon avant bons dans faux", bloc("cocher", {{"bons", {"chat"}}, {"faux", {"chat | chat"}}}),
         "« chat » est écrit deux fois"},
        {"mots deux fois", bloc("intrus", {{"mots", {"a | a/"}}, {"intrus", {"b"}}}), "« a » est écrit deux fois"},
        // cocher
        {"bons dans faux", bloc("cocher", {{"bons", {"a | cha/t"}}, {"faux", {"chat"}}}),
         "« cha/t » est à la fois dans « bons: » et « faux: »"},
        {"quiz : bons et faux ne sont comparés que pour cocher", bloc("quiz", {{"bon", {"a"}}, {"faux", {"c"}}, {"bons", {"c"}}}),
         ""},
        // intrus
        {"intrus dans mots", bloc("intrus", {{"mots", {"a | b/"}}, {"intrus", {"b"}}}),
         "l'intrus est aussi dans « mots: »"},
        // tri
        {"même mot dans un panier", bloc("tri", {{"panier", {"f | pomme | pom/me", "l | chou"}}}),
         "« pom/me » est dans deux paniers"},
        {"même mot dans deux paniers", bloc("tri", {{"panier", {"f | pomme", "l | chou | pomme"}}}),
         "« pomme » est dans deux paniers"},
        {"nom de panier égal à un mot permis", bloc("tri", {{"panier", {"pomme | pomme", "l | chou"}}}), ""},
        // liaisons, sous n'importe quelle clé, après tout le reste
        {"liaison bien placée", avec({{"question", {"Où/ sont/ les~oi/seaux ?"}}}), ""},
        {"liaison contre une espace", avec({{"question", {"Où/ sont/ les~ oi/seaux ?"}}}),
         "liaison mal placée « les~ » (un ~ joint deux mots, sans espace autour)"},
        {"liaison doublée dans un morceau", bloc("quiz", {{"bon", {"chat"}}, {"faux", {"loup | les~~a/mis"}}}),
         "liaison mal placée « les~~a/mis » (un ~ joint deux mots, sans espace autour)"},
        {"les doublons passent avant", bloc("quiz", {{"bon", {"a"}}, {"faux", {"b | b"}}, {"indice", {"~a"}}}),
         "« b » est écrit deux fois"},
        {"une liaison est une espace pour les réponses", bloc("quiz", {{"bon", {"les~a/mis"}}, {"faux", {"les amis"}}}),
         "la bonne réponse « les amis » est aussi dans « faux: »"},
    });
}

// Compares two ways of answering the same question, with Jeux::simple as the reference: any change
// to what it drops or keeps must be matched in memes_simples and simple_vide.
TEST(Verification, FormesSimplesCompareesSansCopie) {
    // La comparaison en place doit dire exactement ce que dit la comparaison des formes simples.
    const std::vector<std::string> textes = {"",      "/",      "( )",   "chat",   "cha/t",  "( chat)", " chat ",
                                             "ch at", "chat/",  "c(h)at", "Chat",  "é/té",   "été",     "ét",
                                             "a b",   "ab",     "a/ b",  "_",      "(_)",    "chats",   "cha",
                                             "a~b",   "a/~b",   "~a",    "a~",     "~"};
    // Each of the 26 texts meets each text, itself included, which makes 676 pairs. Both orders
    // are tried, so a comparison that depends on which argument comes first would show.
    for (const auto& a : textes)
        for (const auto& b : textes) {
            // Both sides are booleans, so a false match fails just as a missed one does. « cha »
            // against « chat » is the kind of pair that matters: reaching the end of one text must
            // not count as a match while the other still has letters.
            EXPECT_EQ(Jeux::memes_simples(a, b), Jeux::simple(a) == Jeux::simple(b)) << "« " << a << " » / « " << b << " »";
            // The raw length is not enough to answer this: « / » is one character long and yet has
            // nothing left once the syllable mark is dropped.
            EXPECT_EQ(Jeux::simple_vide(a), Jeux::simple(a).empty()) << a;
        }
}

// List sizes are chosen around the points where the search changes: 20, 40, 60 and 70 elements.
// The planted repeats carry syllable marks, as in « m/1/7 » for « m17 », so a fast lookup keyed on
// the raw text instead of the simple form would miss them.
TEST(Verification, LonguesListes) {
    // Au-delà de quelques dizaines d'éléments, les recherches changent de méthode : mêmes réponses.
    const auto liste = [](int n, const std::string& prefixe) {
        // Makes a single value with n distinct pieces, numbered from 0: liste(3, "m") gives « m0 |
        // m1 | m2 ». liste(70, "f") therefore ends with « f69 », the piece that the row on a right
        // answer at the end of a long list aims at.
        std::string s;
        // The parentheses matter: the separator is chosen first, empty for i = 0, and then joined
        // to the prefix, so the list does not start with an empty piece.
        for (int i = 0; i < n; ++i) s += (i ? " | " : "") + prefixe + std::to_string(i);
        return s;
    };
    // Makes n separate values, one pair in each, as « paire: » needs one line per pair: lignes(2,
    // "g", "d") gives « g0 | d0 » and « g1 | d1 ». With two different prefixes no text comes back
    // by accident, so the repeat added by hand is the one reported.
    const auto lignes = [](int n, const std::string& gauche, const std::string& droite) {
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i) v.push_back(gauche + std::to_string(i) + " | " + droite + std::to_string(i));
        return v;
    };
    // Sixty pairs, from g0 to g59, then a 61st whose left side « g/5/7 » has the same simple form
    // as the g57 of the 58th. « autre » is new, so the left side alone is at fault.
    auto paires_longues = lignes(60, "g", "d");
    paires_longues.push_back("g/5/7 | autre");
    // Eight is the most that « memoire » accepts, so the last pair is replaced below instead of a
    // ninth being added, which would bring the message about the number of lines. The new right
    // side « d/3 » repeats the d3 of the fourth pair.
    auto memoire_longue = lignes(8, "g", "d");
    memoire_longue.back() = "x | d/3";
    // The repeats sit far into the lists: « w3/9 » in the third basket meets w39, the last word of
    // the first one, and « f/69 » is the 71st piece of « bons: ». The quoting rule must not change
    // with length either: « m/1/7 » is reported as « m17 », while « f/69 » is reported as written.
    verifier_tous({
        {"doublon après 16", bloc("quiz", {{"bon", {"a"}}, {"faux", {liste(20, "m") + " | m/1/7"}}}),
         "« m17 » est écrit deux fois"},
        {"doublon après 48", bloc("quiz", {{"bon", {"a"}}, {"faux", {liste(70, "m") + " | m6/5"}}}),
         "« m65 » est écrit deux fois"},
        {"longue liste sans doublon", bloc("cocher", {{"bons", {liste(70, "b")}}, {"faux", {liste(70, "f")}}}), ""},
        {"bons dans faux, longues listes", bloc("cocher", {{"bons", {liste(70, "b") + " | f/69"}}, {"faux", {liste(70, "f")}}}),
         "« f/69 » est à la fois dans « bons: » et « faux: »"},
        {"bon au bout d'une longue liste", bloc("quiz", {{"bon", {"f/6/9"}}, {"faux", {liste(70, "f")}}}),
         "la bonne réponse « f69 » est aussi dans « faux: »"},
        {"paires : 61e paire", bloc("paires", {{"paire", paires_longues}}),
         "« g/5/7 » apparaît dans deux paires : on ne saurait pas laquelle est juste"},
        {"mémoire : huitième paire", bloc("memoire", {{"paire", memoire_longue}}),
         "« d/3 » apparaît dans plusieurs paires de mémoire"},
        {"paniers longs", bloc("tri", {{"panier", {"a | " + liste(40, "w"), "b | " + liste(40, "v"), "c | x | w3/9"}}}),
         "« w3/9 » est dans deux paniers"},
        {"intrus parmi beaucoup de mots", bloc("intrus", {{"mots", {liste(70, "m")}}, {"intrus", {"m/50"}}}),
         "l'intrus est aussi dans « mots: »"},
    });
}
