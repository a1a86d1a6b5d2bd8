// Boucle : ce qui fait tourner les images, une boucle ordinaire ou le navigateur.
#pragma once
#include <functional>

class Boucle {
public:
    // Appelle `image` jusqu'à ce qu'elle rende faux. Sur le bureau, une simple boucle qui rend la
    // main à la fin ; dans un navigateur, une image à chaque image d'animation de la page, et la
    // main ne revient jamais (la pile de l'appelant reste en vie).
    static void tourner(const std::function<bool()>& image);
    // Vrai quand le système rythme lui-même les images : la boucle n'attend ni l'écran ni les
    // événements, elle rendrait la page muette.
    static bool rythmee_par_le_systeme();
};
