// JeuPrincipal : le contrôleur du jeu, qui possède tout pour toute la partie.
// Une partie par fichier de src/principal/ : chargement, progression, écrans…
#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "contenu/banque.h"
#include "moteur/dessin/couleur.h"

class Son;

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
    // Le fichier de progression, dans le dossier de données de l'utilisateur.
    static constexpr std::string_view SAUVEGARDE = "progression.cfg";
    // Les thèmes visuels, "" pour aucun.
    static constexpr std::array<std::string_view, 3> THEMES = {"", "halloween", "noel"};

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

    void _lire_sauvegarde();
    // Applique le texte d'un fichier de progression ; faux quand ce n'est pas un objet JSON lisible.
    bool _lire_texte_sauvegarde(std::string_view texte);
    void _appliquer_sauvegarde(const nlohmann::json& fichier);
    static bool _bool_sauve(const nlohmann::json& valeur, bool defaut);
    static int _entier_sauve(const nlohmann::json& valeur, int minimum, int maximum);
    static std::map<std::string, int> _compteurs_valides(const nlohmann::json& valeur, int maximum);
    void _sauver();
    // Tout l'état sauvé, tel qu'il est écrit dans le fichier.
    std::string _texte_sauvegarde() const;
    bool _sauvegarde_active() const;
    std::string _chemin_sauvegarde() const;
    std::string _cle(int monde, int niveau) const;
    bool _monde_termine(int monde) const;
    int _etoiles_monde(int monde) const;
    // Vrai quand le fichier lu au démarrage était illisible : il sera mis de côté avant d'être remplacé.
    bool _sauvegarde_illisible = false;

    // --- Déroulement
    std::string mode = "titre";
    int monde_i = 0;
    int niveau_i = 0;
    std::string theme_visuel;

    // --- Services
    Son* son = nullptr;  // le gestionnaire de sons, qui appartient à l'arbre des contrôles
    // Les options de son gardées ici tant qu'aucun gestionnaire n'est là, pour ne rien perdre.
    bool _effets_actifs_repli = true;
    bool _musique_active_repli = true;
};
