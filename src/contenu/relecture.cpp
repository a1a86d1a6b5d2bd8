// Relecture : lecture des fichiers ligne à ligne, mots vus par l'aide à la lecture, rapport.
#include "contenu/relecture.h"

#include <algorithm>
#include <map>

#include "contenu/banque.h"
#include "contenu/relecture_regles.h"
#include "lecture/syllabes.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/utf8.h"

// Reads content files line by line, rebuilds the words as the reading aid shows them, and gathers
// remarks for authors. ajouter_texte stores each file as a header and blocks of numbered key
// lines; charger_dossier feeds it from disk. relire then cuts the displayed values into tokens,
// passes them through voir to get letters, silent marks and syllable starts, and hands the
// resulting occurrences to the checks. Files must therefore be added before relire is called, and
// the order in which they were added decides the order of the remarks. rapport turns the sorted
// remarks into lines of text.
const std::vector<std::string_view> Relecture::SORTES = {"balisage double", "lettre muette", "coupe", "comptage",
                                                         "espace", "personnage", "liaison"};

namespace relecture {

// Lowercases first, so capitals count too; y is taken as a vowel.
bool est_voyelle(char32_t c) {
    static const std::u32string_view VOYELLES = U"aeiouyàâäéèêëîïôöùûüÿœæ";
    return VOYELLES.find(Utf8::minuscule(c)) != std::u32string_view::npos;
}

std::u32string minuscules(std::u32string_view s) {
    std::u32string out(s);
    for (char32_t& c : out) c = Utf8::minuscule(c);
    return out;
}

namespace {
bool est_ponctuation(char32_t c) {
    static const std::u32string_view P = U".,;:!?»«\"…()—–";
    return P.find(c) != std::u32string_view::npos;
}
bool est_apostrophe(char32_t c) { return c == '\'' || c == U'’'; }
}  // namespace

// Strips the markup, then punctuation at both ends, in lowercase. With garder_elision, « l'ami, »
// gives « l'ami »; without it, only what follows the last apostrophe stays, « ami ». A token made
// only of punctuation gives an empty string, which callers must expect.
std::u32string mot_simple(std::string_view jeton, bool garder_elision) {
    std::u32string m = minuscules(Utf8::decoder(Syl::plain(jeton)));
    while (!m.empty() && est_ponctuation(m.back())) m.pop_back();
    std::size_t a = 0;
    while (a < m.size() && est_ponctuation(m[a])) ++a;
    m.erase(0, a);
    if (garder_elision) return m;
    for (std::size_t i = m.size(); i-- > 0;)
        if (est_apostrophe(m[i])) return m.substr(i + 1);
    return m;
}

std::vector<std::string> mots_de(std::string_view s) {
    std::vector<std::string> out;
    std::string courant;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t a = i;
        const char32_t c = Utf8::suivant(s, i);
        // The no-break space separates words as well, so a punctuation mark set off by one becomes
        // a word of its own. Runs of blanks give no empty word.
        if (c == ' ' || c == '\t' || c == '\n' || c == 0x00A0) {
            if (!courant.empty()) out.push_back(std::move(courant));
            courant.clear();
        } else {
            // Copies the original bytes from a to i, since suivant has already moved i past the
            // character.
            courant.append(s.substr(a, i - a));
        }
    }
    if (!courant.empty()) out.push_back(std::move(courant));
    return out;
}

}  // namespace relecture

using namespace relecture;

// The last syllable has no following start and runs to the end of the letters. i must be less than
// syllabes().
std::u32string MotVu::syllabe(std::size_t i) const {
    const std::size_t a = debuts[i];
    const std::size_t b = i + 1 < debuts.size() ? debuts[i + 1] : lettres.size();
    return lettres.substr(a, b - a);
}

// Walks the letters once, with s on the next syllable start to write. For « petit » with starts 0
// and 2 and a silent last letter, it writes « pe », a slash before index 2, « ti », then « (t) ».
// s begins at 1 because the start at 0 needs no slash.
std::string MotVu::forme() const {
    std::u32string out;
    bool ouvert = false;
    std::size_t s = 1;
    for (std::size_t i = 0; i < lettres.size(); ++i) {
        if (s < debuts.size() && debuts[s] <= i) {
            // A silent group is closed before the slash, so parentheses never span a cut; the test
            // below reopens one if the next letter is silent too.
            if (ouvert) out += ')', ouvert = false;
            out += '/';
            while (s < debuts.size() && debuts[s] <= i) ++s;  // deux coupes au même endroit n'en font qu'une
        }
        if (muettes[i] != ouvert) out += muettes[i] ? '(' : ')', ouvert = muettes[i];
        out += lettres[i];
    }
    if (ouvert) out += ')';
    return Utf8::encoder(out);
}

// Gives no word for a token without markup or with an underscore. Otherwise the coloured segments
// are first joined into one long word, tout, which is then cut at the apostrophe and the dashes.
std::vector<MotVu> Relecture::voir(std::string_view jeton) {
    if (!Syl::est_marque(jeton) || jeton.find('_') != std::string_view::npos) return {};
    MotVu tout;
    const Couleur* derniere = nullptr;
    for (const Segment& seg : Syl::bb(jeton)) {
        const bool muet = seg.couleur == Syl::MUET;
        if (!muet && !(seg.couleur == Syl::c1) && !(seg.couleur == Syl::c2)) continue;  // ponctuation
        if (!muet) {
            const Couleur* c = seg.couleur == Syl::c1 ? &Syl::c1 : &Syl::c2;
            // Syllables alternate between two colours, so a change of colour marks a new start.
            // Silent segments leave derniere alone: silent letters stay with the syllable before
            // them, and the same colour on both sides of them makes no cut.
            if (derniere && derniere != c) tout.debuts.push_back(tout.lettres.size());
            derniere = c;
        }
        for (char32_t c : Utf8::decoder(seg.texte)) {
            tout.lettres += Utf8::minuscule(c);
            tout.muettes.push_back(muet);
        }
    }
    // The first syllable never causes a colour change, so its start is added here; this also keeps
    // the list in ascending order.
    tout.debuts.insert(tout.debuts.begin(), 0);

    // La partie élidée (l', qu') n'appartient pas au mot ; chaque partie d'un mot à tiret est un mot.
    std::vector<MotVu> out;
    std::size_t debut = 0;
    for (std::size_t i = tout.lettres.size(); i-- > 0;)
        if (tout.lettres[i] == '\'' || tout.lettres[i] == U'’') {
            debut = i + 1;
            break;
        }
    for (std::size_t a = debut; a <= tout.lettres.size();) {
        std::size_t b = tout.lettres.find('-', a);
        if (b == std::u32string::npos) b = tout.lettres.size();
        // An empty part, from a leading, trailing or doubled dash, gives no word, so each MotVu
        // returned has at least one letter.
        if (b > a) {
            MotVu m;
            m.lettres = tout.lettres.substr(a, b - a);
            m.muettes.assign(tout.muettes.begin() + static_cast<long>(a), tout.muettes.begin() + static_cast<long>(b));
            m.debuts.push_back(0);
            // Keeps the starts strictly inside the part and counts them from its first letter: for
            // a part starting at 5, a start at 7 becomes 2. A start at 5 itself is already covered
            // by the 0 pushed above.
            for (std::size_t d : tout.debuts)
                if (d > a && d < b) m.debuts.push_back(d - a);
            out.push_back(std::move(m));
        }
        a = b + 1;
    }
    return out;
}

// The pointers aim into lignes, so they hold only while the block and its lines are neither
// changed nor destroyed.
std::vector<const Relecture::Ligne*> Relecture::BlocLu::valeurs(std::string_view cle) const {
    std::vector<const Ligne*> out;
    for (const Ligne& l : lignes)
        if (l.cle == cle) out.push_back(&l);
    return out;
}

bool Relecture::charger_dossier(const std::string& dossier) {
    // Success is judged on the messages added by this call, so errors left from an earlier one
    // don't make it fail. A missing folder or unreadable file is noted and the rest is still read.
    const std::size_t avant = erreurs.size();
    for (const char* sous : {"enigmes", "mondes"}) {
        const std::string chemin = Fichiers::joindre(dossier, sous);
        std::vector<std::string> noms;
        if (!Fichiers::lister(chemin, noms)) {
            erreurs.push_back("Dossier introuvable : " + chemin);
            continue;
        }
        // Sorting makes the order of the files, and so of the report, independent of the order in
        // which the system lists them.
        std::sort(noms.begin(), noms.end());
        for (const std::string& nom : noms) {
            if (!nom.ends_with(".txt")) continue;
            std::string texte;
            if (!Fichiers::lire_texte(Fichiers::joindre(chemin, nom), texte)) {
                erreurs.push_back("Fichier illisible : " + Fichiers::joindre(chemin, nom));
                continue;
            }
            ajouter_texte(std::string(sous) + "/" + nom, texte, std::string_view(sous) == "mondes");
        }
    }
    return erreurs.size() == avant;
}

// Lines before the first « === » go to the header, later ones to the latest block. Blank lines and
// comments are skipped but still counted in n, so the numbers match what an editor shows.
void Relecture::ajouter_texte(std::string_view chemin, std::string_view texte, bool monde) {
    FichierLu f;
    f.chemin = std::string(chemin);
    f.monde = monde;
    BlocLu* courant = &f.entete;
    std::string derniere;
    int n = 0;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        const std::string_view ligne = Utf8::rogner(texte.substr(debut, fin - debut));
        debut = fin + 1;
        ++n;
        if (ligne.empty() || ligne[0] == '#') continue;
        if (ligne.starts_with("===")) {
            f.blocs.push_back(BlocLu{Utf8::minuscules(Utf8::rogner(ligne.substr(3))), n, {}});
            // The pointer is taken again after each push_back, which may move the blocks in
            // memory. Clearing derniere keeps a line without a key from continuing a value of the
            // previous block.
            courant = &f.blocs.back();
            derniere.clear();
            continue;
        }
        // Le même repérage des clés que le chargement du jeu, en gardant le numéro de chaque ligne.
        std::size_t i = 0;
        while (i < ligne.size() && ((ligne[i] >= 'a' && ligne[i] <= 'z') || (ligne[i] >= '0' && ligne[i] <= '9') ||
                                    ligne[i] == '_'))
            ++i;
        std::size_t j = i;
        while (j < ligne.size() && (ligne[j] == ' ' || ligne[j] == '\t')) ++j;
        // A colon is not enough: the word before it must be a known key. Any other text with a
        // colon, such as a line of dialogue, continues the current value.
        if (i > 0 && j < ligne.size() && ligne[j] == ':' && Banque::est_cle(ligne.substr(0, i))) {
            derniere = std::string(ligne.substr(0, i));
            courant->lignes.push_back(Ligne{derniere, std::string(Utf8::rogner(ligne.substr(j + 1))), n});
        } else if (!derniere.empty()) {
            // A continuation is stored as a separate entry under the same key, with its own
            // number. Without a key before it in the block, the line is dropped.
            courant->lignes.push_back(Ligne{derniere, std::string(ligne), n});
        }
        if (fin == texte.size()) break;
    }
    _fichiers.push_back(std::move(f));
}

namespace relecture {
// Every key outside this list counts as displayed text, so a new setting must be added here or its
// value will be checked as prose.
bool est_texte_affiche(std::string_view cle) {
    static const std::vector<std::string_view> REGLAGES = {
        "id",      "famille", "tags",         "colonnes",       "joindre",     "couleur",      "decor",
        "inclure", "enigmes", "alterner",     "filtre_ortho",   "filtre_logique", "types_ortho", "types_logique"};
    return std::find(REGLAGES.begin(), REGLAGES.end(), cle) == REGLAGES.end();
}

// Cuts at bars, then blanks, then liaison marks. « un | les~amis » gives « un », « les » with both
// apres_barre and lie set, then « amis » with neither.
std::vector<Jeton> jetons(std::string_view s) {
    std::vector<Jeton> out;
    bool barre = false;
    for (std::size_t debut = 0; debut <= s.size();) {
        std::size_t fin = s.find('|', debut);
        if (fin == std::string_view::npos) fin = s.size();
        for (const std::string& m : mots_de(s.substr(debut, fin - debut))) {
            // Deux mots liés par un « ~ » restent deux mots : le premier est lié au suivant.
            for (std::size_t a = 0; a <= m.size();) {
                std::size_t b = m.find(Syl::LIAISON, a);
                const bool lie = b != std::string::npos;
                if (!lie) b = m.size();
                if (b > a) out.push_back(Jeton{m.substr(a, b - a), barre, lie});
                barre = false;
                a = b + 1;
            }
        }
        barre = true;
        debut = fin + 1;
    }
    return out;
}
}  // namespace relecture

namespace {
// Adds one occurrence per word seen in the displayed values, with its context: the next word,
// whether a pause follows, and whether a liaison is made. Unmarked tokens give no occurrence of
// their own but still serve as the next word.
void occurrences_de(const Relecture::FichierLu& f, const Relecture::BlocLu& b, std::vector<Occurrence>& out,
                    Dictionnaire& dico) {
    for (const Relecture::Ligne& l : b.lignes) {
        if (!est_texte_affiche(l.cle)) continue;
        const auto js = jetons(l.valeur);
        for (std::size_t i = 0; i < js.size(); ++i) {
            const std::string& jeton = js[i].texte;
            const std::u32string simple = Utf8::decoder(Syl::plain(jeton));
            // A pause comes from the end of the value, a bar, closing punctuation on this token,
            // or opening punctuation on the next one. The first test also guards the reads of js[i
            // + 1] below.
            bool pause = i + 1 == js.size() || js[i + 1].apres_barre;
            if (!simple.empty() && std::u32string_view(U".,;:!?»\"…").find(simple.back()) != std::u32string_view::npos) pause = true;
            std::u32string suivant;
            if (!pause) {
                suivant = mot_simple(js[i + 1].texte, true);
                const std::u32string brut = Utf8::decoder(Syl::plain(js[i + 1].texte));
                if (suivant.empty() || (!brut.empty() && std::u32string_view(U"«\"(—–").find(brut.front()) != std::u32string_view::npos))
                    pause = true;
            }
            const auto parties = Relecture::voir(jeton);
            for (std::size_t p = 0; p < parties.size(); ++p) {
                // Inside a dashed word, a following part that starts with a vowel counts as a
                // liaison; after the last part, only an explicit mark does.
                const bool liaison = (p + 1 < parties.size() && est_voyelle(parties[p + 1].lettres.front())) ||
                                     (p + 1 == parties.size() && js[i].lie);
                // emplace keeps the first form met for a given spelling; later ones don't replace
                // it.
                dico.emplace(parties[p].lettres, parties[p]);
                // Dans un mot à tiret, ce qui suit une partie est la partie d'après.
                const bool derniere = p + 1 == parties.size();
                out.push_back(Occurrence{parties[p], jeton, f.chemin, l.numero, derniere && pause,
                                         derniere ? suivant : parties[p + 1].lettres, liaison});
            }
        }
    }
}
}  // namespace

// All occurrences are gathered before any check runs, because balisage_double compares across the
// whole list and comptage needs the complete dictionary. World files skip comptage and espaces.
std::vector<Constat> Relecture::relire() const {
    std::vector<Occurrence> tout;
    Dictionnaire dico;
    for (const FichierLu& f : _fichiers) {
        occurrences_de(f, f.entete, tout, dico);
        for (const BlocLu& b : f.blocs) occurrences_de(f, b, tout, dico);
    }
    std::vector<Constat> out;
    balisage_double(tout, out);
    for (const Occurrence& o : tout) {
        lettres_muettes(o, out);
        coupes(o, out);
    }
    for (const FichierLu& f : _fichiers) {
        if (!f.monde) {
            comptage(f, dico, out);
            espaces(f, out);
        }
        liaisons(f, out);
    }
    personnages(_fichiers, out);

    std::map<std::string, std::size_t> rang;
    // Ranks follow loading order; a path added twice keeps its first rank.
    for (const FichierLu& f : _fichiers) rang.emplace(f.chemin, rang.size());
    // Sorts by file, then line. Being stable, it leaves remarks on the same line in the order the
    // checks ran.
    std::stable_sort(out.begin(), out.end(), [&](const Constat& a, const Constat& b) {
        const std::size_t ra = rang[a.fichier], rb = rang[b.fichier];
        return ra != rb ? ra < rb : a.ligne < b.ligne;
    });
    return out;
}

std::vector<std::string> Relecture::rapport(const std::vector<Constat>& constats) {
    std::vector<std::string> out;
    std::map<std::string, int> par_sorte;
    for (const Constat& c : constats) {
        out.push_back(c.lieu() + " : " + c.sorte + " : " + c.message);
        ++par_sorte[c.sorte];
    }
    std::string resume = "Relecture : " + std::to_string(constats.size()) + " constat" +
                         (constats.size() > 1 ? "s" : "") + " (";
    for (std::size_t i = 0; i < SORTES.size(); ++i) {
        if (i > 0) resume += ", ";
        // operator[] gives 0 for a kind without remarks, so the summary names every kind in
        // SORTES, even when there is nothing to report.
        resume += std::string(SORTES[i]) + " " + std::to_string(par_sorte[std::string(SORTES[i])]);
    }
    out.push_back(resume + ")");
    return out;
}
