// Boucle du bureau : le programme garde la main et se rythme lui-même (voir Cadence).
#include "moteur/systeme/boucle.h"

void Boucle::tourner(const std::function<bool()>& image) {
    while (image()) {
    }
}

bool Boucle::rythmee_par_le_systeme() { return false; }
