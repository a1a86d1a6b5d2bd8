// Cadence : le jugement de la synchro sur une fenêtre glissante d'images, et l'attente elle-même.
#include "moteur/systeme/cadence.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

void Cadence::definir(double frequence_hz, bool synchro) {
    if (frequence_hz <= 0) frequence_hz = FREQUENCE_INCONNUE;
    if (frequence_hz == _frequence && synchro == _synchro) return;
    _frequence = frequence_hz;
    _synchro = synchro;
    _periode = 1 / frequence_hz;
    _soi_meme = !synchro;
    _courtes.fill(false);
    _suivante = 0;
    _nb_courtes = 0;
}

void Cadence::noter_image(double duree) {
    // Une fois la synchro prise en défaut, la boucle garde son propre rythme : elle ne peut plus
    // voir si la présentation attendrait.
    if (_soi_meme) return;
    const bool courte = duree < COURTE * _periode;
    _nb_courtes += static_cast<int>(courte) - static_cast<int>(_courtes[_suivante]);
    _courtes[_suivante] = courte;
    _suivante = (_suivante + 1) % IMAGES_OBSERVEES;
    if (_nb_courtes > IMAGES_COURTES_MAX) _soi_meme = true;
}

double Cadence::attente(double ecoule, bool presentee) const {
    return (_soi_meme || !presentee) && ecoule < _periode ? _periode - ecoule : 0;
}

void Cadence::attendre(double secondes) {
    if (secondes <= 0) return;
    const double frequence = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 fin = SDL_GetPerformanceCounter() + static_cast<Uint64>(secondes * frequence);
    // SDL_Delay dort au moins ce qu'on lui demande, souvent un peu plus : il s'arrête avant la fin,
    // la dernière milliseconde se guette.
    for (;;) {
        const Uint64 maintenant = SDL_GetPerformanceCounter();
        if (maintenant >= fin) return;
        const double reste = static_cast<double>(fin - maintenant) / frequence;
        if (reste <= ATTENTE_ACTIVE_MAX) continue;
        SDL_Delay(static_cast<Uint32>(std::max(1.0, std::floor((reste - ATTENTE_ACTIVE_MAX) * 1000))));
    }
}
