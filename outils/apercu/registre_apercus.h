// Registre des aperçus : chaque écran à montrer s'inscrit sous un nom, avec la fonction qui le construit.
//
// Pour ajouter un écran, écrire un fichier outils/apercu/apercu_NOM.cpp (il est compilé tout seul
// dans l'outil) qui s'inscrit au démarrage :
//
//     static const bool inscrit = RegistreApercus::inscrire({"titre", [](Harnais& h) {
//         ... construire l'écran sous h.racine(), avancer des images, survoler, appuyer ...
//     }});
//
// L'outil crée un harnais neuf de la taille demandée, appelle la fonction, avance encore
// `images` images puis écrit « NOM.png » dans le dossier de sortie.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "moteur/systeme/harnais.h"

struct Apercu {
    std::string nom;
    std::function<void(Harnais&)> construire;
    int largeur = Application::LARGEUR_LOGIQUE;
    int hauteur = Application::HAUTEUR_LOGIQUE;
    int images = 2;  // après la construction : mise en page, animations lancées
};

class RegistreApercus {
public:
    // Vrai, pour servir d'initialiseur statique ; un nom déjà pris remplace l'ancien.
    static bool inscrire(Apercu a);
    // Dans l'ordre des noms.
    static std::vector<Apercu> tous();
};
