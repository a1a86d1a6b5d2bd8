// Pour les aperçus d'énigmes : une énigme du contenu livré, posée sur son fond allégé, à sa place.
#pragma once
#include <string>
#include <vector>

#include "contenu/banque.h"
#include "jeux/jeu_base.h"
#include "moteur/systeme/harnais.h"

class Tuile;

// Le premier bloc de cet id dans enigmes/ (vide s'il n'y en a pas).
const Bloc& bloc_livre_id(const std::string& id);
// Le n-ième bloc valide de ce type dans enigmes/ (le dernier s'il y en a moins), ou un bloc vide.
Bloc bloc_livre(const std::string& type, int n = 0);
// Le plus grand bloc valide de ce type (le plus de morceaux de valeurs).
Bloc plus_grand_bloc_livre(const std::string& type);
// Pose l'énigme du bloc sur un fond allégé, dans la place que lui laisse l'écran d'énigme, et
// attend que ses tuiles soient apparues ; nullptr si le bloc ne donne pas d'énigme.
JeuBase* poser_enigme(Harnais& h, const Bloc& b);
JeuBase* poser_enigme(Harnais& h, const std::string& id);
// Les tuiles sous un contrôle, dans l'ordre de l'arbre.
std::vector<Tuile*> tuiles_de(Controle* c);
// Un appui au centre de la tuile, là où elle est dessinée, puis deux images.
void presser_tuile(Harnais& h, Tuile* t);
