// Relecture : les conseils aux auteurs de contenu, à côté de --check (rien n'y est bloquant).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Un constat : où il est et ce qu'il dit, en français.
struct Constat {
    std::string sorte;    // une des Relecture::SORTES
    std::string fichier;  // « enigmes/x.txt »
    int ligne = 0;
    std::string message;

    std::string lieu() const { return fichier + ":" + std::to_string(ligne); }
};

// Un mot tel que l'enfant le voit avec l'aide à la lecture : ses lettres, lesquelles sont grises,
// où commencent ses syllabes (après le grisage automatique du jeu).
struct MotVu {
    std::u32string lettres;            // en minuscules, sans la partie élidée (l', qu'…)
    std::vector<bool> muettes;         // une case par lettre
    std::vector<std::size_t> debuts;   // début de chaque syllabe, la première comprise (0)

    std::size_t syllabes() const { return debuts.size(); }
    std::u32string syllabe(std::size_t i) const;
    // La forme balisée équivalente, en minuscules : « cen(t) », « pe/ti(t) ».
    std::string forme() const;
};

class Relecture {
public:
    // L'ordre du résumé : balisage double, lettres muettes, coupes, comptage, espaces, personnages,
    // liaisons.
    static const std::vector<std::string_view> SORTES;

    // Lit DOSSIER/mondes puis DOSSIER/enigmes ; faux (et un message dans erreurs) si l'un manque.
    bool charger_dossier(const std::string& dossier);
    // Un fichier déjà lu, nommé comme il sera cité (« enigmes/x.txt ») ; les mondes d'abord, dans l'ordre.
    void ajouter_texte(std::string_view chemin, std::string_view texte, bool monde);

    std::vector<Constat> relire() const;
    // Les lignes du rapport : un constat par ligne, puis le compte de chaque sorte.
    static std::vector<std::string> rapport(const std::vector<Constat>& constats);

    // Le mot vu (par Syl::bb) pour un jeton balisé ; un jeton à tiret donne un mot par partie.
    static std::vector<MotVu> voir(std::string_view jeton);

    std::vector<std::string> erreurs;

    // Une ligne de valeur : sa clé, son texte, son numéro (les suites de valeur gardent le leur).
    struct Ligne {
        std::string cle;
        std::string valeur;
        int numero = 0;
    };
    struct BlocLu {
        std::string type;
        int numero = 0;
        std::vector<Ligne> lignes;
        std::vector<const Ligne*> valeurs(std::string_view cle) const;
    };
    struct FichierLu {
        std::string chemin;
        bool monde = false;
        BlocLu entete;
        std::vector<BlocLu> blocs;
    };

private:
    std::vector<FichierLu> _fichiers;
};
