// Les effets : courts, doux, sans clic ; chacun finit par un fondu.
#include "effets.h"

#include <cmath>

namespace {
constexpr double INTENSITE_EFFETS_LUFS = -20.0;
// L'erreur, 5 LU sous les autres : on l'entend sans qu'elle gronde.
constexpr double INTENSITE_ERREUR_LUFS = -25.0;
// Un effet court a beaucoup de crête pour peu d'intensité : il ne dépasse jamais ceci.
constexpr double CRETE_MAX_EFFETS_DBFS = -1.0;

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
    // Chaque note finit par une courte relâche : coupée quand elle sonne encore, elle claquerait.
    const double relache = std::min(0.05, duree / 3);
    for (const Partiel& pa : partiels) {
        if (f0 * pa.rapport > 15000) continue;
        const double w = 2 * PI * f0 * pa.rapport / FREQ;
        for (int i = 0; i < n; ++i) {
            const double s = static_cast<double>(i) / FREQ;
            // Une attaque en cosinus : un coin dans l'enveloppe d'une note aiguë s'entendrait en clic.
            double env = (s < 0.006 ? 0.5 - 0.5 * std::cos(PI * s / 0.006) : 1.0) * std::exp(-s / pa.tau);
            if (s > duree - relache) env *= 0.5 + 0.5 * std::cos(PI * (s - duree + relache) / relache);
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

// L'intensité perçue la plus forte sur 400 ms (EBU R128, « momentanée »), en LUFS : la pondération K
// (ses deux filtres à 48 kHz), puis la moyenne des carrés sur chaque fenêtre, de 10 ms en 10 ms.
double intensite_max(const Piste& p) {
    std::vector<float> m = p.mono();
    m.resize(m.size() + static_cast<size_t>(0.4 * FREQ), 0.0f);  // le son entier tient dans une fenêtre
    Biquad plateau, coupe;
    plateau.b0 = 1.53512485958697, plateau.b1 = -2.69169618940638, plateau.b2 = 1.19839281085285;
    plateau.a1 = -1.69065929318241, plateau.a2 = 0.73248077421585;
    coupe.b0 = 1, coupe.b1 = -2, coupe.b2 = 1, coupe.a1 = -1.99004745483398, coupe.a2 = 0.99007225036621;
    std::vector<double> cumul(m.size() + 1, 0.0);
    for (size_t i = 0; i < m.size(); ++i) {
        const double y = coupe.traiter(plateau.traiter(m[i]));
        cumul[i + 1] = cumul[i] + y * y;
    }
    const size_t fenetre = static_cast<size_t>(0.4 * FREQ), pas = static_cast<size_t>(0.01 * FREQ);
    double meilleure = 0;
    for (size_t fin = fenetre; fin < cumul.size(); fin += pas)
        meilleure = std::max(meilleure, (cumul[fin] - cumul[fin - fenetre]) / static_cast<double>(fenetre));
    return -0.691 + 10 * std::log10(std::max(meilleure, 1e-12));
}

// Tous les effets à la même intensité perçue (la plus forte sur 400 ms), l'erreur plus bas : sur un
// casque comme sur le haut-parleur d'une tablette, aucun ne couvre les autres.
Piste finir(Piste p, double fondu_sortie, double intensite_lufs = INTENSITE_EFFETS_LUFS) {
    p.rogner_fin(-60);
    p.adoucir_bords(0.002, fondu_sortie);
    const double gain = std::pow(10.0, (intensite_lufs - intensite_max(p)) / 20.0);
    for (float& v : p.donnees) v = static_cast<float>(v * gain);
    if (p.crete() > std::pow(10.0, CRETE_MAX_EFFETS_DBFS / 20.0)) p.normaliser(CRETE_MAX_EFFETS_DBFS);
    p.precede_de_silence(0.0015);
    return p;
}

const std::vector<Partiel> CLOCHE_CLAIRE = {{1, 1.0, 0.22}, {2, 0.45, 0.10}, {3, 0.18, 0.06}, {4, 0.08, 0.04}};
const std::vector<Partiel> CLOCHE_DOUCE = {{1, 1.0, 0.25}, {2, 0.25, 0.08}, {3, 0.08, 0.05}};

Piste clic() {
    // Un petit « toc » de bois : assez de corps pour s'entendre à côté des autres effets.
    Piste p(0.12, false);
    balayage(p, 0, 1700, 900, 0.006, 0.8, 0.022, 0.12);
    balayage(p, 0, 520, 380, 0.01, 0.5, 0.035, 0.12);
    return finir(p, 0.03);
}

Piste erreur() {
    // « oh-oh » : deux notes douces qui descendent, une octave plus haut qu'un grondement, avec assez
    // d'harmoniques pour passer par le petit haut-parleur d'une tablette ; rien d'agressif.
    Piste p(0.6, false);
    Timbre t = timbre(Forme::Triangle, 2600, 0.015, 0.12, 0.6, 0.08);
    t.glisse = -0.6;
    t.glisse_tau = 0.04;
    jouer_note(p, Note{0.0, 0.12, 74, 0.7, 0}, t);  // D5
    t.relache = 0.18;
    jouer_note(p, Note{0.16, 0.18, 69, 0.8, 0}, t);  // A4
    Timbre corps = timbre(Forme::Carre, 1400, 0.02, 0.15, 0.5, 0.18, 0.5);
    jouer_note(p, Note{0.16, 0.18, 57, 0.18, 0}, corps);  // A3, sourd, qui donne du rond
    return finir(p, 0.08, INTENSITE_ERREUR_LUFS);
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
    // Une scintillation : trois notes aiguës en cascade (do, sol, do), un peu de trémolo ; assez bas
    // pour que rien ne siffle au-dessus de 8 kHz.
    Piste p(0.7, false);
    const std::vector<Partiel> brillant = {{1, 1.0, 0.2}, {2, 0.2, 0.06}};
    const double notes[] = {84, 91, 96};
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
