// Minuterie : une action différée qui appartient à un contrôle et meurt avec lui.
#pragma once
#include <functional>

// Les minuteries comptent le temps avec le dt de chaque image, jamais avec une horloge à part.
struct Minuterie {
    int numero = 0;
    double reste = 0;             // secondes avant de partir
    bool image_suivante = false;  // part à la prochaine image, quel que soit dt
    long long naissance = 0;      // mise à jour pendant laquelle elle est née (son dt ne compte pas)
    long long images_finies = 0;  // images terminées à sa naissance (attente d'image)
    std::function<bool()> condition;  // part à la première image où elle est vraie
    std::function<void()> action;
};
