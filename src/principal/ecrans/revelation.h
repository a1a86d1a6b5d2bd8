// Les étoiles d'un résultat (d'un niveau ou d'une séance) qui s'allument une à une.
#pragma once
#include <vector>

#include "moteur/arbre/poignee.h"
#include "moteur/arbre/tache.h"

class ImageControle;
struct Contexte;

// À lancer sur la rangée des étoiles : quitter l'écran l'arrête net.
Tache revelation_etoiles(const Contexte& c, std::vector<PoigneeFaible<ImageControle>> etoiles, int note,
                         bool confettis);
