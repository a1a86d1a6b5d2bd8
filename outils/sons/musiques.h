// Les cinq musiques du jeu : des boucles en style chiptune doux, une ambiance par lieu.
#pragma once
#include <string>
#include <vector>

#include "synthe.h"

struct MusiqueFabriquee {
    std::string nom;   // « menu », « jardin »…
    Piste piste;       // circulaire : la fin enchaîne sur le début ; crête à -6 dBFS
};

std::vector<MusiqueFabriquee> fabriquer_musiques();
