// Minuterie : une action différée qui appartient à un contrôle et meurt avec lui.
#pragma once
#include <functional>

// Les minuteries comptent le temps avec le dt de chaque image, jamais avec une horloge à part.
struct Minuterie {
    int numero = 0;
    double reste = 0;       // secondes avant de partir
    bool image_suivante = false;  // part à la prochaine image, quel que soit dt
    long long image_creation = 0; // le dt de cette image-là ne compte pas
    std::function<void()> action;
};
