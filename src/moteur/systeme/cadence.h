// Cadence : le rythme de la boucle, à la fréquence de l'écran, quand la présentation ne l'attend pas.
#pragma once
#include <array>
#include <cstdint>

// La synchro verticale demandée ne suffit pas : sous Xvfb, dans certaines machines virtuelles ou avec
// le rendu logiciel, la présentation revient tout de suite et la boucle brûlerait un cœur. La
// cadence regarde la durée des images ; quand trop sont plus courtes que le rafraîchissement de
// l'écran, elle rythme la boucle elle-même (sans synchro, d'emblée). Les durées sont en secondes.
class Cadence {
public:
    static constexpr double FREQUENCE_INCONNUE = 60;  // Hz, quand l'écran ne dit pas la sienne
    static constexpr int IMAGES_OBSERVEES = 30;       // la fenêtre glissante du jugement
    static constexpr int IMAGES_COURTES_MAX = 20;     // au-delà, la présentation n'attend pas l'écran
    static constexpr double COURTE = 0.75;            // part de la période sous laquelle une image est courte
    static constexpr double ATTENTE_ACTIVE_MAX = 0.001;  // la fin de l'attente, à l'affût plutôt qu'endormie

    // La fréquence de l'écran (0 ou moins : inconnue) et ce que le rendu dit de sa synchro.
    // Repart de zéro si l'un des deux change.
    void definir(double frequence_hz, bool synchro);
    double periode() const { return _periode; }
    // Vrai quand la boucle doit attendre d'elle-même entre deux images.
    bool rythme_soi_meme() const { return _soi_meme; }

    // Une image présentée vient de finir : sa durée, du début de la précédente au début de celle-ci.
    void noter_image(double duree);
    // Ce qu'il reste à attendre, `ecoule` après le début de l'image, pour tenir la période : 0 si
    // l'image a déjà duré assez, ou si elle a été présentée et que la synchro fait foi (une image
    // pareille à la précédente n'est pas présentée : rien ne l'attend).
    double attente(double ecoule, bool presentee = true) const;

    // Attend `secondes` : SDL_Delay pour l'essentiel, une courte attente active pour finir à temps.
    static void attendre(double secondes);

private:
    double _frequence = -1;
    bool _synchro = false;
    double _periode = 1 / FREQUENCE_INCONNUE;
    bool _soi_meme = true;
    std::array<bool, IMAGES_OBSERVEES> _courtes{};
    int _suivante = 0;
    int _nb_courtes = 0;
};
