// Le jeu entier dans un harnais, pour les tests d'écrans : le contrôleur dans l'application, le
// contenu livré (ou un dossier d'essai), la progression dans un dossier temporaire si on la veut.
#pragma once
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "aide_donnees.h"
#include "moteur/controles/bouton.h"
#include "moteur/systeme/harnais.h"
#include "presentation/decor.h"
#include "principal/jeu_principal.h"

// Un dossier de ressources d'essai (chemin relatif → contenu), écrit une fois et gardé jusqu'à la fin
// du programme ; rend son chemin, à passer en `.ressources`.
std::string ressources_essai(const std::vector<std::pair<std::string, std::string>>& fichiers);

// Ces énigmes en séquence dans ce mode (monde 1, ce niveau), la première montrée sur l'écran d'énigme.
void montrer_enigmes(JeuPrincipal& jeu, Mode mode, int niveau, const std::vector<const Bloc*>& blocs);

// Le haut de l'étagère sombre qui borde le bas du fond de la bibliothèque, en pixels du canevas,
// lu dans l'image que ce fond peint à cette taille : la première rangée toute du bois de l'étagère.
float haut_de_l_etagere(const Decor& fond);

struct JeuEssai {
    struct Options {
        std::vector<std::string> arguments = {};
        std::string ressources = {};  // vide : les ressources livrées
        bool sauvegarde = false;  // lire et écrire le vrai fichier (dans le dossier temporaire)
        bool dessin = false;      // dessiner chaque image (pour regarder les pixels)
        double pas = 1.0 / 60;
        // Un fichier de progression (son contenu), posé avant le démarrage : le jeu relancé relit
        // ce qu'un précédent a écrit.
        std::string reprendre = {};
    };
    JeuEssai() : JeuEssai(Options{}) {}
    explicit JeuEssai(Options o);

    DossierDonnees donnees;  // avant le harnais : le jeu le lit en démarrant
    Harnais h;
    JeuPrincipal* jeu = nullptr;

    // Le bouton de cette légende sur l'écran (les fabriques de UI les nomment « bouton <légende> »).
    Bouton* bouton(const std::string& legende);
    // Appui et relâché au centre dessiné, par le vrai chemin des entrées ; faux s'il n'y arrive pas.
    bool cliquer(const Controle* c) { return h.cliquer(c); }
    bool cliquer(const std::string& legende) { return h.cliquer(bouton(legende)); }
    // Laisse passer le temps (la garde de 350 ms après un changement d'écran comprise).
    void attendre(double secondes) { h.avancer_ms(secondes * 1000); }
    Controle* ecran() const { return jeu ? jeu->courant.ecran.get() : nullptr; }
};
