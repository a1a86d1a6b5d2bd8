// Relecture des blocs entiers : ce que les consignes font compter, les réponses aux bords douteux,
// l'ordre où l'histoire présente ses personnages.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "contenu/banque.h"
#include "contenu/relecture_regles.h"
#include "lecture/syllabes.h"
#include "moteur/systeme/utf8.h"

namespace relecture {
namespace {

using Ligne = Relecture::Ligne;
using BlocLu = Relecture::BlocLu;

// Strips the markup first, then lowers the case, so the searches below match a word whether or not
// the author marked its syllables. The result holds code points, not UTF-8 bytes.
std::u32string simple(std::string_view s) { return minuscules(Utf8::decoder(Syl::plain(s))); }
std::string u8(std::u32string_view s) { return Utf8::encoder(s); }

std::u32string sans_blancs(std::u32string m) {
    while (!m.empty() && (m.back() == 0x00A0 || m.back() == 0x202F)) m.pop_back();
    while (!m.empty() && (m.front() == 0x00A0 || m.front() == 0x202F)) m.erase(0, 1);
    return m;
}

// Trims the two ends only: punctuation inside the word stays, and a word made of nothing but these
// signs comes back empty.
std::u32string sans_ponctuation(std::u32string m) {
    static const std::u32string_view P = U".,;:!?»«\"…()";
    while (!m.empty() && P.find(m.back()) != std::u32string_view::npos) m.pop_back();
    while (!m.empty() && P.find(m.front()) != std::u32string_view::npos) m.erase(0, 1);
    return m;
}

std::u32string texte(const BlocLu& b, std::initializer_list<std::string_view> cles) {
    std::u32string out;
    // Values are joined key by key with a space after each one, so the last word of a line cannot
    // fuse with the first word of the next.
    for (std::string_view cle : cles)
        for (const Ligne* l : b.valeurs(cle)) out += simple(l->valeur) + U" ";
    return out;
}

// La consigne dit-elle qu'on compte ce qu'on entend ? C'est la convention du jeu : on tape dans ses mains.
bool dit_syllabes_orales(std::u32string_view t) {
    // These are searched as substrings of lowercased text, so « entend » also covers « entends »
    // and « entendre ».
    static const std::vector<std::u32string_view> MOTS = {U"entend", U"tape", U"tapant", U"mains", U"orale"};
    return std::any_of(MOTS.begin(), MOTS.end(), [&](auto m) { return t.find(m) != std::u32string_view::npos; });
}

std::optional<int> entier(std::u32string_view s) {
    // Two digits at most keeps the result between 0 and 99, so the sum below cannot overflow.
    // Anything that is not purely digits gives nullopt, which callers take as « not a number ».
    if (s.empty() || s.size() > 2) return std::nullopt;
    int n = 0;
    for (char32_t c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<int>(c - '0');
    }
    return n;
}

// Le e de la fin ne se dit pas : « ne », « bles », « gue » (le u de gu et qu n'est pas une voyelle).
bool e_muet_final(std::u32string s) {
    // One plural s is dropped before looking for the e. Any other vowel left in the syllable means
    // it is heard: « gue » passes because its u follows g, while « rie » fails on the i.
    if (s.ends_with(U"s")) s.pop_back();
    if (!s.ends_with(U"e")) return false;
    s.pop_back();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == 'u' && i > 0 && (s[i - 1] == 'q' || s[i - 1] == 'g')) continue;
        if (est_voyelle(s[i])) return false;
    }
    return true;
}

// Totals for a whole piece, which may hold several words. balise becomes true as soon as one of
// its tokens carries markup.
struct Compte {
    int ecrites = 0;
    int orales = 0;
    bool balise = false;
};

void ajouter(Compte& c, const MotVu& m) {
    const int e = static_cast<int>(m.syllabes());
    c.ecrites += e;
    // The silent ending is taken off word by word, not once per piece: « ba/na/ne » adds 3 written
    // and 2 heard. A word of one syllable keeps it, so « le » still counts for 1.
    c.orales += e >= 2 && e_muet_final(m.syllabe(m.syllabes() - 1)) ? e - 1 : e;
}

// Un mot jamais balisé dans le contenu : une syllabe écrite par groupe de voyelles.
MotVu deviner(const std::u32string& mot) {
    MotVu m;
    m.lettres = mot;
    m.muettes.assign(mot.size(), false);
    bool dans_voyelles = false;
    for (std::size_t i = 0; i < mot.size(); ++i) {
        // Skipping the u of qu and gu matters for the silent e too. In « banque » the last group
        // then starts at the e, which is silent, giving 1 heard; starting at the u, the ending «
        // ue » would pass for a sounded vowel and give 2.
        bool v = est_voyelle(mot[i]) && !(mot[i] == 'u' && i > 0 && (mot[i - 1] == 'q' || mot[i - 1] == 'g'));
        // The first start is forced to 0 so that leading consonants belong to the first syllable.
        // Later starts fall on the vowel itself: « banane » gives 0, 3, 5, hence 3 written and 2
        // heard. The number of groups is right for counting, but these are not the places where
        // one would cut the word.
        if (v && !dans_voyelles) m.debuts.push_back(m.debuts.empty() ? 0 : i);
        dans_voyelles = v;
    }
    // A word without a vowel still gets one start, so it counts for one syllable rather than zero.
    if (m.debuts.empty()) m.debuts.push_back(0);
    return m;
}

Compte compter(std::string_view morceau, const Dictionnaire& dico) {
    Compte c;
    // Each token is counted from the best source there is: its own markup, then the dictionary,
    // then a guess from its vowels.
    for (const std::string& jeton : mots_de(morceau)) {
        const auto vus = Relecture::voir(jeton);
        if (!vus.empty()) {
            c.balise = true;
            for (const MotVu& m : vus) ajouter(c, m);
            // The marked token is already counted; going on would add it a second time through the
            // dictionary.
            continue;
        }
        const std::u32string mot = mot_simple(jeton);
        // A token with no word left in it, such as lone punctuation, counts for nothing.
        if (mot.empty()) continue;
        const auto it = dico.find(mot);
        ajouter(c, it != dico.end() ? it->second : deviner(mot));
    }
    return c;
}

std::string syllabes(int n, std::string_view quelles = "") {
    // Zero takes the singular, as French does. The adjective is passed in the singular and agrees
    // here: 2 with « écrite » gives « 2 syllabes écrites ».
    std::string out = std::to_string(n) + (n > 1 ? " syllabes" : " syllabe");
    if (!quelles.empty()) {
        out.append(" ").append(quelles);
        if (n > 1) out.append("s");
    }
    return out;
}

// Le nombre que la consigne fait chercher (« qui a deux syllabes », « une seule syllabe »), et si
// elle le nie (« qui n'a pas deux syllabes »).
std::optional<std::pair<int, bool>> nombre_demande(std::u32string_view t) {
    static const std::map<std::u32string, int> NOMBRES = {{U"un", 1},     {U"une", 1},   {U"seule", 1},
                                                          {U"deux", 2},   {U"trois", 3}, {U"quatre", 4},
                                                          {U"cinq", 5}};
    std::vector<std::u32string> mots;
    std::u32string courant;
    for (char32_t c : t) {
        if (c == ' ' || c == '\'' || c == ',' || c == '.' || c == '?' || c == '!' || c == ':') {
            if (!courant.empty()) mots.push_back(courant);
            courant.clear();
        } else {
            courant += c;
        }
    }
    if (!courant.empty()) mots.push_back(courant);
    // Starts at 1 because the number is read from the word just before « syllabe ». An unreadable
    // word there (« les syllabes ») moves on to the next mention, and the first readable number
    // wins.
    for (std::size_t i = 1; i < mots.size(); ++i) {
        if (!mots[i].starts_with(U"syllabe")) continue;
        std::optional<int> n = entier(mots[i - 1]);
        if (!n) {
            const auto it = NOMBRES.find(mots[i - 1]);
            if (it == NOMBRES.end()) continue;
            n = it->second;
        }
        bool nie = false;
        // Looks for « pas » in the five words before « syllabe », fewer near the start, where the
        // test keeps the unsigned subtraction from wrapping. « qui n'a pas deux syllabes » splits
        // into qui, n, a, pas, deux, syllabes: i is 5, « pas » is at 3, and the result is 2 with
        // nie true.
        for (std::size_t j = i >= 5 ? i - 5 : 0; j < i; ++j) nie = nie || mots[j] == U"pas";
        return std::pair{*n, nie};
    }
    return std::nullopt;
}

// The findings list is shared by the whole run, but compte belongs to one block, so a new Contexte
// is built for each.
struct Contexte {
    const Relecture::FichierLu& f;
    const Dictionnaire& dico;
    std::vector<Constat>& out;
    bool compte = false;  // une réponse du bloc dépend d'un nombre de syllabes

    void dire(int ligne, std::string m) { out.push_back(Constat{"comptage", f.chemin, ligne, std::move(m)}); }

    // Le morceau doit (ou ne doit pas) avoir n syllabes qu'on entend.
    void verifier(const std::string& morceau, int ligne, int n, bool egal, const std::string& pourquoi) {
        // Set even when the piece turns out correct: it records that the answer rests on a count,
        // which comptage_bloc reads once its checks are done.
        compte = true;
        const Compte c = compter(morceau, dico);
        const std::string nom = "« " + Syl::plain(morceau) + " »";
        // Separate from the count checks below, so one piece can produce two findings.
        if (c.balise)
            dire(ligne, "« " + morceau + " » est balisé : ses couleurs montrent " + syllabes(c.ecrites, "écrite") +
                            " et donnent la réponse ; écris-le sans balises");
        if (egal && c.orales != n)
            dire(ligne, nom + " : on y entend " + syllabes(c.orales) + ", pas " + std::to_string(n) + " (" + pourquoi +
                            ")");
        if (!egal && c.orales == n)
            dire(ligne, nom + " : on y entend aussi " + syllabes(n) + " (" + pourquoi + ") : la réponse n'est pas la seule");
    }
};

void morceaux(const BlocLu& b, std::string_view cle, const std::function<void(const std::string&, int)>& f) {
    for (const Ligne* l : b.valeurs(cle))
        for (const std::string& m : Banque::decouper(l->valeur)) f(m, l->numero);
}

void comptage_bloc(const BlocLu& b, Contexte& cx) {
    const std::u32string tout =
        texte(b, {"consigne", "question", "indice", "regle", "regle_titre", "titre", "texte", "exemple", "panier"});
    // The word may come from a title, a hint or a basket name, not just the instruction. Without
    // it anywhere in these keys, the block is left alone.
    if (tout.find(U"syllabe") == std::u32string::npos) return;
    const std::u32string consigne = texte(b, {"consigne", "question"});
    const auto bons = b.valeurs("bon");

    // « Combien de syllabes dans « banane » ? » : la réponse est un nombre.
    if (consigne.find(U"combien") != std::u32string::npos && !bons.empty()) {
        // If the first right answer is not written in digits, n stays empty and the loop skips
        // each question.
        const auto n = entier(simple(bons.front()->valeur));
        for (const Ligne* q : b.valeurs("question")) {
            const std::size_t a = q->valeur.find("«");
            const std::size_t z = q->valeur.find("»", a == std::string::npos ? 0 : a);
            if (!n || a == std::string::npos || z == std::string::npos) continue;
            std::string mot;
            // The offsets are bytes: « takes two in UTF-8, hence the + 2 and the - 2. For « banane
            // » in its quotes with a space on each side, a is 0 and z is 10, so 8 bytes are kept,
            // spaces included. The tokens are then rejoined with single spaces.
            for (const std::string& m : mots_de(q->valeur.substr(a + 2, z - a - 2)))
                mot += (mot.empty() ? "" : " ") + m;
            cx.verifier(mot, bons.front()->numero, *n, true, "la réponse");
            morceaux(b, "faux", [&](const std::string& f, int ligne) {
                if (const auto k = entier(simple(f))) {
                    const Compte c = compter(mot, cx.dico);
                    // Compared with the count actually heard, not with the given right answer, so
                    // a true number listed as wrong is caught even when the right answer is itself
                    // mistaken.
                    if (*k == c.orales)
                        cx.dire(ligne, "« " + f + " » est donné faux, mais on entend " + syllabes(*k) + " dans « " +
                                           Syl::plain(mot) + " »");
                }
            });
        }
    }
    // Les paniers nommés par un nombre : chaque mot en a autant.
    if (b.type == "tri")
        for (const Ligne* l : b.valeurs("panier")) {
            const auto pieces = Banque::decouper(l->valeur);
            if (pieces.empty()) continue;
            const std::u32string nom = simple(pieces.front());
            // Reads the basket name up to its first space: « 2 syllabes » gives 2. A name that
            // does not start with a number in digits is passed over.
            const auto n = entier(nom.substr(0, nom.find(' ')));
            if (!n) continue;
            // Piece 0 is the basket's name, so its words start at 1.
            for (std::size_t i = 1; i < pieces.size(); ++i)
                cx.verifier(pieces[i], l->numero, *n, true, "panier « " + pieces.front() + " »");
        }
    // « qui a deux syllabes », « qui n'a pas deux syllabes », « une seule syllabe ».
    if (const auto demande = nombre_demande(consigne)) {
        // Copiés : clang refuse qu'une lambda capture les noms d'une décomposition.
        const int n = demande->first;
        const bool nie = demande->second;
        const std::string pourquoi = "la consigne demande " + syllabes(n);
        const auto tous = [&](std::string_view cle, bool egal) {
            morceaux(b, cle, [&](const std::string& m, int ligne) { cx.verifier(m, ligne, n, egal, pourquoi); });
        };
        if (b.type == "intrus") {
            // The intruder is the answer sought and the other words are its opposite. With « qui
            // n'a pas deux syllabes », nie is true: each of « mots » must have 2, and « intrus »
            // must not.
            tous("mots", nie);
            tous("intrus", !nie);
        } else if (b.type == "quiz" || b.type == "cocher") {
            // Here the right answers follow the instruction and the wrong ones must break it; a
            // wrong one that also fits would make a second valid answer.
            tous(b.type == "quiz" ? "bon" : "bons", !nie);
            tous("faux", nie);
        }
    }
    // Must stay after the checks above, since they are what sets compte. The finding goes on the
    // instruction's line, else the question's, else the block's own.
    if (cx.compte && !dit_syllabes_orales(consigne)) {
        const auto lignes = b.valeurs(b.valeurs("consigne").empty() ? "question" : "consigne");
        cx.dire(lignes.empty() ? b.numero : lignes.front()->numero,
                "la consigne ne dit pas ce qu'on compte : le jeu compte les syllabes qu'on entend (« Ta/pe dans/ "
                "tes/ mains/ »)");
    }

    // Les exemples d'une règle, « la/pin : 2 » : ici les balises montrent les syllabes écrites.
    bool exemples = false;
    morceaux(b, "exemple", [&](const std::string& m, int ligne) {
        const auto js = mots_de(m);
        // A counted example needs a word, a lone « : » and a number as its last tokens. Returning
        // here skips this piece only; the others are still read.
        if (js.size() < 3 || js[js.size() - 2] != ":") return;
        const auto n = entier(simple(js.back()));
        if (!n) return;
        exemples = true;
        std::string mot;
        for (std::size_t i = 0; i + 2 < js.size(); ++i) mot += (i ? " " : "") + js[i];
        const Compte c = compter(mot, cx.dico);
        // A wrong number is reported first. The second test is for a right number with misleading
        // colours: « ba/na/ne : 2 » is true to the ear, but its markup shows 3.
        if (c.orales != *n)
            cx.dire(ligne, "exemple « " + m + " » : on entend " + syllabes(c.orales) + " dans « " + Syl::plain(mot) + " »");
        else if (c.balise && c.ecrites != c.orales)
            cx.dire(ligne, "exemple « " + m + " » : les couleurs montrent " + syllabes(c.ecrites, "écrite") +
                               ", l'enfant en entend " + std::to_string(c.orales) + " ; prends un autre mot");
    });
    // The examples call compter directly and leave compte alone, so they need their own flag and
    // their own search, which also accepts the rule's text.
    if (exemples && !dit_syllabes_orales(texte(b, {"regle", "texte", "consigne", "question"}))) {
        const auto lignes = b.valeurs(b.valeurs("regle").empty() ? "texte" : "regle");
        cx.dire(lignes.empty() ? b.numero : lignes.front()->numero,
                "la règle ne dit pas ce qu'on compte : le jeu compte les syllabes qu'on entend (« Ta/pe dans/ tes/ "
                "mains/ »)");
    }
}

}  // namespace

void comptage(const Relecture::FichierLu& f, const Dictionnaire& dico, std::vector<Constat>& out) {
    for (const BlocLu& b : f.blocs) {
        Contexte cx{f, dico, out};
        comptage_bloc(b, cx);
    }
}

void espaces(const Relecture::FichierLu& f, std::vector<Constat>& out) {
    static const std::vector<std::string_view> REPONSES = {"bon",  "faux",     "bons", "mots",   "intrus", "suite",
                                                           "paire", "panier", "elements", "mot", "en_plus"};
    for (const BlocLu& b : f.blocs)
        for (const Ligne& l : b.lignes) {
            // Other keys are skipped: a non-breaking space at the edge is reported only where the
            // value is an answer or a piece to handle.
            if (std::find(REPONSES.begin(), REPONSES.end(), l.cle) == REPONSES.end()) continue;
            for (const std::string& m : Banque::decouper(l.valeur)) {
                // Decoded first because both of these spaces take several bytes in UTF-8, and the
                // test needs whole characters at each end.
                const std::u32string u = Utf8::decoder(m);
                const auto insecable = [](char32_t c) { return c == 0x00A0 || c == 0x202F; };
                if (!insecable(u.front()) && !insecable(u.back())) continue;
                out.push_back(Constat{"espace", f.chemin, l.numero,
                                      "« " + m + " » (" + l.cle + ") a une espace insécable au bord : le jeu ne la "
                                      "rogne pas, et ce morceau ne vaut plus « " + u8(sans_blancs(u)) + " »"});
            }
        }
}

void personnages(const std::vector<Relecture::FichierLu>& fichiers, std::vector<Constat>& out) {
    // Un nom propre : une majuscule au milieu d'une phrase d'histoire. On garde le premier monde où il paraît.
    std::map<std::string, std::pair<std::size_t, std::string>> premier_monde;
    // Rank among the world files, in the order of fichiers. Other files do not advance it, so the
    // first world is 0 wherever it stands in the list.
    std::size_t rang = 0;
    for (const Relecture::FichierLu& f : fichiers) {
        if (!f.monde) continue;
        std::string titre = f.chemin;
        for (const Ligne* l : f.entete.valeurs("monde")) titre = Syl::plain(l->valeur);
        const auto lire = [&](const BlocLu& b) {
            for (const Ligne& l : b.lignes) {
                const auto js = mots_de(l.valeur);
                // The first word of a value is left out, since its capital may only mark the start
                // of a sentence. The test below does the same after a full stop, a colon, a quote
                // or a dash.
                for (std::size_t i = 1; i < js.size(); ++i) {
                    const std::u32string avant = Utf8::decoder(Syl::plain(js[i - 1]));
                    if (avant.empty() || std::u32string_view(U".!?:«»…\"—").find(avant.back()) != std::u32string_view::npos) continue;
                    const std::u32string brut = Utf8::decoder(Syl::plain(js[i]));
                    // Lowering the first character changes nothing when it is not a capital, which
                    // also rules out digits and opening punctuation.
                    if (brut.empty() || Utf8::minuscule(brut.front()) == brut.front()) continue;
                    // try_emplace keeps the entry already there, so the earliest world wins, which
                    // relies on the files coming in story order. Trimming punctuation makes « Léo,
                    // » and « Léo » one key.
                    premier_monde.try_emplace(u8(sans_ponctuation(brut)), rang, titre);
                }
            }
        };
        lire(f.entete);
        for (const BlocLu& b : f.blocs) lire(b);
        ++rang;
    }
    // A second pass, because the map must cover every world before any other file is checked
    // against it.
    for (const Relecture::FichierLu& f : fichiers) {
        if (f.monde) continue;
        for (const BlocLu& b : f.blocs)
            for (const Ligne& l : b.lignes)
                for (const std::string& jeton : mots_de(l.valeur)) {
                    const std::u32string nom = sans_ponctuation(Utf8::decoder(Syl::plain(jeton)));
                    const auto it = premier_monde.find(u8(nom));
                    // Rank 0 is the first world, whose characters may appear anywhere. A name
                    // first met in the third world has rank 2 and is reported at each place it
                    // occurs.
                    if (it == premier_monde.end() || it->second.first == 0) continue;
                    out.push_back(Constat{"personnage", f.chemin, l.numero,
                                          "« " + u8(nom) + " » n'arrive qu'au monde « " + it->second.second +
                                              " » ; l'entraînement, la séance du jour et le repli des niveaux peuvent "
                                              "tirer l'énigme avant : prends un personnage du premier monde, ou aucun"});
                }
    }
}

}  // namespace relecture
