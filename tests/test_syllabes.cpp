// L'aide à la lecture : segments colorés du texte balisé, grisage, ponctuation, trous, palettes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moteur/systeme/hasard.h"
#include "moteur/systeme/utf8.h"
#include "lecture/syllabes.h"

namespace {
const Couleur BLEU = Couleur::rgb(0x1d5bd8);

std::string nom_couleur(const Couleur& c) {
    if (c == BLEU) return "c1";
    if (c == Syl::ROUGE) return "c2";
    if (c == Syl::ORANGE) return "orange";
    if (c == Syl::MUET) return "MUET";
    if (c == Syl::TEXTE) return "TEXTE";
    if (c == Syl::TROU) return "TROU";
    return c.en_hex();
}

// « texte|COULEUR » par segment, séparés par « ; » ; un trou s'écrit « trou ».
std::string decrire(const TexteStyle& t) {
    std::string out;
    for (const Segment& s : t) {
        if (!out.empty()) out += "; ";
        if (s.texte == "   " && s.couleur == Syl::TROU && s.souligne) {
            out += "trou";
            continue;
        }
        out += s.texte + "|" + nom_couleur(s.couleur) + (s.souligne ? "~" : "") + (s.taille ? "+taille" : "") +
               (s.insecable ? "+insecable" : "") + (s.arc ? "+arc" : "");
    }
    return out;
}

std::string rendu(std::string_view s) { return decrire(Syl::bb(s)); }

struct Cas { const char* texte; const char* runs; };

// Chaque test repart de l'état initial et le rend tel quel.
class SylTest : public ::testing::Test {
protected:
    void SetUp() override { remettre(); }
    void TearDown() override { remettre(); }
    static void remettre() {
        Syl::actif = true;
        Syl::muettes_auto = true;
        Syl::choisir_palette(0);
    }
    static void verifier(std::initializer_list<Cas> cas) {
        for (const Cas& c : cas) EXPECT_EQ(rendu(c.texte), c.runs) << c.texte;
    }
};
}  // namespace

TEST_F(SylTest, EtatEtConstantes) {
    EXPECT_TRUE(Syl::actif);
    EXPECT_TRUE(Syl::muettes_auto);
    EXPECT_EQ(Syl::c1.en_hex(), "1d5bd8");
    EXPECT_EQ(Syl::c2.en_hex(), "d42a3c");
    EXPECT_EQ(Syl::MUET.en_hex(), "a8a294");
    EXPECT_EQ(Syl::TEXTE.en_hex(), "2b2a33");
    EXPECT_EQ(Syl::TROU.en_hex(), "e09a00");
    EXPECT_EQ(Syl::ORANGE.en_hex(), "d9610c");
    EXPECT_EQ(Syl::EXCEPTIONS.front(), "bus");
    EXPECT_EQ(Syl::EXCEPTIONS.back(), "chips");
}

TEST_F(SylTest, ExemplesDeReference) {
    verifier({
        {"pe/tit chat", "pe|c1; ti|c2; t|MUET;  |TEXTE; chat|TEXTE"},
        {"pe/tits", "pe|c1; ti|c2; ts|MUET"},
        {"gran(d)/mè/re", "gran|c1; d|MUET; mè|c2; re|c1"},
        {"chat/", "cha|c1; t|MUET"},
        {"temps/", "tem|c1; ps|MUET"},
        {"par/lent", "par|c1; lent|c2"},
        {"a/bus", "a|c1; bu|c2; s|MUET"},
        {"au/to/bus", "au|c1; to|c2; bus|c1"},
        {"l'ours/", "l'ours|c1"},
        {"e/x", "e|c1; x|c2"},
        {"(pe/tit)", "(|TEXTE; pe|c1; ti|c2; t|MUET; )|TEXTE"},
        {"mè/r(e),", "mè|c1; r|c2; e|MUET; ,|TEXTE"},
        {"« Bon/jour ! »", "«|TEXTE;  |TEXTE; Bon|c1; jour|c2;  |TEXTE; !|TEXTE;  |TEXTE; »|TEXTE"},
        {"ra/_/ion", "ra|c1; trou; ion|c1"},
        {"/", "/|TEXTE"},
    });
    Syl::actif = false;
    verifier({{"pe/ti(t)", "petit|TEXTE"}});
}

TEST_F(SylTest, GrisageAutomatique) {
    verifier({
        {"PE/TIT", "PE|c1; TI|c2; T|MUET"},               // les capitales aussi
        {"chat", "chat|TEXTE"},                           // mot non marqué : jamais grisé
        {"pe/ti(t)s", "pe|c1; ti|c2; t|MUET; s|c2"},      // groupe muet dans la dernière syllabe
        {"gran(d)/", "gran|c1; d|MUET"},                  // finit par « ) » une fois la « / » ôtée
        {"ra/t_", "ra|c1; t|c2; trou"},                   // finit par un trou
        {"ra/t_s", "ra|c1; t|c2; trou; s|c2"},            // trou dans la dernière syllabe
        {"dents/", "den|c1; ts|MUET"},
        {"PA/RENT", "PA|c1; RENT|c2"},
        {"st/", "st|c1"},                                 // toute la syllabe serait muette
        {"a/près", "a|c1; prè|c2; s|MUET"},
        {"d'a/bord", "d'a|c1; bor|c2; d|MUET"},
        {"l'a/bus", "l'a|c1; bu|c2; s|MUET"},              // « abus » n'est pas épargné
        {"mi/ni/BUS", "mi|c1; ni|c2; BUS|c1"},
        {"hé/las", "hé|c1; las|c2"},
        {"Ma/ïs", "Ma|c1; ïs|c2"},
        {"AOÛT/", "AOÛT|c1"},
        {"L'OURS/", "L'OURS|c1"},                         // exceptions comparées en minuscules
        {"chat//", "chat|c1"},                             // la dernière syllabe est vide
        {"é/té", "é|c1; té|c2"},
    });
    for (std::string_view mot : Syl::EXCEPTIONS) {
        const std::string m(mot);
        EXPECT_EQ(rendu(m + "/"), m + "|c1") << mot;
    }
    Syl::muettes_auto = false;
    verifier({{"pe/tit", "pe|c1; tit|c2"}});
}

TEST_F(SylTest, PonctuationDetachee) {
    verifier({
        {"pe/tit?!", "pe|c1; ti|c2; t|MUET; ?!|TEXTE"},
        {"«pe/tit»", "«|TEXTE; pe|c1; ti|c2; t|MUET; »|TEXTE"},
        {"\"chat/\".", "\"|TEXTE; cha|c1; t|MUET; \".|TEXTE"},
        {"(chat/),", "(|TEXTE; cha|c1; t|MUET; ),|TEXTE"},
        {"chat/…", "cha|c1; t|MUET; …|TEXTE"},
        {"(re/mar/que", "(|TEXTE; re|c1; mar|c2; que|c1"},
        {"fi/ni)", "fi|c1; ni|c2; )|TEXTE"},
        {"mot:", "mot|TEXTE; :|TEXTE"},
        {"?", "?|TEXTE"},
        {"?!", "?|TEXTE; !|TEXTE"},                        // un caractère reste toujours
        {"()", "(|TEXTE; )|TEXTE"},
        {"(/)", "(|TEXTE; /|TEXTE; )|TEXTE"},
        {"//", "//|TEXTE"},
        {"((a))", "a|MUET"},
        // Parenthèses déséquilibrées : appariées par nombre.
        {"cha(t))", "cha|c1; t|MUET; )|TEXTE"},
        {"(mè/r(e)", "(|TEXTE; mè|c1; r|c2; e|MUET"},
        {"[pe/tit]", "[pe|c1; tit]|c2"},                  // les crochets s'affichent tels quels
    });
}

TEST_F(SylTest, TrousEtSeparateurs) {
    verifier({
        {"", ""},
        {"_", "trou"},
        {"__", "trou; trou"},
        {"le _.", "le|TEXTE;  |TEXTE; trou; .|TEXTE"},
        {"«_»", "«|TEXTE; trou; »|TEXTE"},
        {"un_deux", "un|TEXTE; trou; deux|TEXTE"},
        {"a  b", "a|TEXTE;  |TEXTE;  |TEXTE; b|TEXTE"},
        {"a\tb\nc", "a|TEXTE; \t|TEXTE; b|TEXTE; \n|TEXTE; c|TEXTE"},
        {"a\u00A0b/", "a|TEXTE; \u00A0|TEXTE; b|c1"},      // espace insécable : un séparateur
        {"a\u202Fb/", "a\u202Fb|c1"},                       // espace fine insécable : non
        {"\n", "\n|TEXTE"},
    });
    Syl::actif = false;
    verifier({
        {"ra/_/ion", "ra|TEXTE; trou; ion|TEXTE"},
        {"gran(d)/mè/re !", "grandmère|TEXTE;  |TEXTE; !|TEXTE"},
        {"(pe/tit)", "(|TEXTE; petit|TEXTE; )|TEXTE"},
    });
}

TEST_F(SylTest, Palettes) {
    Syl::choisir_palette(1);
    EXPECT_EQ(Syl::palette(), 1);
    EXPECT_EQ(Syl::c2, Syl::ORANGE);
    EXPECT_EQ(rendu("pe/ti/te"), "pe|c1; ti|orange; te|c1");
    Syl::choisir_palette(-3);
    EXPECT_EQ(Syl::palette(), 0);
    EXPECT_EQ(rendu("pe/ti/te"), "pe|c1; ti|c2; te|c1");
    Syl::choisir_palette(7);
    EXPECT_EQ(Syl::palette(), 1);
    Syl::choisir_palette(0);
    EXPECT_EQ(Syl::palette(), 0);
}

// Le « ~ » joint deux mots : une espace dans la forme simple, donc dans les réponses et les longueurs.
TEST_F(SylTest, LiaisonFormeSimple) {
    for (const auto& [balise, simple] : std::vector<std::pair<const char*, const char*>>{
             {"les~oi/seaux", "les oiseaux"},
             {"deux~yeux/", "deux yeux"},
             {"nous~al/lons/", "nous allons"},
             {"un/~a/mi", "un ami"},
             {"« c'est~un/ pe/tit~a/ni/mal/ »", "« c'est un petit animal »"},
         })
        EXPECT_EQ(Syl::plain(balise), simple) << balise;
    EXPECT_EQ(Syl::plain("les~a/mis").size(), std::string("les amis").size());
}

// La lettre de liaison se dit : elle prend la couleur de la première syllabe du mot suivant, même
// grisée par l'auteur ou par le grisage automatique ; l'espace qui les joint ne coupe pas et porte l'arc.
TEST_F(SylTest, LiaisonColoreeSousUnArc) {
    verifier({
        {"les~oi/seaux", "le|TEXTE; s|c1;  |c1+insecable+arc; oi|c1; seau|c2; x|MUET"},
        {"les/~oi/seaux", "le|c1; s|c1;  |c1+insecable+arc; oi|c1; seau|c2; x|MUET"},
        {"un/~a/mi", "un|c1;  |c1+insecable+arc; a|c1; mi|c2"},
        {"pe/tit~a/mi", "pe|c1; ti|c2; t|c1;  |c1+insecable+arc; a|c1; mi|c2"},
        {"pe/ti(t)~é/lé/phant/", "pe|c1; ti|c2; t|c1;  |c1+insecable+arc; é|c1; lé|c2; phan|c1; t|MUET"},
        {"deux~yeux/ !", "deu|TEXTE; x|c1;  |c1+insecable+arc; yeu|c1; x|MUET;  |TEXTE; !|TEXTE"},
        {"les~(h)om/mes", "le|TEXTE; s|c1;  |c1+insecable+arc; h|MUET; om|c1; me|c2; s|MUET"},  // le h ne se lit pas
        {"« les~a/mis »", "«|TEXTE;  |TEXTE; le|TEXTE; s|c1;  |c1+insecable+arc; a|c1; mi|c2; s|MUET;  |TEXTE; »|TEXTE"},
        {"les~amis", "les|TEXTE;  |TEXTE+insecable+arc; amis|TEXTE"},  // un mot sans balises reste d'une couleur
    });
    Syl::choisir_palette(1);
    verifier({{"nous~al/lons/", "nou|TEXTE; s|c1;  |c1+insecable+arc; al|c1; lon|orange; s|MUET"}});
    Syl::actif = false;
    verifier({
        {"les~oi/seaux", "les|TEXTE;  |TEXTE+insecable; oiseaux|TEXTE"},
        {"pe/ti(t)~a/mi", "petit|TEXTE;  |TEXTE+insecable; ami|TEXTE"},
    });
}

// Un « ~ » entre la dernière lettre d'un mot et la première du suivant, rien d'autre.
TEST_F(SylTest, LiaisonMalPlacee) {
    for (const auto& [texte, jeton] : std::vector<std::pair<const char*, const char*>>{
             {"les~oi/seaux", ""},
             {"un/~a/mi", ""},                       // la « / » d'un mot d'une syllabe reste
             {"pe/ti(t)~a/mi", ""},
             {"les~(h)om/mes", ""},                   // un h muet grisé ouvre le mot suivant
             {"« Les~a/mis ! »", ""},
             {"sans liaison", ""},
             {"~oi/seaux", "~oi/seaux"},              // au début d'un mot
             {"Les~ oi/seaux", "Les~"},               // à la fin, contre une espace
             {"les ~oi/seaux", "~oi/seaux"},
             {"les~~oi/seaux", "les~~oi/seaux"},      // doublé
             {"les ~ oi/seaux", "~"},
             {"a/vec les,~a/mis", "les,~a/mis"},      // contre une ponctuation
             {"l'~a/mi", "l'~a/mi"},
             {"les\u00A0~a/mis", "~a/mis"},          // une insécable est une espace
             {"les~a/mis et~~eux", "et~~eux"},        // le premier jeton fautif, entier
         })
        EXPECT_EQ(Syl::liaison_mal_placee(texte), jeton) << texte;
    EXPECT_EQ(Syl::verifier_liaisons("les~ oi/seaux"),
              "liaison mal placée « les~ » (un ~ joint deux mots, sans espace autour)");
    EXPECT_EQ(Syl::verifier_liaisons("les~oi/seaux"), "");
}

// Ce qui s'affiche, trous remis en « _ » et balises ôtées, est la forme simple du texte.
void verifier_invariants(std::string_view texte) {
    const TexteStyle t = Syl::bb(texte);
    std::string vu;
    for (const Segment& s : t) {
        ASSERT_FALSE(s.texte.empty());
        ASSERT_TRUE(Utf8::est_valide(s.texte));
        const bool trou = s.couleur == Syl::TROU;
        ASSERT_EQ(trou, s.souligne);
        if (trou) {
            ASSERT_EQ(s.texte, "   ");
        }
        vu += trou ? "_" : s.texte;
    }
    ASSERT_EQ(Syl::plain(vu), Syl::plain(Utf8::valide(texte))) << texte;
}

TEST_F(SylTest, FuzzBorne) {
    const std::vector<std::string> morceaux = {"/", "(", ")", "_", "~", " ", "\n", "\t", "\u00A0", "«", "»", "\"",
                                               "…", ".", "!", "'", "t", "s", "E", "é", "ent", "bus", "x",
                                               "\xC3", "\xff", std::string(1, '\0')};
    Hasard::Generateur g(977);
    for (int essai = 0; essai < 6000; ++essai) {
        std::string txt;
        const int n = static_cast<int>(g() % 40);
        for (int i = 0; i < n; ++i) {
            if (essai % 3 == 0) txt += static_cast<char>(g() % 256);
            else txt += morceaux[g() % morceaux.size()];
        }
        Syl::actif = essai % 5 != 0;
        verifier_invariants(txt);
    }
}

TEST_F(SylTest, ContenusHostiles) {
    // Gros jetons sans séparateur : le détachement de la ponctuation reste linéaire.
    for (const std::string& motif : {std::string("("), std::string(")"), std::string("«"), std::string("a/"),
                                     std::string("(a)"), std::string("_"), std::string("pe/ti(t) ")}) {
        std::string gros;
        while (gros.size() < (256u << 10)) gros += motif;
        verifier_invariants(gros);
    }
    verifier_invariants("(" + std::string(1u << 20, 'a') + ")");  // un seul segment de 1 Mo
    Hasard::Generateur g(11);
    std::string binaire(256u << 10, '\0');
    for (char& c : binaire) c = static_cast<char>(g() % 256);
    verifier_invariants(binaire);
}
