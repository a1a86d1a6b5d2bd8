// Plateforme : les faits sur la machine qui fait tourner le jeu.
#pragma once
#include <string_view>

struct MargesSures {
    int gauche = 0, haut = 0, droite = 0, bas = 0;
};

class Plateforme {
public:
    // « android », « ios » : vrai seulement sur ces systèmes.
    static bool a_fonction(std::string_view nom);
    static bool construction_debug();
    // La zone sûre de l'écran (encoches, barres) ; nulle sur ordinateur.
    static MargesSures zone_sure();
    // Vibration de quelques millisecondes ; sans effet sur ordinateur.
    static void vibrer(int millisecondes);
    // Vrai quand un harnais d'automatisation mène la boucle principale (tests, aperçus).
    static bool harnais_actif();
    static void definir_harnais(bool actif);
};
