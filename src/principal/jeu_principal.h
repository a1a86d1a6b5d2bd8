// JeuPrincipal : le contrôleur du jeu, qui possède tout pour toute la partie.
// Une partie par fichier de src/principal/ : chargement, progression, écrans…
#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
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
    // Les thèmes visuels, "" pour aucun.
    static constexpr std::array<std::string_view, 3> THEMES = {"", "halloween", "noel"};
    // Les types de fond qu'un monde peut demander, "" pour le fond par défaut.
    static constexpr std::array<std::string_view, 7> DECORS = {"bibliotheque", "jardin", "foret", "tour",
                                                               "mer", "nuit", ""};

    // --- Contenu et catalogue (chargement.cpp)
    Banque enigmes;
    Banque banque_mondes;
    std::vector<const Bloc*> valides;
    std::vector<Monde> mondes;
    std::vector<std::string> problemes;

    // Charge enigmes/ et mondes/ sous `racine` (par défaut la racine des ressources) et vérifie tout.
    void _charger(const std::string& racine = "");
    // Vérifie chaque bloc de `enigmes` (ids en double compris) : refait valides, ajoute à problemes.
    void _verifier_enigmes();
    // Bâtit les mondes depuis `banque_mondes` et note leurs problèmes.
    void _construire_mondes();
    std::vector<std::string> _verifier_niveau(const Bloc& niveau) const;
    // Le nombre d'énigmes tirées par un niveau : 4 sans la clé ou si la valeur n'est pas un entier,
    // sinon ramené entre 0 et 20.
    static int nombre_enigmes(const Bloc& niveau);
    // L'autocontrôle : une vérification qui laisse passer un quiz vide (ou qui lève) est cassée.
    static bool _autotest(std::string (*verifier)(const Bloc&));
    // Le rapport de --check, ligne par ligne.
    std::vector<std::string> _lignes_rapport() const;
    void _rapport() const;
    std::vector<const Bloc*> _valides_tries;        // valides triés par adresse, pour les recherches
    std::unordered_set<std::string> _tags_valides;  // les tags d'au moins une énigme valide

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
