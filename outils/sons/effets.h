// Les effets sonores du jeu, fabriqués par le synthé.
#pragma once
#include <string>
#include <vector>

#include "synthe.h"

struct EffetFabrique {
    std::string nom;
    Piste piste;  // crête à -3 dBFS, bords adoucis
};

std::vector<EffetFabrique> fabriquer_effets();
