// Synthé : les briques du générateur de sons — piste, ondes sans repliement, enveloppes, bruit, filtres.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int FREQ = 48000;
constexpr double PI = 3.14159265358979323846;

// Une piste stéréo ; circulaire, ce qui dépasse la fin revient au début (boucles sans couture).
struct Piste {
    Piste(double secondes, bool circulaire);
    long long trames() const { return static_cast<long long>(donnees.size() / 2); }
    void ajouter(long long i, float g, float d);
    // Gain pour que le crête vaille « crete_dbfs » ; rend le gain appliqué.
    double normaliser(double crete_dbfs);
    double crete() const;
    double efficace() const;  // valeur efficace (RMS)
    // Rien que du silence devant : le codec n'abîme pas le tout premier échantillon.
    void precede_de_silence(double secondes);
    // Fondus en entrée et en sortie (effets), en secondes.
    void adoucir_bords(double entree, double sortie);
    // Coupe le silence final sous le seuil (en dB sous le crête).
    void rogner_fin(double seuil_db);
    std::vector<float> mono() const;

    bool circulaire;
    std::vector<float> donnees;
};

double frequence_midi(double midi);
// « C5 », « F#4 », « Bb3 » : numéro MIDI (C4 = 60) ; -1 si le nom ne se lit pas.
int midi_de_nom(const std::string& nom);

enum class Forme { Sinus, Triangle, Carre };

struct Timbre {
    Forme forme = Forme::Carre;
    double rapport = 0.5;      // largeur d'impulsion du carré
    double douceur_hz = 3000;  // les harmoniques au-delà sont adoucies (passe-bas du second ordre)
    double attaque = 0.006;
    double declin = 0.2;       // constante de temps vers le maintien
    double maintien = 0.7;
    double relache = 0.06;
    double vibrato = 0;        // profondeur en demi-tons
    double vibrato_delai = 0.18;
    double vibrato_hz = 5.5;
    double glisse = 0;         // écart de départ en demi-tons, qui se résorbe
    double glisse_tau = 0.03;
};

// Un timbre en une ligne : forme, adoucissement, enveloppe (attaque, déclin, maintien, relâche).
Timbre timbre(Forme forme, double douceur_hz, double attaque, double declin, double maintien, double relache,
              double rapport = 0.5);

struct Note {
    double debut = 0;   // secondes
    double duree = 0;   // tenue avant la relâche
    double midi = 60;
    double volume = 1;
    double pan = 0;     // -1 gauche, 1 droite
};

void jouer_note(Piste& p, const Note& n, const Timbre& t);

// Bruit blanc reproductible.
struct Bruit {
    explicit Bruit(uint32_t graine) : etat(graine ? graine : 1u) {}
    float suivant();
    uint32_t etat;
};

// Filtre biquadratique (formules RBJ).
struct Biquad {
    void passe_bas(double f, double q);
    void passe_haut(double f, double q);
    void passe_bande(double f, double q);
    float traiter(float x);
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Percussions légères, au temps t (secondes).
void grosse_caisse(Piste& p, double t, double volume);
void caisse_claire(Piste& p, double t, double volume, double pan);
void charleston(Piste& p, double t, double volume, double pan);
void bois(Piste& p, double t, double volume, double pan);
