// Catalogue : le contenu chargé et vérifié (énigmes valides, mondes, problèmes), lu une fois par partie.
#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "contenu/banque.h"
#include "moteur/dessin/couleur.h"

// Un monde, construit depuis un fichier de mondes/.
struct Monde {
    std::string fichier;
    std::string titre;
    std::string resume;
    Couleur couleur;
    std::string decor;
    std::vector<const Bloc*> niveaux;
};

class Catalogue {
public:
    Banque enigmes;
    Banque banque_mondes;
    std::vector<const Bloc*> valides;
    std::vector<Monde> mondes;
    std::vector<std::string> problemes;

    Catalogue() = default;
    // Les blocs sont désignés par adresse : un catalogue ne se copie pas.
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Charge enigmes/ et mondes/ sous `racine` (par défaut la racine des ressources) et vérifie tout.
    void _charger(const std::string& racine = "");
    // Vérifie chaque bloc de `enigmes` (ids en double compris) : refait valides, ajoute à problemes.
    void _verifier_enigmes();
    // Bâtit les mondes depuis `banque_mondes` et note leurs problèmes.
    void _construire_mondes();
    std::vector<std::string> _verifier_niveau(const Bloc& niveau) const;
    // Le nombre d'énigmes tirées par un niveau : 4 sans la clé ou si la valeur n'est pas un entier ;
    // les valeurs énormes saturent (le tirage s'arrête de lui-même quand il n'a plus rien à tirer).
    static long long nombre_enigmes(const Bloc& niveau);
    // L'autocontrôle : une vérification qui laisse passer un quiz vide (ou qui lève) est cassée.
    static bool _autotest(std::string (*verifier)(const Bloc&));
    // Le rapport de --check, ligne par ligne.
    std::vector<std::string> _lignes_rapport() const;
    void _rapport() const;

    // Le bloc est parmi les valides (une adresse de la banque).
    bool est_valide(const Bloc& b) const;
    // Le premier bloc de cet id s'il est valide, sinon nullptr.
    const Bloc* valide_par_id(std::string_view id) const;
    // Les fiches de règle valides, dans l'ordre du catalogue.
    std::vector<const Bloc*> fiches() const;
    // Le niveau n du monde m, ou nullptr.
    const Bloc* niveau(int m, int n) const;

private:
    std::vector<const Bloc*> _valides_tries;        // valides triés par adresse, pour les recherches
    std::unordered_set<std::string> _tags_valides;  // les tags d'au moins une énigme valide
};
