// Les musiques : un petit séquenceur (mélodie écrite, basse, arpège et batterie tirés des accords).
#include "musiques.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {
// Trois décibels sous les premières musiques : les effets, réglés sur leur intensité perçue, ont
// baissé d'autant et doivent rester au-dessus de la musique.
constexpr double CRETE_MUSIQUE_DBFS = -9.0;
// Les morceaux calmes ont peu de crêtes : sans plafond d'intensité ils sonneraient plus fort que les autres.
constexpr double EFFICACE_MAX_DBFS = -22.0;

// A piece holds only data: menu() to tour() fill one and composer() turns it into samples. The
// number of melody bars sets the length, and the chord list wraps round if it is shorter.
struct Morceau {
    std::string nom;
    // composer() divides by it, so it must be above zero: 120 gives beats of 0.5 s and bars of 2
    // s.
    double tempo;                       // noires par minute
    std::vector<std::string> accords;   // une mesure de 4 temps chacun, « C », « Am D »…
    std::vector<std::string> melodie;   // une mesure chacune : 8 croches, note, « - » tenue, « . » silence
    // La seconde partie, jouée deux fois après la première : calme (sans batterie, la mélodie une
    // octave plus bas sur une nappe), puis qui reprend des forces vers le retour au début.
    std::vector<std::string> accords_b;
    // Its size counts twice in the length of the piece, once for the calm pass and once for the
    // reprise.
    std::vector<std::string> melodie_b;
    // The calm pass keeps only a note written on the first eighth, so a pattern starting with a
    // rest would leave that pass without bass.
    std::string basse;                  // 8 croches : R racine, T tierce, F quinte, O octave
    std::string arpege;                 // 8 croches : 1 3 5 8, d (dixième), q (douzième)
    // The strings are layers that sound together, not successive bars. Characters past the
    // sixteenth are ignored, and any other letter or dot is a rest.
    std::vector<std::string> batterie;  // voies de 16 doubles croches : k s h w
    // It replaces batterie for the whole bar instead of adding to it, so each layer that must go
    // on is written again here. Left empty, the usual pattern simply continues.
    std::vector<std::string> batterie_relance;  // la 4e mesure de chaque groupe
    Timbre lead;
    double echo_temps = 0;  // en temps ; 0 : pas d'écho
    // Gain of the first repeat, squared for the second: 0.35 gives 0.35, then about 0.12.
    double echo_gain = 0;
    double vol_arpege = 0.11;
    double vol_batterie = 1.0;
    // The calm pass has its pad whatever this says; true adds it to the two other passes.
    bool nappe = false;     // accords tenus, très doux
};

// The fifth is not stored because degre() and the pad use a fixed 7 semitones, so only major and
// minor triads can be expressed.
struct Accord {
    int racine = 0;  // classe de hauteur, C = 0
    int tierce = 4;
};

Accord lire_accord(const std::string& s) {
    Accord a;
    // The root is one letter, or two with an accidental. An octave is appended because
    // midi_de_nom() demands one, then the modulo removes it: « Bb » becomes « Bb4 », 70, then 10.
    const int m = midi_de_nom(s.substr(0, s.size() > 1 && (s[1] == '#' || s[1] == 'b') ? 2 : 1) + "4");
    a.racine = ((m % 12) + 12) % 12;
    // An « m » anywhere in the name makes the chord minor, so names must stay as simple as « F »
    // or « Dm ».
    if (s.find('m') != std::string::npos) a.tierce = 3;
    return a;
}

// Splits on white space, so several spaces in a row count as one and an empty string gives an
// empty list.
std::vector<std::string> jetons(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> v;
    for (std::string j; in >> j;) v.push_back(j);
    return v;
}

// L'accord qui sonne à la croche k (0..7) d'une mesure.
Accord accord_a(const std::string& mesure, int k) {
    // The bar must name at least one chord, since the result is indexed without a test.
    const std::vector<std::string> a = jetons(mesure);
    // The chords share the eight eighths equally by integer division. With « F G », k = 3 gives 6
    // / 8 = 0, so F, and k = 4 gives 1, so G.
    return lire_accord(a[static_cast<size_t>(k * static_cast<int>(a.size()) / 8)]);
}

// Semitones above the root, or -1 for a rest or an unknown letter; callers must test for it before
// adding it to a pitch.
int degre(const Accord& a, char c) {
    switch (c) {
        case 'R': case '1': return 0;
        case 'T': case '3': return a.tierce;
        case 'F': case '5': return 7;
        case 'O': case '8': return 12;
        // The tenth follows the mode of the chord: 16 semitones in major, 15 in minor.
        case 'd': return a.tierce + 12;
        case 'q': return 19;
        default: return -1;
    }
}

// Les motifs de croches : une note par lettre, prolongée par les « - » qui la suivent.
template <class Jouer>
void parcourir_croches(const std::vector<std::string>& motif, Jouer jouer) {
    for (size_t k = 0; k < motif.size(); ++k) {
        // k is not moved past a held note, so this test is what skips its dashes. A dash after a
        // rest, or at the start of the bar, therefore stays silent.
        if (motif[k] == "-" || motif[k] == ".") continue;
        // « C5 - E5 - G5 - - E5 » calls jouer with (0, 2), (2, 2), (4, 3) and (7, 1). The count
        // stops at the end of the bar, so a note cannot be held into the next one.
        int longueur = 1;
        while (k + longueur < motif.size() && motif[k + longueur] == "-") ++longueur;
        jouer(static_cast<int>(k), longueur, motif[k]);
    }
}

void jouer_avec_echo(Piste& p, Note n, const Timbre& t, const Morceau& m, double temps) {
    jouer_note(p, n, t);
    if (m.echo_temps <= 0) return;
    // Two repeats, each weaker than the last. Near the end of the piece they wrap onto its
    // beginning, because composer() uses a circular track.
    for (int r = 1; r <= 2; ++r) {
        Note e = n;
        e.debut += r * m.echo_temps * temps;
        e.volume *= std::pow(m.echo_gain, r);
        // The first repeat answers from the other side, half as far out again, and the second
        // returns to the side of the note: -0.2, then 0.3, then -0.2. Written pans must stay small
        // enough for 1.5 times their value to remain within -1 and 1.
        e.pan = r % 2 ? -n.pan * 1.5 : n.pan;
        jouer_note(p, e, t);
    }
}

void batterie(Piste& p, const std::vector<std::string>& voies, double debut, double temps, double volume) {
    for (const std::string& v : voies)
        for (int k = 0; k < 16 && k < static_cast<int>(v.size()); ++k) {
            // A sixteenth is a quarter of a beat, so k = 4 falls on the second beat and k = 6
            // halfway between the second and the third.
            const double t = debut + k * temps / 4;
            switch (v[static_cast<size_t>(k)]) {
                case 'k': grosse_caisse(p, t, 0.3 * volume); break;
                case 's': caisse_claire(p, t, 0.16 * volume, -0.1); break;
                case 'h': charleston(p, t, 0.07 * volume, 0.25); break;
                case 'w': bois(p, t, 0.09 * volume, -0.3); break;
                default: break;
            }
        }
}

// Comment une section est jouée : tout l'orchestre, ou la partie calme et sa reprise.
enum class Jeu { Plein, Calme, Reprise };

// The pointers lead into the Morceau given to composer() and own nothing, so a Section must not
// outlive it.
struct Section {
    const std::vector<std::string>* accords;
    const std::vector<std::string>* melodie;
    Jeu jeu;
};

// Plays the first part, then the second part calm, then the second part again with drums.
// Everything is mixed into one track, and the level is set only at the end, when the true peak is
// known.
Piste composer(const Morceau& m) {
    const double temps = 60.0 / m.tempo;
    const double croche = temps / 2;
    const double mesure = 4 * temps;
    const std::vector<Section> plan = {{&m.accords, &m.melodie, Jeu::Plein},
                                       {&m.accords_b, &m.melodie_b, Jeu::Calme},
                                       {&m.accords_b, &m.melodie_b, Jeu::Reprise}};
    std::size_t mesures = 0;
    for (const Section& s : plan) mesures += s.melodie->size();
    // The length is exactly a whole number of bars, with no room for tails: the circular track
    // folds releases and echoes onto the start, which lets the loop join up. In menu(), 16 + 8 + 8
    // bars at 104 last about 73.8 s.
    Piste p(mesures * mesure, true);
    const Timbre basse = timbre(Forme::Triangle, 1500, 0.005, 0.3, 0.8, 0.05);
    const Timbre arp = timbre(Forme::Carre, 2400, 0.003, 0.08, 0.3, 0.05, 0.25);
    const Timbre nappe = timbre(Forme::Triangle, 1200, 0.35, 1.0, 0.8, 0.4);
    Timbre flute = timbre(Forme::Triangle, 1800, 0.03, 0.4, 0.8, 0.12);
    flute.vibrato = 0.1;
    std::size_t b0 = 0;
    for (const Section& s : plan) {
        const bool calme = s.jeu == Jeu::Calme;
        for (std::size_t i = 0; i < s.melodie->size(); ++i) {
            // i restarts with each section while b runs through the whole piece: b places the bar
            // in time and i selects its chords and melody.
            const std::size_t b = b0 + i;
            // Computed from the bar number rather than by adding up durations, so rounding errors
            // do not build up along the piece.
            const double t0 = b * mesure;
            const std::string& accords = (*s.accords)[i % s.accords->size()];
            parcourir_croches(jetons((*s.melodie)[i]), [&](int k, int longueur, const std::string& nom) {
                const int midi = midi_de_nom(nom);
                if (midi < 0) return;
                // The release starts 30 ms before the next eighth, which separates repeated notes.
                // An eighth must therefore last longer than that: at 126 it lasts about 238 ms.
                Note n{t0 + k * croche, longueur * croche - 0.03, static_cast<double>(midi), 0.32, -0.2};
                if (calme) {
                    n.midi -= 12;
                    n.volume = 0.2;
                }
                jouer_avec_echo(p, n, calme ? flute : m.lead, m, temps);
            });
            parcourir_croches(jetons(m.basse), [&](int k, int longueur, const std::string& c) {
                const Accord a = accord_a(accords, k);
                int racine = 36 + a.racine;
                // Roots from C to D sharp go up an octave, so they all lie between 40 and 51: C
                // gives 48, while E stays at 40.
                if (racine < 40) racine += 12;
                const int d = degre(a, c[0]);
                const double vol = calme ? 0.11 : 0.38;
                // In the calm part the single note lasts the full eight eighths, whatever length
                // the pattern gives it.
                if (d >= 0 && (!calme || k == 0))
                    jouer_note(p, Note{t0 + k * croche, (calme ? 8 : longueur) * croche - 0.02, racine + d + 0.0, vol, 0},
                               basse);
            });
            // La partie calme n'a que sa mélodie, sa nappe et une note de basse par mesure.
            const double vol_arpege = m.vol_arpege * (s.jeu == Jeu::Reprise ? 0.8 : 1.0);
            if (!calme)
                parcourir_croches(jetons(m.arpege), [&](int k, int longueur, const std::string& c) {
                    // The chord is read where the note starts, so a note held across a chord
                    // change keeps its first chord.
                    const Accord a = accord_a(accords, k);
                    const int d = degre(a, c[0]);
                    if (d < 0) return;
                    const Note n{t0 + k * croche, longueur * croche * 0.8, 60.0 + a.racine + d, vol_arpege, 0.35};
                    jouer_avec_echo(p, n, arp, m, temps);
                });
            if (m.nappe || calme) {
                const std::vector<std::string> liste = jetons(accords);
                // Chords share the bar equally here too, in step with accord_a() when their number
                // divides eight: « Gm C » gives two beats to each.
                const double part = mesure / liste.size();
                for (size_t j = 0; j < liste.size(); ++j) {
                    const Accord a = lire_accord(liste[j]);
                    // The triad sits an octave below the arpeggio. Each note is cut 0.2 s short,
                    // but its 0.4 s release runs on under the slow attack of the next chord, so
                    // the two cross over.
                    for (int d : {0, a.tierce, 7})
                        jouer_note(p, Note{t0 + j * part, part - 0.2, 60.0 + a.racine + d - 12, calme ? 0.04 : 0.07, 0},
                                   nappe);
                }
            }
            // La reprise : la batterie revient à mi-voix, sa relance à la dernière mesure.
            if (calme) continue;
            // b starts at zero, so b = 3 is the fourth bar. The second test gives the reprise its
            // fill before the loop restarts even when the total is not a multiple of four.
            const bool relance = (b % 4 == 3 || (s.jeu == Jeu::Reprise && i + 1 == s.melodie->size())) &&
                                 !m.batterie_relance.empty();
            const double vol_batterie = m.vol_batterie * (s.jeu == Jeu::Reprise ? 0.6 : 1.0);
            batterie(p, relance ? m.batterie_relance : m.batterie, t0, temps, vol_batterie);
        }
        // The continue above only skips the drums of a calm bar; this line still runs after every
        // section, or the next one would be laid over it.
        b0 += s.melodie->size();
    }
    p.normaliser(CRETE_MUSIQUE_DBFS);
    // Measured after the first normalisation, so it is the level at the intended peak; the floor
    // keeps a silent track from giving log10(0).
    const double efficace_db = 20 * std::log10(std::max(p.efficace(), 1e-9));
    // Peak and RMS move together in decibels, so lowering the peak by the excess brings the RMS to
    // the ceiling: at -20 the excess is 2, the peak goes to -11 and the RMS to -22.
    if (efficace_db > EFFICACE_MAX_DBFS) p.normaliser(CRETE_MUSIQUE_DBFS - (efficace_db - EFFICACE_MAX_DBFS));
    return p;
}

// The melody voice of the five pieces, where only width, softness and vibrato vary. The vibrato
// waits 0.2 s, so short notes stay almost straight.
Timbre lead(double rapport, double douceur, double vibrato) {
    Timbre t = timbre(Forme::Carre, douceur, 0.008, 0.25, 0.75, 0.07, rapport);
    t.vibrato = vibrato;
    t.vibrato_delai = 0.2;
    return t;
}

// Accueillant : do majeur, une mélodie qui sautille.
Morceau menu() {
    Morceau m;
    m.nom = "menu";
    m.tempo = 104;
    m.accords = {"C", "Am", "F", "G", "C", "Am", "F G", "C", "F", "C", "Dm", "G", "F", "Em", "Dm", "G"};
    m.melodie = {"C5 - E5 - G5 - - E5", "A5 - G5 - E5 - . .", "F5 - A5 - G5 - F5 -", "E5 - D5 - - - . .",
                 "C5 - E5 - G5 - C6 -", "B5 - A5 - G5 - E5 -", "F5 - E5 - D5 - G5 -", "C5 - - - - - . .",
                 "A5 - A5 - C6 - A5 -", "G5 - E5 - C5 - . .", "D5 - F5 - A5 - F5 -", "G5 - F5 - E5 - D5 -",
                 "A5 - G5 - F5 - A5 -", "G5 - E5 - B4 - E5 -", "F5 - E5 - D5 - - -", "D5 - E5 - F5 - G5 -"};
    m.basse = "R . O . F . O .";
    m.arpege = "1 5 8 5 1 5 8 5";
    m.batterie = {"k.......k.......", "....s.......s...", "h.h.h.h.h.h.h.h."};
    m.batterie_relance = {"k.......k.k.....", "....s.......s.ss", "h.h.h.h.h.h.h.h."};
    m.accords_b = {"Am", "F", "C", "G", "Am", "F", "Dm G", "C"};
    // Written at the pitch of the reprise; composer() lowers it an octave for the calm pass, so
    // both must sound right.
    m.melodie_b = {"E5 - - - A5 - - -", "F5 - - - C5 - - -", "E5 - G5 - - - E5 -", "D5 - - - - - . .",
                   "C5 - E5 - A5 - G5 -", "F5 - A5 - C6 - A5 -", "G5 - F5 - D5 - B4 -", "C5 - - - - - . ."};
    m.lead = lead(0.5, 2200, 0.1);
    return m;
}

// Calme : fa majeur, lent, des notes longues sur une harpe d'arpèges et une nappe.
Morceau bibliotheque() {
    Morceau m;
    m.nom = "bibliotheque";
    m.tempo = 76;
    m.accords = {"F", "Dm", "Bb", "C", "F", "Am", "Bb", "C", "Dm", "Bb", "Gm", "C"};
    m.melodie = {"A4 - - - C5 - - -", "D5 - - - F5 - E5 D5", "D5 - - - - - . .", "C5 - - - E5 - G5 -",
                 "F5 - - - E5 - C5 -", "E5 - - - C5 - A4 -", "Bb4 - D5 - F5 - - -", "E5 - - - - - . .",
                 "F5 - - - A5 - G5 F5", "D5 - - - F5 - - -", "G5 - F5 - D5 - Bb4 -", "C5 - - - - - . ."};
    m.basse = "R - - - F - - -";
    m.arpege = "1 5 8 5 d 5 8 5";
    // Only a hi-hat on the second and fourth beats. With no batterie_relance, the fourth bars
    // sound like the others.
    m.batterie = {"....h.......h..."};
    m.vol_batterie = 0.6;
    m.vol_arpege = 0.09;
    m.nappe = true;
    m.accords_b = {"Bb", "F", "Gm", "C", "Dm", "Bb", "Gm C", "F"};
    m.melodie_b = {"D5 - - - F5 - - -", "C5 - - - A4 - - -", "Bb4 - D5 - G5 - - -", "E5 - - - - - . .",
                   "F5 - - - A5 - - -", "D5 - F5 - Bb5 - - -", "G5 - F5 - E5 - C5 -", "F5 - - - - - . ."};
    m.lead = lead(0.5, 1400, 0.12);
    return m;
}

// Léger : sol majeur, vif, des notes piquées.
Morceau jardin() {
    Morceau m;
    m.nom = "jardin";
    m.tempo = 120;
    m.accords = {"G", "C", "D", "G", "G", "C", "Am D", "G", "C", "G", "Am", "D", "C", "G", "Am D", "G"};
    // The dots make the notes detached: each lasts one eighth less 30 ms, then leaves a silence.
    m.melodie = {"D5 . G5 . B5 . G5 .", "E5 . G5 . C6 . G5 .", "F#5 . A5 . D6 - C6 .", "B5 . A5 . G5 - - .",
                 "D5 . G5 . B5 . D6 .", "E6 . D6 . C6 . B5 .", "A5 . C6 . B5 . A5 .", "G5 - - . . . . .",
                 "E5 E5 G5 . E5 . C5 .", "D5 D5 G5 . D5 . B4 .", "C5 C5 E5 . A5 . G5 .", "F#5 - E5 - D5 - . .",
                 "E5 . G5 . C6 . E6 .", "D6 . B5 . G5 . D5 .", "C6 . A5 . F#5 . A5 .", "G5 - . . D5 . . ."};
    m.basse = "R . F . O . F .";
    m.arpege = "1 3 5 3 1 3 5 3";
    m.batterie = {"k.......k.......", "....s.......s...", "h.h.h.h.h.h.h.h.", "......w.......w."};
    // There is no « w » layer here, so the wood blocks fall silent during the fill.
    m.batterie_relance = {"k.......k.......", "....s.......s.s.", "h.h.h.h.h.h.hhhh"};
    m.vol_batterie = 0.8;
    m.accords_b = {"Em", "C", "G", "D", "Em", "Am", "C D", "G"};
    m.melodie_b = {"B5 . G5 . E5 . G5 .", "E5 . G5 . C6 . B5 .", "D5 . G5 . B5 . D6 .", "A5 - - . F#5 . . .",
                   "G5 . B5 . E6 . D6 .", "C6 . A5 . E5 . A5 .", "G5 . E5 . F#5 . A5 .", "G5 - - . . . . ."};
    m.lead = lead(0.25, 2000, 0.0);
    return m;
}

// Mystérieux mais amical : la mineur (avec la sixte majeure), des échos, des blocs de bois.
Morceau foret() {
    Morceau m;
    m.nom = "foret";
    m.tempo = 88;
    m.accords = {"Am", "D", "Am", "D", "Am", "G", "C", "Em", "F", "G", "Am", "Em", "F", "G", "Am", "E"};
    m.melodie = {"A4 - - - E5 - - -", "F#5 - - - E5 - D5 -", "C5 - - - - - B4 A4", "A4 - - - - - . .",
                 "A4 - C5 - E5 - A5 -", "G5 - - - F#5 - E5 -", "E5 - - - D5 - C5 -", "B4 - - - - - . .",
                 "C5 - - - A4 - C5 -", "D5 - - - B4 - D5 -", "E5 - - - A5 - G5 E5", "G5 - - - - - . .",
                 "A5 - G5 - F5 - E5 -", "D5 - - - G5 - - -", "E5 - D5 - C5 - B4 -", "B4 - - - G#4 - - -"};
    m.basse = "R - - - F - - -";
    m.arpege = "1 5 3 8 1 5 3 8";
    m.batterie = {"k...............", "......w.......w.", "..h...h...h...h."};
    m.vol_batterie = 0.7;
    // Three quarters of a beat: at 88 the repeats come about 0.51 s and 1.02 s after the note, off
    // the beat for the first. The arpeggio gets them too.
    m.echo_temps = 0.75;
    m.echo_gain = 0.35;
    m.accords_b = {"F", "C", "Dm", "E", "F", "G", "Am", "E"};
    m.melodie_b = {"A4 - - - C5 - F5 -", "E5 - - - G5 - - -", "F5 - E5 - D5 - A4 -", "G#4 - - - B4 - - -",
                   "C5 - - - F5 - A5 -", "G5 - - - D5 - B4 -", "C5 - E5 - A5 - E5 -", "E5 - - - - - . ."};
    m.lead = lead(0.5, 1600, 0.14);
    return m;
}

// Courageux : ré majeur, une marche avec sa caisse claire.
Morceau tour() {
    Morceau m;
    m.nom = "tour";
    m.tempo = 126;
    m.accords = {"D", "D", "G", "A", "D", "Bm", "G A", "D", "G", "D", "Em A", "D", "Bm", "G", "Em", "A",
                 "D", "G", "A", "D"};
    m.melodie = {"D5 - D5 A4 D5 - F#5 -", "A5 - - - F#5 - D5 -", "G5 - B5 - G5 - D5 -", "E5 - - - A4 - - -",
                 "D5 - D5 A4 D5 - F#5 -", "B5 - A5 - F#5 - D5 -", "G5 - F#5 - E5 - A5 -", "D5 - - - D5 . . .",
                 "B5 - - - A5 - G5 -",   "F#5 - - - D5 - - -", "E5 - F#5 - G5 - A5 -", "F#5 - - - D5 - - -",
                 "D5 - F#5 - B5 - A5 -", "G5 - B5 - D6 - B5 -", "E5 - G5 - B5 - G5 -", "A5 - - - C#6 - - -",
                 "D6 - - - A5 - F#5 -", "G5 - B5 - A5 - G5 -", "F#5 - E5 - D5 - E5 -", "D5 - - - A4 - - -"};
    m.basse = "R - F - R - F -";
    m.arpege = "1 5 8 5 1 5 8 5";
    m.batterie = {"k.......k.......", "....s.......s..s", "h.h.h.h.h.h.h.h."};
    m.batterie_relance = {"k.......k.......", "....s.......ssss", "h.h.h.h.h.h.h.h."};
    m.accords_b = {"Bm", "G", "D", "A", "Bm", "G", "Em A", "D"};
    m.melodie_b = {"F#5 - - - B5 - - -", "G5 - - - D5 - - -", "F#5 - A5 - D6 - - -", "C#6 - - - A5 - - -",
                   "B5 - A5 - F#5 - D5 -", "G5 - B5 - D6 - B5 -", "E5 - G5 - A5 - C#6 -", "D6 - - - - - . ."};
    m.lead = lead(0.4, 2400, 0.08);
    return m;
}
}  // namespace

std::vector<MusiqueFabriquee> fabriquer_musiques() {
    std::vector<MusiqueFabriquee> v;
    // The temporary list lives until the loop ends, so the reference and the pointers taken by
    // composer() stay valid. The name later becomes part of the file name in sons.cpp.
    for (const Morceau& m : {menu(), bibliotheque(), jardin(), foret(), tour()}) v.push_back({m.nom, composer(m)});
    return v;
}
