// Parole : les appuis sur les mots, l'énoncé en cours et le surlignage qui suit les repères de la voix.
#include "principal/ecrans/parole.h"

#include <functional>

#include "lecture/syllabes.h"
#include "moteur/arbre/poignee.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/utf8.h"
#include "voix/mots_voix.h"
#include "voix/voix.h"

namespace {
// One spoken part and what is needed to light its words: the label showing it, its words, and a
// table turning positions in the plain text into positions in the displayed text. The label is
// held weakly, so it may disappear while the voice is still speaking.
struct PartieSuivie {
    PoigneeFaible<Etiquette> etiquette;
    std::vector<MotVoix> mots;
    // Indexed by character of the plain form; each pair is a half-open range in the displayed
    // text, or (-1, -1) for a character that is not shown.
    std::vector<std::pair<int, int>> places;  // forme simple → texte montré
    // Rank of this part's first word in the whole utterance: after a part of 3 words, the next one
    // starts at 3.
    int premier_mot = 0;
};

// L'énoncé dont on suit les repères. `id` à -1 : celui qui part dans l'appel en cours (sous le
// harnais, ses premiers repères partent avant que l'appel ne rende son numéro).
struct Suivi {
    // 0 means nothing is being followed.
    int id = 0;
    std::vector<PartieSuivie> parties;
    PoigneeFaible<Etiquette> allumee;
};
Suivi g_suivi;
PoigneeFaible<Voix> g_ecoutee;

void eteindre() {
    if (Etiquette* l = g_suivi.allumee.get()) l->definir_surlignage(0, 0, Parole::SURLIGNAGE);
    g_suivi.allumee = {};
}

// Tells whether a marker belongs to the followed utterance. While the id is still -1, the first
// positive id to arrive is adopted.
bool suivi(int id) {
    if (g_suivi.id == -1 && id > 0) g_suivi.id = id;
    return id != 0 && id == g_suivi.id;
}

// Le mot de rang global `mot`, et sa partie.
std::pair<PartieSuivie*, const MotVoix*> trouver(int mot) {
    for (PartieSuivie& p : g_suivi.parties) {
        // With parts of 3 and 2 words, global rank 4 gives 4 in the first part, out of range, then
        // 4 - 3 = 1 in the second.
        const int i = mot - p.premier_mot;
        if (i >= 0 && i < static_cast<int>(p.mots.size())) return {&p, &p.mots[static_cast<std::size_t>(i)]};
    }
    return {nullptr, nullptr};
}

// Allume [debut, fin) de la forme simple dans l'étiquette de la partie.
void allumer(PartieSuivie& p, int debut, int fin) {
    // Done before the checks, so a refused range leaves nothing lit rather than the previous word.
    eteindre();
    Etiquette* l = p.etiquette.get();
    const int n = static_cast<int>(p.places.size());
    if (!l || debut < 0 || fin > n || debut >= fin) return;
    const int a = p.places[static_cast<std::size_t>(debut)].first;
    const int b = p.places[static_cast<std::size_t>(fin - 1)].second;
    // A first or last character that is not displayed has -1 here, and the range is then refused.
    if (a < 0 || b <= a) return;
    l->definir_surlignage(a, b, Parole::SURLIGNAGE);
    g_suivi.allumee = l;
}

void ecouter() {
    Voix* v = Voix::courante();
    // Connects once per voice; a second connection to the same one would handle every marker
    // twice.
    if (!v || g_ecoutee.get() == v) return;
    g_ecoutee = v;
    v->mot_dit.connecter(v, [](const MotDit& m) {
        if (!suivi(m.enonce)) return;
        const auto [p, mot] = trouver(m.mot);
        if (p) allumer(*p, mot->debut, mot->fin);
    });
    v->syllabe_dite.connecter(v, [](const SyllabeDite& s) {
        if (!suivi(s.enonce)) return;
        const auto [p, mot] = trouver(s.mot);
        if (!p) return;
        // Les syllabes balisées, bout à bout, font la forme simple du mot.
        const std::vector<std::string> syl = mot->syllabes();
        const auto longueur = [&](int k) {
            return static_cast<int>(Utf8::longueur(Syl::plain(syl[static_cast<std::size_t>(k)])));
        };
        const int n = static_cast<int>(syl.size());
        // Syllable lengths are added up to find the range, syl_fin included. For a word starting
        // at 10 with syllables of 3, 2 and 3 characters, syllable 1 alone gives [13, 15).
        int debut = mot->debut;
        for (int k = 0; k < s.syl_debut && k < n; ++k) debut += longueur(k);
        int fin = debut;
        for (int k = s.syl_debut; k <= s.syl_fin && k < n; ++k) fin += longueur(k);
        allumer(*p, debut, fin);
    });
    v->fini.connecter(v, [](int id) {
        // Compared directly, not through suivi(): an end arriving while the id is -1 must not be
        // adopted, nor erase the tracking just set up.
        if (id == 0 || id != g_suivi.id) return;
        eteindre();
        g_suivi = {};
    });
}

PartieSuivie suivre(Etiquette* l, const std::string& balise, int premier_mot) {
    PartieSuivie p;
    p.etiquette = l;
    p.mots = MotsVoix::decouper(balise);
    // Without a label the table stays empty and allumer() refuses every range, but the words still
    // count in the ranks.
    if (l) p.places = Parole::places_montrees(balise, l->texte_brut());
    p.premier_mot = premier_mot;
    return p;
}

// Lance l'énoncé que `parler` demande, en suivant ces parties.
int lancer(std::vector<PartieSuivie> parties, const std::function<int()>& parler) {
    // The order matters: listen before speaking, since markers may come during the call, and
    // switch off the old highlight before g_suivi is replaced, as it holds the only handle to the
    // lit label.
    ecouter();
    eteindre();
    g_suivi = Suivi{-1, std::move(parties), {}};
    const int id = parler();
    // Nothing was started, so no marker must find these parts.
    if (id == 0) {
        eteindre();
        g_suivi = {};
    } else {
        g_suivi.id = id;
    }
    return id;
}
}  // namespace

// Walks both texts together, j being the next displayed character not yet matched, and yields
// exactly one pair per plain character. For "a_b" shown as "a", three spaces, "b", the result is
// (0,1), (1,4), (4,5).
std::vector<std::pair<int, int>> Parole::places_montrees(const std::string& balise, const std::string& brut) {
    const std::u32string simple = Utf8::decoder(Syl::plain(balise));
    const std::u32string montre = Utf8::decoder(brut);
    std::vector<std::pair<int, int>> out;
    out.reserve(simple.size());
    std::size_t j = 0;
    for (char32_t c : simple) {
        // Une liaison est une espace dans la forme simple et une insécable à l'écran.
        if (j < montre.size() && (montre[j] == c || (c == U' ' && montre[j] == 0xA0))) {
            out.emplace_back(static_cast<int>(j), static_cast<int>(j + 1));
            ++j;
        } else if (c == U'_') {
            // Un trou se montre en trois espaces soulignées.
            std::size_t k = j;
            while (k < montre.size() && k < j + 3 && montre[k] == U' ') ++k;
            out.emplace_back(static_cast<int>(j), static_cast<int>(k));
            j = k;
        } else {
            // Un signe que le rendu montre autrement (ou pas) : on le saute, sans perdre le fil.
            std::size_t k = j;
            while (k < montre.size() && k < j + 3 && montre[k] != c) ++k;
            // The match may lie up to three characters past j. If there is none, j stays put so
            // that the next plain character is sought from the same place.
            if (k < montre.size() && montre[k] == c) {
                out.emplace_back(static_cast<int>(k), static_cast<int>(k + 1));
                j = k + 1;
            } else {
                out.emplace_back(-1, -1);
            }
        }
    }
    return out;
}

int Parole::mot_montre(const Etiquette& l, const std::string& balise, int debut_brut, int fin_brut) {
    const auto places = places_montrees(balise, l.texte_brut());
    for (const MotVoix& m : MotsVoix::decouper(balise)) {
        // Gaps cannot be picked, and empty words or words beyond the table would index outside it.
        if (m.trou || m.debut >= m.fin || m.fin > static_cast<int>(places.size())) continue;
        const int a = places[static_cast<std::size_t>(m.debut)].first;
        const int b = places[static_cast<std::size_t>(m.fin - 1)].second;
        // Both ranges are half-open, so one shared character is enough; the first word that
        // overlaps wins.
        if (a >= 0 && a < fin_brut && b > debut_brut) return m.index;
    }
    return -1;
}

void Parole::rendre_parlant(Etiquette* l, const std::string& balise) {
    if (!l) return;
    l->definir_filtre_souris(FiltreSouris::Arreter);
    // The markup is captured by copy because the handler outlives this call.
    l->evenements.connecter(l, [l, balise](Evenement& e) {
        if (e.type != TypeEvenement::Appui || e.bouton != BoutonSouris::Gauche) return;
        const auto [a, b] = l->mot_sous(e.position_locale);
        if (a < 0) return;
        const int mot = mot_montre(*l, balise, a, b);
        if (mot < 0) return;
        // Reached only once a word is found; other clicks are left unhandled.
        e.marquer_gere();
        dire_mot(l, balise, mot);
    });
}

int Parole::dire(const std::vector<Partie>& parties) {
    std::vector<PartieSuivie> suivies;
    std::string texte;
    int mots = 0;
    for (const Partie& p : parties) {
        // Blank parts are left out of both the text and the ranks, which keeps the two aligned.
        if (Utf8::rogner(p.balise).empty()) continue;
        suivies.push_back(suivre(p.etiquette, p.balise, mots));
        mots += static_cast<int>(suivies.back().mots.size());
        // Une partie par ligne : le découpage des mots du tout reste celui des parties.
        texte += (texte.empty() ? "" : "\n") + p.balise;
    }
    // Returns before lancer(), so the utterance in progress keeps its highlight.
    if (texte.empty()) return 0;
    return lancer(std::move(suivies), [&] { return Voix::dire(texte); });
}

int Parole::dire_mot(Etiquette* l, const std::string& balise, int mot) {
    // The rank is counted within this markup alone, hence a first word of 0.
    return lancer({suivre(l, balise, 0)}, [&] { return Voix::dire_mot(balise, mot); });
}

bool Parole::en_cours(int id) {
    const Voix* v = Voix::courante();
    // An utterance still awaited counts as in progress; 0 never does, even if the voice reports 0
    // itself.
    return id != 0 && v && (v->en_cours() == id || v->attendu() == id);
}

std::string Parole::legende_dite(const std::string& legende) {
    const std::u32string l = Utf8::decoder(legende);
    std::u32string out;
    for (std::size_t i = 0; i < l.size(); ++i) {
        const char32_t c = l[i];
        if (c == U'▶' || c == U'◀' || c == U'(' || c == U')') continue;
        if (c == U'/') {
            // "3/4" becomes "3 sur 4", while "a/b" becomes "a b". The bounds are tested first, so
            // a slash at either end becomes a space.
            const bool nombres = i > 0 && i + 1 < l.size() && l[i - 1] >= U'0' && l[i - 1] <= U'9' &&
                                 l[i + 1] >= U'0' && l[i + 1] <= U'9';
            out += nombres ? U" sur " : U" ";
            continue;
        }
        out += c;
    }
    return Utf8::encoder(out);
}


void Parole::rendre_parlante_fiche(Controle* fiche, const std::string& titre, const std::string& texte,
                                   std::vector<std::string> exemples) {
    if (!fiche) return;
    // Both additions must come before the loop below: montres keeps pointers into this vector,
    // which a later push_back could invalidate.
    exemples.push_back(titre);
    exemples.push_back(texte);
    std::vector<std::pair<std::string, const std::string*>> montres;
    for (const std::string& b : exemples) {
        if (b.empty()) continue;
        std::string brut;
        // Rebuilds the text without its markup, to be compared with what each label displays.
        for (const Segment& g : Syl::bb(b)) brut += g.texte;
        montres.emplace_back(std::move(brut), &b);
    }
    std::vector<Controle*> pile{fiche};
    // Walks the whole tree under the card with an explicit stack. Labels are recognised by their
    // displayed text alone; one that matches nothing stays silent.
    while (!pile.empty()) {
        Controle* c = pile.back();
        pile.pop_back();
        if (auto* l = dynamic_cast<Etiquette*>(c)) {
            for (const auto& [brut, b] : montres)
                if (l->texte_brut() == brut) {
                    rendre_parlant(l, *b);
                    // The first match wins, examples before title and text, so a label gets a
                    // single handler here.
                    break;
                }
        }
        for (const auto& e : c->enfants()) pile.push_back(e.get());
    }
}
