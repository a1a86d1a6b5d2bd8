// Les briques du synthé : tout est calculé, rien n'est échantillonné.
#include "synthe.h"

#include <algorithm>
#include <cmath>

namespace {
// Points in one cycle; it also caps the harmonics at 1023, below half the table, so each one can
// be represented.
constexpr int TAILLE_TABLE = 2048;

// Un cycle d'onde fait d'harmoniques, aucune au-delà de 16 kHz : pas de repliement.
std::vector<float> table_onde(const Timbre& t, double f0) {
    std::vector<double> cycle(TAILLE_TABLE, 0.0);
    // A note at 440 Hz gets 36 harmonics. Above 16 kHz none is left and the table stays at zero,
    // so the note is silent.
    const int max_n = std::min(TAILLE_TABLE / 2 - 1, static_cast<int>(16000.0 / f0));
    for (int n = 1; n <= max_n; ++n) {
        double a = 0;
        double phase = 0;  // sinus pour le triangle, cosinus pour le carré
        switch (t.forme) {
            case Forme::Sinus: a = n == 1 ? 1.0 : 0.0; break;
            case Forme::Triangle:
                // Odd harmonics only, falling as 1/n² with alternating signs: plus for 1, minus
                // for 3, plus for 5. Without the signs the wave would not be a triangle.
                a = n % 2 ? 8.0 / (PI * PI) / (n * n) * ((n / 2) % 2 ? -1.0 : 1.0) : 0.0;
                break;
            case Forme::Carre:
                // rapport is the share of the cycle spent high; at 0.5 the even harmonics cancel.
                // The sum starts at n = 1, so even a narrow pulse has no constant offset.
                a = 2.0 / (n * PI) * std::sin(n * PI * t.rapport);
                phase = PI / 2;
                break;
        }
        if (a == 0) continue;
        const double r = n * f0 / t.douceur_hz;
        // A gentle low-pass applied harmonic by harmonic: at douceur_hz the amplitude is
        // multiplied by 0.71, an octave higher by about 0.24.
        a /= std::sqrt(1.0 + r * r * r * r);
        for (int i = 0; i < TAILLE_TABLE; ++i) cycle[i] += a * std::sin(2 * PI * n * i / TAILLE_TABLE + phase);
    }
    return std::vector<float>(cycle.begin(), cycle.end());
}

// Montée en cosinus : pas de clic au départ.
double montee(double x) { return x >= 1 ? 1.0 : 0.5 - 0.5 * std::cos(PI * std::max(0.0, x)); }
}  // namespace

// Frames are rounded before doubling, so the size is always even: left and right samples
// alternate.
Piste::Piste(double secondes, bool circ)
    : circulaire(circ), donnees(2 * static_cast<size_t>(std::llround(secondes * FREQ)), 0.0f) {}

void Piste::ajouter(long long i, float g, float d) {
    const long long n = trames();
    // Guards the modulo below against zero. On a circular track indices wrap both ways, -1 giving
    // the last frame; on a plain one anything outside is dropped, so callers need not clip their
    // tails.
    if (n == 0) return;
    if (circulaire)
        i = ((i % n) + n) % n;
    else if (i < 0 || i >= n)
        return;
    donnees[static_cast<size_t>(2 * i)] += g;
    donnees[static_cast<size_t>(2 * i + 1)] += d;
}

double Piste::crete() const {
    float m = 0;
    for (float v : donnees) m = std::max(m, std::fabs(v));
    return m;
}

double Piste::efficace() const {
    double s = 0;
    for (float v : donnees) s += static_cast<double>(v) * v;
    return donnees.empty() ? 0.0 : std::sqrt(s / static_cast<double>(donnees.size()));
}

// Lengthens the track and shifts all its sound; finir() calls it after the fades, so that the
// fade-in acts on the sound and not on this silence.
void Piste::precede_de_silence(double secondes) {
    donnees.insert(donnees.begin(), 2 * static_cast<size_t>(std::llround(secondes * FREQ)), 0.0f);
}

double Piste::normaliser(double crete_dbfs) {
    const double c = crete();
    // Silence has no peak to scale: it is left alone and the gain returned is 1.
    if (c <= 0) return 1;
    const double g = std::pow(10.0, crete_dbfs / 20.0) / c;
    for (float& v : donnees) v = static_cast<float>(v * g);
    return g;
}

void Piste::adoucir_bords(double entree, double sortie) {
    const long long n = trames();
    // Both fades are limited to the track length; on a very short track they overlap and their
    // gains multiply.
    const long long ne = std::min(n, static_cast<long long>(entree * FREQ));
    const long long ns = std::min(n, static_cast<long long>(sortie * FREQ));
    for (long long i = 0; i < ne; ++i) {
        const float g = static_cast<float>(montee(static_cast<double>(i) / ne));
        donnees[2 * i] *= g;
        donnees[2 * i + 1] *= g;
    }
    for (long long i = 0; i < ns; ++i) {
        const float g = static_cast<float>(montee(static_cast<double>(i) / ns));
        // Counted from the end, so the last frame is multiplied by exactly zero, as is the first
        // one above.
        donnees[2 * (n - 1 - i)] *= g;
        donnees[2 * (n - 1 - i) + 1] *= g;
    }
}

void Piste::rogner_fin(double seuil_db) {
    // The threshold is relative to the peak: -60 means a thousandth of it. On a silent track it is
    // zero, nothing is below it and nothing is trimmed.
    const float seuil = static_cast<float>(crete() * std::pow(10.0, seuil_db / 20.0));
    long long fin = trames();
    // Both channels must be quiet before a frame goes, and at least one frame is kept if there was
    // one.
    while (fin > 1 && std::fabs(donnees[2 * (fin - 1)]) < seuil && std::fabs(donnees[2 * (fin - 1) + 1]) < seuil)
        --fin;
    donnees.resize(static_cast<size_t>(2 * fin));
}

std::vector<float> Piste::mono() const {
    std::vector<float> m(static_cast<size_t>(trames()));
    // The average cannot exceed the louder channel, and a centred sound keeps its level; a panned
    // one loses a little: gains of 0.65 and 1 give 0.825.
    for (size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (donnees[2 * i] + donnees[2 * i + 1]);
    return m;
}

double frequence_midi(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

int midi_de_nom(const std::string& nom) {
    // Indexed from A, but octaves change at C, which is why A and B hold the largest values.
    static const int DEMI_TONS[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (nom.size() < 2 || nom[0] < 'A' || nom[0] > 'G') return -1;
    int pc = DEMI_TONS[nom[0] - 'A'];
    size_t i = 1;
    if (nom[i] == '#') pc++, i++;
    else if (nom[i] == 'b') pc--, i++;
    // Exactly one digit must remain: « C# » and « C10 » both give -1.
    if (i + 1 != nom.size() || nom[i] < '0' || nom[i] > '9') return -1;
    // « A4 » gives 12 * 5 + 9 = 69, and « Bb4 » gives 70. A flat on C makes pc negative, which
    // rightly lands in the octave below: « Cb4 » is 59.
    return 12 * (nom[i] - '0' + 1) + pc;
}

Timbre timbre(Forme forme, double douceur_hz, double attaque, double declin, double maintien, double relache,
              double rapport) {
    // Glide and vibrato keep the defaults of Timbre; callers set them afterwards.
    Timbre t;
    t.forme = forme;
    t.douceur_hz = douceur_hz;
    t.attaque = attaque;
    t.declin = declin;
    t.maintien = maintien;
    t.relache = relache;
    t.rapport = rapport;
    return t;
}

void jouer_note(Piste& p, const Note& n, const Timbre& t) {
    const double f0 = frequence_midi(n.midi);
    // Built anew for each note, since the number of harmonics allowed depends on its pitch.
    const std::vector<float> table = table_onde(t, f0);
    const long long debut = std::llround(n.debut * FREQ);
    // The release comes on top of the written duration, so a note sounds longer than n.duree.
    const long long total = std::llround((n.duree + t.relache) * FREQ);
    // Panning only lowers the opposite side: 0.35 gives 0.65 on the left and 1 on the right. It
    // must stay within -1 and 1, or a gain would turn negative.
    const float vg = static_cast<float>(n.volume * std::min(1.0, 1.0 - n.pan));
    const float vd = static_cast<float>(n.volume * std::min(1.0, 1.0 + n.pan));
    // Le niveau au moment de la relâche, pour qu'elle parte de là sans saut.
    const auto niveau_tenu = [&](double s) {
        const double a = montee(s / t.attaque);
        // The decay starts once the attack is over and tends towards maintien; with maintien at 0
        // the note dies away by itself, as the drums need.
        const double d = t.maintien + (1.0 - t.maintien) * std::exp(-std::max(0.0, s - t.attaque) / t.declin);
        return a * d;
    };
    // A note shorter than its attack is released from the level actually reached, not from full
    // volume.
    const double niveau_relache = niveau_tenu(n.duree);
    double phase = 0;
    for (long long i = 0; i < total; ++i) {
        const double s = static_cast<double>(i) / FREQ;
        double env = s < n.duree ? niveau_tenu(s) : niveau_relache * (1.0 - montee((s - n.duree) / t.relache));
        if (s >= n.duree + t.relache) env = 0;
        // An offset in semitones that fades out: with -0.6 the note starts slightly flat and
        // slides up to its pitch.
        double demi_tons = t.glisse * std::exp(-s / t.glisse_tau);
        if (t.vibrato > 0 && s > t.vibrato_delai)
            demi_tons += t.vibrato * montee((s - t.vibrato_delai) / 0.2) * std::sin(2 * PI * t.vibrato_hz * (s - t.vibrato_delai));
        // Phase is counted in cycles and accumulated, so a changing frequency bends the wave
        // without a jump. Keeping only its fractional part keeps the index inside the table.
        phase += f0 * std::pow(2.0, demi_tons / 12.0) / FREQ;
        phase -= std::floor(phase);
        const double x = phase * TAILLE_TABLE;
        const int k = static_cast<int>(x);
        const double fr = x - k;
        // Linear interpolation: position 100.25 takes three quarters of point 100 and one quarter
        // of point 101. The modulo joins the last point to the first.
        const double v = table[k] + (table[(k + 1) % TAILLE_TABLE] - table[k]) * fr;
        const float e = static_cast<float>(v * env);
        p.ajouter(debut + i, e * vg, e * vd);
    }
}

float Bruit::suivant() {
    // A zero state would stay zero through these shifts and give a constant -1 instead of noise.
    // The same seed always gives the same sequence.
    etat ^= etat << 13;
    etat ^= etat >> 17;
    etat ^= etat << 5;
    return static_cast<float>(etat) / 2147483648.0f - 1.0f;
}

namespace {
void coefficients(Biquad& b, double b0, double b1, double b2, double a0, double a1, double a2) {
    // traiter() assumes a0 = 1, hence the division. The filter's memory is untouched, so it can be
    // retuned while it runs, as froissement() does.
    b.b0 = b0 / a0;
    b.b1 = b1 / a0;
    b.b2 = b2 / a0;
    b.a1 = a1 / a0;
    b.a2 = a2 / a0;
}
}  // namespace

void Biquad::passe_bas(double f, double q) {
    const double w = 2 * PI * f / FREQ, al = std::sin(w) / (2 * q), c = std::cos(w);
    coefficients(*this, (1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
}

void Biquad::passe_haut(double f, double q) {
    const double w = 2 * PI * f / FREQ, al = std::sin(w) / (2 * q), c = std::cos(w);
    coefficients(*this, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
}

void Biquad::passe_bande(double f, double q) {
    const double w = 2 * PI * f / FREQ, al = std::sin(w) / (2 * q), c = std::cos(w);
    // The gain at the centre is 1 whatever q is; a larger q only narrows the band.
    coefficients(*this, al, 0, -al, 1 + al, -2 * c, 1 - al);
}

float Biquad::traiter(float x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older sample must be shifted before the newer one is overwritten, or both would hold the
    // same value.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
}

void grosse_caisse(Piste& p, double t, double volume) {
    const long long debut = std::llround(t * FREQ);
    const int n = static_cast<int>(0.22 * FREQ);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double s = static_cast<double>(i) / FREQ;
        // The pitch drops from 140 Hz towards 45 Hz and is near 80 Hz after 30 ms; this fall gives
        // the thump.
        const double f = 45 + 95 * std::exp(-s / 0.03);
        phase += 2 * PI * f / FREQ;
        // The last factor fades over the final 40 ms, because the exponential alone would still be
        // audible when cut at 0.22 s.
        const double env = montee(s / 0.002) * std::exp(-s / 0.07) * (1 - montee((s - 0.18) / 0.04));
        const float v = static_cast<float>(volume * env * std::sin(phase));
        p.ajouter(debut + i, v, v);
    }
}

namespace {
// Un souffle de bruit filtré, avec une enveloppe exponentielle.
void souffle(Piste& p, double t, double volume, double pan, Biquad filtre, double decroissance, double duree,
             uint32_t graine) {
    // The filter was passed by value, so each stroke works on its own copy of its memory.
    Bruit b(graine);
    const long long debut = std::llround(t * FREQ);
    const int n = static_cast<int>(duree * FREQ);
    const double vg = volume * std::min(1.0, 1.0 - pan), vd = volume * std::min(1.0, 1.0 + pan);
    for (int i = 0; i < n; ++i) {
        const double s = static_cast<double>(i) / FREQ;
        const double env = montee(s / 0.001) * std::exp(-s / decroissance) * (1 - montee((s - duree + 0.01) / 0.01));
        const double x = filtre.traiter(b.suivant()) * env;
        p.ajouter(debut + i, static_cast<float>(x * vg), static_cast<float>(x * vd));
    }
}
}  // namespace

void caisse_claire(Piste& p, double t, double volume, double pan) {
    Biquad f;
    f.passe_bande(1800, 0.9);
    // The seed comes from the time in milliseconds: strokes differ from one another, yet each
    // build gives the same sound. At 0.5 s it is 507.
    souffle(p, t, volume, pan, f, 0.05, 0.18, static_cast<uint32_t>(t * 1000) + 7);
    const Timbre corps = timbre(Forme::Sinus, 3000, 0.001, 0.03, 0, 0.02);
    jouer_note(p, Note{t, 0.06, 55, volume * 0.5, pan}, corps);
}

void charleston(Piste& p, double t, double volume, double pan) {
    Biquad f;
    f.passe_haut(7000, 0.7);
    souffle(p, t, volume, pan, f, 0.018, 0.06, static_cast<uint32_t>(t * 1000) + 13);
}

void bois(Piste& p, double t, double volume, double pan) {
    const Timbre b = timbre(Forme::Sinus, 3000, 0.001, 0.025, 0, 0.03);
    // The two sines are 12.5 semitones apart, about 784 and 1614 Hz: not quite an octave, so they
    // do not merge into one clear note.
    jouer_note(p, Note{t, 0.05, 79, volume, pan}, b);
    jouer_note(p, Note{t, 0.03, 91.5, volume * 0.3, pan}, b);
}
