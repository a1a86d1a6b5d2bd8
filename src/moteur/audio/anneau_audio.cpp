// Écriture dans l'anneau audio, en deux copies au plus quand on passe le bout.
#include "moteur/audio/anneau_audio.h"

#include <algorithm>
#include <cstring>

int AnneauAudio::pousser(const float* stereo, int trames) {
    const int n = std::min(trames, libres());
    int fin = _debut + _nombre;
    if (fin >= _capacite) fin -= _capacite;
    const int avant_bout = std::min(n, _capacite - fin);
    std::memcpy(&_donnees[2 * static_cast<size_t>(fin)], stereo, sizeof(float) * 2 * avant_bout);
    if (n > avant_bout)
        std::memcpy(_donnees.data(), stereo + 2 * avant_bout, sizeof(float) * 2 * (n - avant_bout));
    _nombre += n;
    return n;
}
