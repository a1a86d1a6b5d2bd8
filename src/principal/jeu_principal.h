// JeuPrincipal : le contrôleur du jeu, qui possède tout pour toute la partie.
// Une partie par fichier de src/principal/ : chargement, progression, écrans…
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "banque.h"
#include "moteur/couleur.h"

// Un monde, construit depuis un fichier de mondes/.
struct Monde {
    std::string fichier;
    std::string titre;
    std::string resume;
    Couleur couleur;
    std::string decor;
    std::vector<const Bloc*> niveaux;
};

class JeuPrincipal {
public:
    static constexpr int SEANCE_TAILLE = 6;

    // --- Contenu et catalogue (chargement.cpp)
    Banque enigmes;
    Banque banque_mondes;
    std::vector<const Bloc*> valides;
    std::vector<Monde> mondes;
    std::vector<std::string> problemes;

    void _charger();
    std::vector<std::string> _verifier_niveau(const Bloc& niveau) const;
    // Le rapport de --check, ligne par ligne.
    std::vector<std::string> _lignes_rapport() const;
    void _rapport() const;

    // --- Progression (progression.cpp)
    std::map<std::string, int> etoiles;
    std::map<std::string, int> a_revoir;
    int seances = 0;
    std::map<std::string, bool> regles_vues;

    // --- Déroulement
    std::string mode = "titre";
    int monde_i = 0;
    int niveau_i = 0;
    std::string theme_visuel;
};
