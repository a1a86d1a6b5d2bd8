// Diction : ce que la voix donne au moteur pour un texte balisé ou un mot appuyé.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "voix/mots_voix.h"

class Prononciations;

// Un morceau dit d'un seul souffle, puis un silence.
struct MorceauDit {
    enum class Sorte { Texte, Syllabe, Enregistrement };
    struct Place {
        int debut = 0, fin = 0;  // points de code dans `moteur`
        int mot = 0;
    };
    Sorte sorte = Sorte::Texte;
    std::string moteur;        // des lettres, des [[phonèmes]] ou les deux mêlés
    std::vector<Place> places;  // Texte : où est chaque mot dans `moteur`
    int mot = -1;               // Syllabe, Enregistrement : le mot (et sa liaison)
    int syl_debut = 0, syl_fin = 0;  // Syllabe : les syllabes allumées, bornes comprises
    std::string chemin;         // Enregistrement : le fichier .ogg
    double silence_apres = 0;   // en secondes
};

class Diction {
public:
    // Les pauses qu'un adulte ferait en lisant à un enfant.
    static constexpr double SILENCE_PHRASE = 0.35;
    static constexpr double SILENCE_SYLLABE = 0.3;
    static constexpr double SILENCE_AVANT_MOT = 0.45;
    // Ce que la voix dit à la place d'un trou.
    static constexpr const char* PAUSE_TROU = "[[_:_:]]";

    // Les phonèmes d'un texte, séparés par « _ » (ceux du moteur).
    using Phonemiseur = std::function<std::string(std::string_view)>;
    Diction(const Prononciations& liste, Phonemiseur phonemes);

    // La forme dite d'un mot : les lettres que le balisage laisse dire (un groupe muet que le
    // moteur prononcerait est ôté), ou le remplacement de la liste.
    std::string mot_dit(const MotVoix& m);
    // Tout le texte, une partie par phrase.
    std::vector<MorceauDit> texte(const std::vector<MotVoix>& mots, int premier = 0, int dernier = -1);
    // Le mot d'index `index` (et celui que lie une liaison) : syllabe par syllabe puis entier.
    std::vector<MorceauDit> mot_appuye(const std::vector<MotVoix>& mots, int index);
    // Seulement les syllabes des mots [premier, dernier] ; vide quand il n'y a qu'un morceau.
    std::vector<MorceauDit> syllabes(const std::vector<MotVoix>& mots, int premier, int dernier);

    // Le fichier enregistré d'un mot (dossier de l'utilisateur, puis ressources), ou vide.
    static std::string enregistrement(const MotVoix& m);

    // Les phonèmes d'un texte découpés, sans pauses ni accents ; « ? » pour une autre langue.
    static std::vector<std::string> jetons(std::string_view phonemes, bool garder_accents = false);
    static bool est_voyelle(std::string_view jeton);

private:
    const std::string& _phonemes(const std::string& texte);
    // Les bornes [premier, dernier] du mot et de ceux que des liaisons y attachent.
    static std::pair<int, int> _groupe(const std::vector<MotVoix>& mots, int index);

    const Prononciations& _liste;
    Phonemiseur _phonemiseur;
    std::map<std::string, std::string> _deja;
};
