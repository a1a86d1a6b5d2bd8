// Les effets : courts, doux, sans clic ; chacun finit par un fondu.
#include "effets.h"

#include <cmath>

namespace {
constexpr double CRETE_EFFETS_DBFS = -3.0;

struct Partiel {
    double rapport;  // de la fondamentale
    double amplitude;
    double tau;      // décroissance, en secondes
};

// Une note de cloche douce : des partiels harmoniques qui s'éteignent chacun à leur rythme.
void cloche(Piste& p, double t, double midi, double volume, const std::vector<Partiel>& partiels, double duree,
            double tremolo_hz = 0) {
    const double f0 = frequence_midi(midi);
    const long long debut = std::llround(t * FREQ);
    const int n = static_cast<int>(duree * FREQ);
    for (const Partiel& pa : partiels) {
        if (f0 * pa.rapport > 15000) continue;
        const double w = 2 * PI * f0 * pa.rapport / FREQ;
        for (int i = 0; i < n; ++i) {
            const double s = static_cast<double>(i) / FREQ;
            double env = std::min(1.0, s / 0.003) * std::exp(-s / pa.tau);
            if (tremolo_hz > 0) env *= 0.85 + 0.15 * std::cos(2 * PI * tremolo_hz * s);
            const float v = static_cast<float>(volume * pa.amplitude * env * std::sin(w * i));
            p.ajouter(debut + i, v, v);
        }
    }
}

// Un glissando sinusoïdal (plop, clic) : la fréquence va de f1 à f2 en tau_f.
void balayage(Piste& p, double t, double f1, double f2, double tau_f, double volume, double tau_env, double duree) {
    const long long debut = std::llround(t * FREQ);
    const int n = static_cast<int>(duree * FREQ);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double s = static_cast<double>(i) / FREQ;
        const double f = f2 + (f1 - f2) * std::exp(-s / tau_f);
        phase += 2 * PI * f / FREQ;
        const double env = std::min(1.0, s / 0.0015) * std::exp(-s / tau_env);
        const float v = static_cast<float>(volume * env * std::sin(phase));
        p.ajouter(debut + i, v, v);
    }
}

// Un froissement : bruit passé dans une bande qui glisse de f1 à f2, enveloppe en cloche.
void froissement(Piste& p, double t, double f1, double f2, double q, double volume, double montee, double duree,
                 uint32_t graine) {
    Bruit b(graine);
    Biquad filtre;
    const long long debut = std::llround(t * FREQ);
    const int n = static_cast<int>(duree * FREQ);
    for (int i = 0; i < n; ++i) {
        const double s = static_cast<double>(i) / FREQ;
        if (i % 32 == 0) filtre.passe_bande(f1 * std::pow(f2 / f1, s / duree), q);
        const double env = s < montee ? std::sin(0.5 * PI * s / montee)
                                      : std::pow(std::cos(0.5 * PI * (s - montee) / (duree - montee)), 2.0);
        const float v = static_cast<float>(volume * env * filtre.traiter(b.suivant()));
        p.ajouter(debut + i, v, v);
    }
}

Piste finir(Piste p, double fondu_sortie) {
    p.rogner_fin(-60);
    p.adoucir_bords(0.002, fondu_sortie);
    p.normaliser(CRETE_EFFETS_DBFS);
    p.precede_de_silence(0.0015);
    return p;
}

const std::vector<Partiel> CLOCHE_CLAIRE = {{1, 1.0, 0.22}, {2, 0.45, 0.10}, {3, 0.18, 0.06}, {4, 0.08, 0.04}};
const std::vector<Partiel> CLOCHE_DOUCE = {{1, 1.0, 0.25}, {2, 0.25, 0.08}, {3, 0.08, 0.05}};

Piste clic() {
    Piste p(0.08, false);
    balayage(p, 0, 1700, 900, 0.006, 0.8, 0.010, 0.08);
    balayage(p, 0, 520, 380, 0.01, 0.35, 0.014, 0.08);
    return finir(p, 0.02);
}

Piste erreur() {
    // « bo-boum » : deux notes graves et rondes qui descendent, sans rien d'agressif.
    Piste p(0.55, false);
    Timbre t = timbre(Forme::Triangle, 900, 0.012, 0.12, 0.6, 0.08);
    jouer_note(p, Note{0.0, 0.12, 62, 0.8, 0}, t);  // D4
    t.relache = 0.18;
    jouer_note(p, Note{0.16, 0.16, 57, 0.9, 0}, t);  // A3
    Timbre corps = t;
    corps.forme = Forme::Sinus;
    jouer_note(p, Note{0.16, 0.16, 45, 0.25, 0}, corps);
    return finir(p, 0.08);
}

Piste bonne() {
    // Une note claire (G5) : l'échelle des degrés en fait une gamme qui monte.
    Piste p(0.6, false);
    cloche(p, 0, 79, 0.8, CLOCHE_CLAIRE, 0.6);
    return finir(p, 0.12);
}

Piste plop() {
    Piste p(0.14, false);
    balayage(p, 0, 320, 1050, 0.025, 0.9, 0.035, 0.14);
    return finir(p, 0.04);
}

Piste carte() {
    Piste p(0.16, false);
    froissement(p, 0, 1400, 4200, 1.4, 1.0, 0.03, 0.13, 11);
    balayage(p, 0.09, 420, 300, 0.01, 0.25, 0.012, 0.05);
    return finir(p, 0.03);
}

Piste livre() {
    // Une couverture qui s'ouvre : deux souffles graves et un petit coup sourd.
    Piste p(0.5, false);
    froissement(p, 0, 500, 1500, 0.9, 0.9, 0.08, 0.22, 21);
    froissement(p, 0.16, 700, 2200, 0.9, 0.7, 0.06, 0.26, 22);
    balayage(p, 0.14, 160, 90, 0.03, 0.5, 0.04, 0.2);
    return finir(p, 0.06);
}

Piste page() {
    Piste p(0.32, false);
    froissement(p, 0, 900, 3200, 1.2, 0.8, 0.09, 0.28, 31);
    return finir(p, 0.05);
}

Piste bravo() {
    // Un arpège majeur qui monte, la dernière note tenue.
    Piste p(1.0, false);
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        cloche(p, 0.085 * i, notes[i], i == 3 ? 0.8 : 0.6, CLOCHE_DOUCE, i == 3 ? 0.75 : 0.35);
    cloche(p, 0.085 * 3, 88, 0.25, CLOCHE_DOUCE, 0.6);
    return finir(p, 0.15);
}

Piste etoile() {
    // Une scintillation : trois notes aiguës en cascade, un peu de trémolo.
    Piste p(0.7, false);
    const std::vector<Partiel> brillant = {{1, 1.0, 0.2}, {2, 0.2, 0.06}};
    const double notes[] = {88, 95, 100};
    for (int i = 0; i < 3; ++i) cloche(p, 0.05 * i, notes[i], 0.55 - 0.1 * i, brillant, 0.6, 11);
    return finir(p, 0.12);
}

Piste fanfare() {
    // Petite fanfare en ondes carrées douces : sol, do, mi, sol… et la tenue finale avec sa tierce.
    Piste p(2.2, false);
    const Timbre cuivre = timbre(Forme::Carre, 2200, 0.01, 0.15, 0.75, 0.08, 0.3);
    struct N { double debut, duree, midi; };
    const double c = 0.13;  // une croche
    const N melodie[] = {{0, c * 0.8, 67}, {c, c * 0.8, 72}, {2 * c, c * 0.8, 76}, {3 * c, 2.5 * c, 79},
                         {6 * c, c * 0.8, 76}, {7 * c, 7 * c, 79}};
    for (const N& n : melodie) jouer_note(p, Note{n.debut, n.duree, n.midi, 0.5, 0}, cuivre);
    Timbre tenue = cuivre;
    tenue.vibrato = 0.15;
    tenue.vibrato_delai = 0.25;
    jouer_note(p, Note{7 * c, 7 * c, 76, 0.3, 0}, tenue);
    jouer_note(p, Note{7 * c, 7 * c, 72, 0.22, 0}, tenue);
    const Timbre basse = timbre(Forme::Triangle, 1200, 0.01, 0.2, 0.8, 0.1);
    jouer_note(p, Note{0, 3 * c, 48, 0.45, 0}, basse);
    jouer_note(p, Note{3 * c, 3 * c, 55, 0.45, 0}, basse);
    jouer_note(p, Note{7 * c, 7 * c, 48, 0.5, 0}, basse);
    caisse_claire(p, 0, 0.12, 0);
    caisse_claire(p, 3 * c, 0.12, 0);
    caisse_claire(p, 6 * c, 0.08, 0);
    caisse_claire(p, 7 * c, 0.15, 0);
    cloche(p, 7 * c + 0.05, 91, 0.12, CLOCHE_DOUCE, 0.8, 9);
    return finir(p, 0.3);
}
}  // namespace

std::vector<EffetFabrique> fabriquer_effets() {
    return {{"clic", clic()},     {"erreur", erreur()}, {"bonne", bonne()},   {"plop", plop()},
            {"carte", carte()},   {"livre", livre()},   {"page", page()},     {"bravo", bravo()},
            {"etoile", etoile()}, {"fanfare", fanfare()}};
}
