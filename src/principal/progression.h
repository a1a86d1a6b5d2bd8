// Progression : ce que l'enfant a gagné et ses options, lus sans rien croire et réécrits à chaque changement.
#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct Bloc;
class Catalogue;
class Son;

// Les options elles-mêmes vivent où elles servent : l'aide à la lecture dans Syl, les sons dans
// le gestionnaire Son ; on les lit et les écrit avec le reste.
class Progression {
public:
    // Le fichier de progression, dans le dossier de données de l'utilisateur.
    static constexpr std::string_view SAUVEGARDE = "progression.cfg";
    // Les thèmes visuels, "" pour aucun.
    static constexpr std::array<std::string_view, 3> THEMES = {"", "halloween", "noel"};

    std::map<std::string, int> etoiles;     // clé de niveau -> meilleures étoiles (1 à 3)
    std::map<std::string, int> a_revoir;    // id d'énigme -> compteur (1 ou 2)
    int seances = 0;
    std::map<std::string, bool> regles_vues;
    int monde_i = 0;
    std::string theme_visuel;
    // L'option de la voix ; gardée ici même quand la voix est absente, pour ne pas la perdre.
    bool voix_active = true;
    // Sous un harnais rien n'est lu ni écrit, sauf pour les tests qui suivent une partie jusqu'au
    // fichier (dans un dossier temporaire).
    bool sous_harnais_aussi = false;

    void _lire_sauvegarde(const Catalogue& cat, Son* son);
    // Applique le texte d'un fichier de progression ; faux quand ce n'est pas un objet JSON lisible.
    bool _lire_texte_sauvegarde(std::string_view texte, const Catalogue& cat, Son* son);
    void _appliquer_sauvegarde(const nlohmann::json& fichier, const Catalogue& cat, Son* son);
    static bool _bool_sauve(const nlohmann::json& valeur, bool defaut);
    static int _entier_sauve(const nlohmann::json& valeur, int minimum, int maximum);
    static std::map<std::string, int> _compteurs_valides(const nlohmann::json& valeur, int maximum);
    void _sauver(const Son* son);
    // Tout l'état sauvé, tel qu'il est écrit dans le fichier.
    std::string _texte_sauvegarde(const Son* son) const;
    bool _sauvegarde_active() const;
    std::string _chemin_sauvegarde() const;

    static std::string _cle(const Catalogue& cat, int monde, int niveau);
    // Les étoiles d'un niveau (0 sans note).
    int etoiles_de(const Catalogue& cat, int monde, int niveau) const;
    bool _monde_termine(const Catalogue& cat, int monde) const;
    int _etoiles_monde(const Catalogue& cat, int monde) const;
    // Combien de ces fiches de règle ont déjà été vues.
    int fiches_vues(const std::vector<const Bloc*>& fiches) const;

    // Vrai quand le fichier lu au démarrage était illisible : il sera mis de côté avant d'être remplacé.
    bool _sauvegarde_illisible = false;
    // Les options de son gardées ici tant qu'aucun gestionnaire n'est là, pour ne rien perdre.
    bool _effets_actifs_repli = true;
    bool _musique_active_repli = true;
};
