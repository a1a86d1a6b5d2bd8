// La relecture pour les auteurs : chaque sorte de constat sur un petit contenu qui montre la faute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aide_dossier.h"
#include "contenu/relecture.h"

namespace {

// One file held in memory, so a test can state its whole content inline. Several of them passed
// together play the part of a content folder.
struct Fichier {
    // Comes back at the start of each finding's location: text on the third line of enigmes/a.txt
    // is reported as enigmes/a.txt:3.
    std::string chemin;
    std::string texte;
    // Passed on as the third argument of ajouter_texte. World files must set it to true; riddle
    // files can leave it out.
    bool monde = false;
};

// Works on a fresh Relecture at each call, so nothing read for one case can change the findings of
// the next. Every file is added before relire() runs, because some findings compare files with
// each other, such as one word marked differently in a riddle and in a world.
std::vector<Constat> relire(const std::vector<Fichier>& fichiers) {
    Relecture r;
    for (const Fichier& f : fichiers) r.ajouter_texte(f.chemin, f.texte, f.monde);
    return r.relire();
}

// Une seule phrase dans une question : les constats d'une sorte, en une ligne chacun.
std::string constats(const std::string& phrase, std::string_view sorte) {
    // Joined with newlines and with none at the ends, so an empty result means exactly that no
    // finding of this sort was made.
    std::string out;
    // The phrase becomes the rest of the question line, so it has to stay on one line itself.
    // Findings of other sorts are dropped here: a phrase may break another rule without failing
    // the table that uses it.
    for (const Constat& c : relire({{"enigmes/e.txt", "=== quiz\nquestion: " + phrase + "\n"}}))
        if (c.sorte == sorte) out += (out.empty() ? "" : "\n") + c.message;
    return out;
}

// One row of a table: a phrase with its syllable marks, and what the proofreading has to say about
// it for the sort under test.
struct Cas {
    const char* phrase;
    const char* attendu;  // un bout du message, ou "" quand rien ne doit être dit
};

// Runs each row on its own through constats(). The checks are EXPECT, not ASSERT, so one failing
// row doesn't hide the following ones, and the phrase is printed to tell which row failed.
void verifier_table(const std::vector<Cas>& cas, std::string_view sorte) {
    for (const Cas& c : cas) {
        const std::string dit = constats(c.phrase, sorte);
        // The empty case needs its own branch: find("") succeeds on any text, so a row that
        // expects silence would otherwise pass whatever was said. The conversion to std::string
        // compares characters rather than pointers.
        if (std::string(c.attendu).empty())
            EXPECT_EQ(dit, "") << c.phrase;
        else
            EXPECT_NE(dit.find(c.attendu), std::string::npos) << c.phrase << "\n  dit : " << dit;
    }
}

TEST(Relecture, LeMotVuSuitLeRenduDuJeuGrisageAutomatiqueCompris) {
    // The elided l' is left out of the word and the capital is lowered, while the brackets around
    // the mute h stay. That gives (h)i/ver, with two syllables: (h)i and ver.
    const auto vus = Relecture::voir("l'(H)i/ver");
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].forme(), "(h)i/ver");
    EXPECT_EQ(vus[0].syllabes(), 2u);
    // The comma goes and the final t is greyed although the author wrote no brackets, so the form
    // is what the child sees rather than what was typed.
    EXPECT_EQ(Relecture::voir("pe/tit,")[0].forme(), "pe/ti(t)");
    // Empty brackets after the last letter keep it from being greyed: the d stays in colour, and
    // the brackets themselves don't appear in the form.
    EXPECT_EQ(Relecture::voir("Va/zu/vo/dod()")[0].forme(), "va/zu/vo/dod");
    // A hyphen separates two words, and the slash just before it leaves no empty syllable behind:
    // a/prè(s)/-mi/di gives a/prè(s), then mi/di.
    const auto tiret = Relecture::voir("a/prè(s)/-mi/di");
    ASSERT_EQ(tiret.size(), 2u);
    EXPECT_EQ(tiret[0].forme(), "a/prè(s)");
    EXPECT_EQ(tiret[1].forme(), "mi/di");
    EXPECT_TRUE(Relecture::voir("chat").empty());   // sans balises, pas de couleurs
    EXPECT_TRUE(Relecture::voir("ra_/").empty());   // un trou
}

TEST(Relecture, UnMemeMotBaliseDeDeuxFaconsEstSignaleAvecTousSesEndroits) {
    const auto c = relire({
        {"enigmes/a.txt", "=== quiz\nid: a\nquestion: Comp/te les/ chats/.\nindice: comp/te bien/ !\n"},
        {"mondes/1.txt", "monde: Le/ jar/din/\n=== niveau\ntexte: On/ com(p)/te.\n", true},
    });
    ASSERT_EQ(c.size(), 3u);  // le double balisage et les deux p de comp- restés en couleur
    // Found by its sort so that the test doesn't depend on the order of the three findings. The
    // pointer aims into c, which must stay alive and unchanged until the last check.
    const Constat* double_ = nullptr;
    for (const Constat& k : c)
        if (k.sorte == "balisage double") double_ = &k;
    ASSERT_NE(double_, nullptr);
    // The finding is placed at the first occurrence, and its message then groups the other places
    // under each form.
    EXPECT_EQ(double_->lieu(), "enigmes/a.txt:3");
    EXPECT_NE(double_->message.find("comp/te (enigmes/a.txt:3, enigmes/a.txt:4)"), std::string::npos)
        << double_->message;
    EXPECT_NE(double_->message.find("com(p)/te (mondes/1.txt:3)"), std::string::npos) << double_->message;
}

// Forms are compared after greying, so pe/tit and pe/ti(t) are the same word to the reader. Moving
// a cut does change the colours: pe/tit against pet/it makes two ways.
TEST(Relecture, DeuxBalisagesQueLEnfantVoitPareilsNeSontPasDeuxFacons) {
    verifier_table({{"chat/ et/ cha(t)/", ""},
                    {"pe/tit/ et/ pe/ti(t)", ""},
                    {"six/. Et/ si(x)/ chats/", ""},          // six se dit selon ce qui suit
                    {"dit/-il/ et/ il/ di(t)/", ""},          // la liaison fait entendre le t
                    {"pe/tit/ et/ pet/it", "balisé de 2 façons"}},
                   "balisage double");
}

TEST(Relecture, LesLettresMuettesQueLeGrisageAutomatiqueRate) {
    // Rows often come in pairs, the faulty spelling and then the corrected one, which must be
    // silent. The neighbouring word can decide: six is accepted with its x before a pause but must
    // be si(x) before chats, and plus loses its s after a negation. The last groups check the
    // opposite mistake, a letter greyed although it is heard, where empty brackets keep it in
    // colour, as in short().
    verifier_table({
                       {"cent/ ans/", "écris cen(t)"},
                       {"cen(t)/ ans/", ""},
                       {"un/ ser/pent", "écris ser/pen(t)"},
                       {"sou/vent/", "sou/ven(t)"},
                       {"ils/ chan/tent", "fin en -ent"},
                       {"ils/ chan/t(ent)", ""},
                       {"du/ riz/", "écris ri(z)"},
                       {"un/ ta/bac", "écris ta/ba(c)"},
                       {"du/ sang/", "écris san(g)"},
                       {"des/ ou/tils", "écris ou/ti(ls)"},
                       {"u/ne/ clef/", "écris cle(f)"},
                       {"mon/ doigt/", "écris doi(gt)"},
                       {"comp/ter", "écris com(p)/ter"},
                       {"com(p)/ti/ne", ""},
                       {"six/ chats/", "écris si(x)"},
                       {"tren/te/-six() chan/del/les", "écris si(x)"},
                       {"dix/ ans/", ""},
                       {"J'en/ ai/ si(x)/.", "la dernière lettre se dit ; écris six"},
                       {"(h)uit/ bras/", "écris (h)ui(t)"},
                       {"plus/ grand/", "écris plu(s)"},
                       {"deux/ plus/ deux/, plus/ qu'un/, plus/ de/ pain/", ""},
                       {"il/ n'y/ a/ plus/ au/cun/ chat/", ""},  // la liaison fait entendre le s
                       {"je/ ne/ vois/ plus/ l'ar/bre", "écris plu(s)"},
                       {"je/ ne/ vois/ plus/ le/ ciel/", "écris plu(s)"},
                       {"un/ hi/bou", "le h ne se dit jamais ; écris (h)i/bou"},
                       {"du/ thé/", "écris t(h)é"},
                       {"du/ (h)aut/ de/ la/ tour/", ""},
                       {"Bon/jour/, mon/sieur !", "écris mon/sieu(r)"},
                       {"Mes/sieurs", "écris mes/sieu(rs)"},
                       // Grisée par l'auteur, et pourtant on l'entend.
                       {"le/ bu(s)/", "« bu(s)/ » : le s de « bus » se dit ; écris bus/"},
                       {"l'our(s)/ brun/", "le s de « ours » se dit ; écris ours/"},
                       {"un/ au/to/bu(s)", "écris au/to/bus"},
                       // Grisée par le jeu, qui ne connaît pas le mot.
                       {"un/ short/", "le t de « short » se dit, mais le jeu grise tout seul les t, d, s, x et p de la "
                                      "fin ; écris short()"},
                       {"un/ ya/ourt", "écris ya/ourt()"},
                       {"des/ shorts/", "le t de « short » se dit ; écris short(s)"},
                       {"un/ short()/, un/ ya/ourt(), des/ short(s)/, le/ bus/, l'ours/, mon/sieu(r)", ""},
                       {"des/ fil(s)/ de/ lai/ne", ""},  // les fils d'une pelote : le l se dit
                       {"ses/ fi(l)s/", ""},
                       {"ses/ fils/", "écris fi(l)s"},
                   },
                   "lettre muette");
}

TEST(Relecture, LesCoupesQuAucunLecteurNeFerait) {
    // The expected text is any part of the message, so some rows fix only the reason, others only
    // the advice. For po/mme the advice moves the cut between the two consonants and gives pom/me.
    // The double l depends on its sound: pa/pi/llon keeps both together, while vil/le separates
    // them.
    verifier_table({
                       {"u/ne/ po/mme", "entre les deux « m » ; plutôt pom/me"},
                       {"u/ne/ pomm/e", "plutôt pom/me"},
                       {"pom/me et/ bal/lon", ""},
                       {"pa/pil/lon", "le son « ill » garde ses deux l ensemble"},
                       {"pa/pi/llon, fi/lle, a/bei/lle", ""},
                       {"vil/le et/ mil/liers/", ""},
                       {"u/ne/ vi/lle", "ici « ll » se dit l : on coupe entre les deux l ; plutôt vil/le"},
                       {"mo/uton", "« ou » se lit d'un seul son"},
                       {"u/ne/ vac/he", "plutôt va/che"},
                       {"ba/te/au", "plutôt ba/teau"},
                       {"bo/nbon", "« on » se lit d'un seul son"},
                       {"u/ne/ tab/le", "« bl » se lit ensemble, au début de la syllabe ; plutôt ta/ble"},
                       {"ta/ble, ar/bre, at/las", ""},
                       {"pe/tit/s", "n'a pas de voyelle"},
                       {"jo/li/e", "ne fait pas de syllabe ; plutôt jo/lie"},
                       {"un/ di/ag/nos/tic, un/ cli/en(t), ils/ cri/(ent)", ""},  // gn dit g-n, « en » dit
                       {"ils/ cri/ent", "ne fait pas de syllabe ; plutôt crient"},
                       // Le conseil garde toutes les autres coupes du mot.
                       {"u/ne/ vo/i/tu/re", "« oi » se lit d'un seul son : ses lettres restent dans la même syllabe ; "
                                            "plutôt voi/tu/re"},
                       {"u/ne/ é/to/i/le", "plutôt é/toi/le"},
                       {"u/ne/ ca/rott/e", "plutôt ca/rot/te"},
                   },
                   "coupe");
}

// Là où le français lie les mots, l'enfant doit entendre la lettre que le grisage tait : le ~ la montre.
TEST(Relecture, LesLiaisonsObligatoiresSansLeurMarque) {
    // The advice puts ~ in place of the space and keeps the slash if there was one: "les oi/seaux"
    // becomes les~oi/seaux, and "les/ oi/seaux" becomes les/~oi/seaux. The sound named is the one
    // heard, not the letter written: z for the x of deux, t for the d of grand.
    verifier_table({
                       {"Où/ sont/ les oi/seaux ?",
                        "« les oi/seaux » : la liaison est obligatoire, on entend « z » ; écris les~oi/seaux"},
                       {"les/ oi/seaux", "écris les/~oi/seaux"},
                       {"mes a/mis, tes a/mis, ses a/mis", "écris tes~a/mis"},
                       {"aux en/fants", "aux~en/fants"},
                       {"deux yeux/", "on entend « z » ; écris deux~yeux/"},
                       {"trois (h)eu/res", "trois~(h)eu/res"},
                       {"six en/fants", "six~en/fants"},
                       {"nous al/lons/", "écris nous~al/lons/"},
                       {"vous a/vez", "vous~a/vez"},
                       {"ils ont/ faim/", "ils~ont/"},
                       {"j'en ai/", "j'en~ai/"},
                       {"un/ a/mi", "on entend « n » ; écris un/~a/mi"},
                       {"c'est un/ jeu/", "écris c'est~un/"},
                       {"très a/mu/sant", "écris très~a/mu/sant"},
                       {"dans u/ne/ boî/te", "écris dans~u/ne/"},
                       {"un/ pe/tit a/ni/mal/", "« pe/tit a/ni/mal/ » : la liaison est obligatoire, on entend « t »"},
                       {"un/ grand ar/bre", "on entend « t » ; écris grand~ar/bre"},
                       {"quand il/ pleut/", "écris quand~il/"},
                       {"les (h)om/mes", "écris les~(h)om/mes"},
                   },
                   "liaison");
}

// Les liaisons facultatives restent libres ; les interdites ne se demandent pas, et se signalent marquées.
TEST(Relecture, PasDeLiaisonOuElleEstFacultativeOuInterdite) {
    // The same sort carries both kinds of finding, a mark that is absent and a mark that shouldn't
    // be there. Hence the first rows expect silence, with correct marks or none, and the last
    // three have a ~ where the link is forbidden and must be reported.
    verifier_table({
                       {"les~oi/seaux et/ un/~a/mi", ""},
                       {"les (h)i/boux, les ha/ri/cots, des hé/ros, les hé/ris/sons", ""},  // h aspiré
                       {"en (h)aut/, u/ne/ ha/che", ""},
                       {"des yaourts", ""},                                 // y consonne
                       {"deux et trois", ""},                               // jamais devant et
                       {"les, oi/seaux | les | oi/seaux", ""},              // une pause
                       {"c'est à moi/, ils/ sont/ al/lés", ""},             // facultatives
                       {"Le/ pe/tit est/ là/, il/ est/ grand et/ fort/", ""},
                       {"du/ plu(s)/ pe/tit/ au/ plu(s)/ grand/, du/ pe/tit/ au/ grand/", ""},
                       {"a/vec vous au/ssi, nous au/ssi", ""},
                       {"le/ son on/", ""},                                  // le son, pas son ami
                       {"les~(h)i/boux", "le h de « hiboux » est aspiré : pas de liaison ; écris les (h)i/boux"},
                       {"deux~et trois", "pas de liaison devant « et »"},
                       {"des~yaourts", "le y de « yaourts » se dit comme une consonne"},
                   },
                   "liaison");
    const auto lignes = Relecture::rapport(relire({{"enigmes/e.txt", "=== quiz\nquestion: les a/mis\n"}}));
    ASSERT_EQ(lignes.size(), 2u);
    // rfind with position 0 can only match at the very start, so this checks a prefix and leaves
    // the rest of the message free.
    EXPECT_EQ(lignes[0].rfind("enigmes/e.txt:2 : liaison : « les a/mis » : ", 0), 0u) << lignes[0];
    // The closing bracket belongs to the check: liaison must be the last sort counted, with
    // exactly 1.
    EXPECT_NE(lignes[1].find(", liaison 1)"), std::string::npos) << lignes[1];
}

// Le jeu compte les syllabes qu'on entend : ba/na/ne se tape en deux fois.
TEST(Relecture, LeComptageDesSyllabesSuitCeQuOnEntend) {
    // The number at the end of each source line is its line in the file, the one the findings
    // below must give. Some entries are right on purpose and must stay silent: chat at 1, chocolat
    // in the basket for 3, and sapin and tomate among the words that share two syllables.
    const std::string fautif =
        "=== quiz\n"
        "question: Com/bien/ de/ syl/la/bes dans/ « ba/na/ne » ?\n"  // 2
        "bon: 3\n"                                                    // 3
        "faux: 2 | 4\n"                                               // 4
        "exemple: chat/ : 1 | to/ma/te : 3\n"                         // 5
        "=== tri\n"
        "consigne: Ta/pe dans/ tes/ mains/ et/ ran/ge les/ mots/ se/lon/ leurs/ syl/la/bes.\n"  // 7
        "panier: 2 | la/pin | tomate\n"                                                        // 8
        "panier: 3 | chocolat | tomate\n"                                                      // 9
        "=== intrus\n"
        "consigne: Ta/pe dans/ tes/ mains/ : quel/ mot/ n'a/ pas/ deux/ syl/la/bes ?\n"  // 11
        "mots: sapin | tomate\n"                                                         // 12
        "intrus: banane\n";                                                              // 13
    std::vector<std::string> vus;
    for (const Constat& c : relire({{"enigmes/s.txt", fautif}}))
        if (c.sorte == "comptage") vus.push_back(c.lieu() + " " + c.message);
    const std::vector<std::string> attendus = {
        "enigmes/s.txt:1 la règle ne dit pas ce qu'on compte",
        "enigmes/s.txt:2 la consigne ne dit pas ce qu'on compte",
        "enigmes/s.txt:3 « ba/na/ne » est balisé : ses couleurs montrent 3 syllabes écrites",
        "enigmes/s.txt:3 « banane » : on y entend 2 syllabes, pas 3",
        "enigmes/s.txt:4 « 2 » est donné faux, mais on entend 2 syllabes",
        "enigmes/s.txt:5 exemple « to/ma/te : 3 » : on entend 2 syllabes",
        "enigmes/s.txt:8 « la/pin » est balisé",
        "enigmes/s.txt:9 « tomate » : on y entend 2 syllabes, pas 3",
        "enigmes/s.txt:13 « banane » : on y entend aussi 2 syllabes",
    };
    // An ASSERT, because the loop below indexes attendus with the positions of vus and would read
    // past its end if there were more findings than expected.
    ASSERT_EQ(vus.size(), attendus.size()) << ::testing::PrintToString(vus);
    for (std::size_t i = 0; i < vus.size(); ++i) EXPECT_EQ(vus[i].rfind(attendus[i], 0), 0u) << vus[i];

    // The counterpart that must raise nothing: the instructions say to clap, the rule says what is
    // counted, and the words to count in the question and the baskets carry no marks. The numbers
    // follow the ear: banane and tomate 2, chocolat 3, hippopotame 4.
    const std::string juste =
        "=== quiz\n"
        "question: Ta/pe dans/ tes/ mains/ : com/bien/ de/ syl/la/bes en/ten(ds)/-tu/ dans/ « banane » ?\n"
        "bon: 2\n"
        "faux: 1 | 3\n"
        "regle: On/ ta/pe dans/ ses/ mains/ pour/ comp/ter ce/ qu'on/ en/tend/.\n"
        "exemple: chat/ : 1 | la/pin : 2 | chocolat : 3\n"
        "=== tri\n"
        "consigne: Ta/pe dans/ tes/ mains/ et/ ran/ge les/ mots/ se/lon/ leurs/ syl/la/bes.\n"
        "panier: 2 | tomate | banane\n"
        "panier: 4 | hippopotame\n";
    // Only counting is judged here; the location and message are printed so that an unexpected
    // finding can be traced to its line.
    for (const Constat& c : relire({{"enigmes/s.txt", juste}}))
        EXPECT_NE(c.sorte, "comptage") << c.lieu() << " " << c.message;
}

TEST(Relecture, UneEnigmeNeNommePasUnPersonnageDUnMondePlusTardif) {
    const std::vector<Fichier> contenu = {
        {"mondes/1_jardin.txt", "monde: Le/ jar/din/\n=== niveau\ntexte: C'est/ Va/zu/vo/dod() !\n", true},
        {"mondes/2_tour.txt",
         "monde: La/ tour/\n=== niveau\ntexte: Le/ dra/gon/ Gro/grou/ dort/. Le/ roi/ rit/.\n", true},
        {"enigmes/m.txt",
         "=== memoire\npaire: Va/zu/vo/dod() | un/ lu/tin\npaire: Gro/grou/ | un/ dra/gon\n"
         "=== quiz\nquestion: Le/ roi/ rit/ ?\n"},
    };
    std::vector<std::string> vus;
    // Only the part of the message before the semicolon is kept, so the advice after it can be
    // reworded freely. The space before the semicolon remains, which is why the expected text ends
    // with one.
    for (const Constat& c : relire(contenu))
        if (c.sorte == "personnage") vus.push_back(c.lieu() + " " + c.message.substr(0, c.message.find(';')));
    EXPECT_EQ(vus, (std::vector<std::string>{"enigmes/m.txt:3 « Grogrou » n'arrive qu'au monde « La tour » "}));
}

// Le jeu rogne les morceaux des blancs ordinaires seulement : une insécable au bord reste dans la réponse.
TEST(Relecture, UneReponseBordeeDUneEspaceInsecableEstSignalee) {
    // In the sequence, the no-break space opens the piece after the bar, so the piece is no longer
    // a plain question mark. In the pairs it stands between the word and the exclamation mark,
    // inside the piece, where it is ordinary French typography and must not be reported.
    const auto c = relire({{"enigmes/s.txt",
                            "=== suite\nsuite: 1 | 2 |\u00a0?\nbon: 3\nfaux: 4 | 5\n"
                            "=== paires\npaire: le/ chien/ | ouaf/\u00a0!\npaire: le/ chat/ | miaou/\u00a0!\n"}});
    // The single finding also proves that both pairs were accepted.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].sorte, "espace");
    EXPECT_EQ(c[0].lieu(), "enigmes/s.txt:2");
    EXPECT_NE(c[0].message.find("ne vaut plus « ? »"), std::string::npos) << c[0].message;
}

TEST(Relecture, RapportUneLigneParConstatPuisLeCompteDeChaqueSorte) {
    const auto c = relire({{"enigmes/e.txt", "=== quiz\nquestion: cent/ ans/\nindice: po/mme\n"}});
    const auto lignes = Relecture::rapport(c);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].rfind("enigmes/e.txt:2 : lettre muette : « cent/ » : ", 0), 0u) << lignes[0];
    EXPECT_EQ(lignes[1].rfind("enigmes/e.txt:3 : coupe : « po/mme » : ", 0), 0u) << lignes[1];
    // Compared in full, unlike the lines above: the total names every sort in a fixed order, even
    // those at zero, so adding or moving a sort means updating this text.
    EXPECT_EQ(lignes[2],
              "Relecture : 2 constats (balisage double 0, lettre muette 1, coupe 1, comptage 0, espace 0, personnage 0, "
              "liaison 0)");
}

// Loading needs both subfolders, enigmes and mondes. The test first creates only one, expects a
// refusal with a single error, then adds the other and loads again.
TEST(Relecture, UnDossierSeLitSesDeuxSousDossiersOuDitCeQuiManque) {
    DossierTemp d;
    d.ecrire("enigmes/a.txt", "=== quiz\nquestion: du/ riz/\n");
    d.ecrire("enigmes/note.md", "=== quiz\nquestion: du/ riz/\n");  // pas un fichier de contenu
    Relecture sans_mondes;
    // Riddles alone are not enough: the call returns false and the reason is left in erreurs
    // rather than thrown.
    EXPECT_FALSE(sans_mondes.charger_dossier(d.chemin()));
    ASSERT_EQ(sans_mondes.erreurs.size(), 1u);
    EXPECT_EQ(sans_mondes.erreurs[0].rfind("Dossier introuvable : ", 0), 0u);

    d.ecrire("mondes/1.txt", "monde: Le/ jar/din/\n");
    // A new object, so that nothing the refused attempt may have read is counted a second time.
    Relecture r;
    EXPECT_TRUE(r.charger_dossier(d.chemin()));
    const auto c = r.relire();
    // The .md note holds the same fault as a.txt, so a single finding shows that it was skipped.
    // The location is relative to the folder, without the temporary path.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].lieu(), "enigmes/a.txt:2");
}

}  // namespace
