// Les règles de la relecture, une unité par sorte de constat ; seule Relecture s'en sert.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "contenu/relecture.h"

namespace relecture {

// Un mot balisé à sa place dans le contenu, avec ce qui le suit (pour six, dix, huit, plus).
struct Occurrence {
    MotVu mot;
    std::string jeton;       // tel qu'écrit, pour les messages
    std::string fichier;     // « enigmes/x.txt »
    int ligne = 0;
    bool pause_apres = true; // ponctuation, fin de valeur ou « | » juste après
    std::u32string suivant;  // le mot suivant, en minuscules, sans balises ni ponctuation
    bool liaison = false;    // partie d'un mot à tiret suivie d'une voyelle (dit/-il) : la fin s'y dit
};

// Un jeton d'une valeur, coupé aux blancs et aux « ~ » : s'il suit un « | », s'il est lié au
// suivant par un « ~ ».
struct Jeton {
    std::string texte;
    bool apres_barre = false;
    bool lie = false;
};

// Les mots balisés de tout le contenu : la forme vue de chaque mot simple, pour compter ses syllabes.
using Dictionnaire = std::map<std::u32string, MotVu>;

bool est_voyelle(char32_t c);
std::u32string minuscules(std::u32string_view s);
// Les mots d'un texte, coupés aux blancs (espaces insécables comprises), comme les coupe l'aide à la lecture.
std::vector<std::string> mots_de(std::string_view s);
// Le mot d'un jeton sans balises ni ponctuation autour, en minuscules, sans la partie élidée
// (sauf avec garder_elision : ce qui se dit juste après le mot d'avant compte alors, qu'un).
std::u32string mot_simple(std::string_view jeton, bool garder_elision = false);

// Les clés qui s'affichent (pas les noms ni les réglages) : leurs valeurs se relisent mot à mot.
bool est_texte_affiche(std::string_view cle);
std::vector<Jeton> jetons(std::string_view valeur);

void balisage_double(const std::vector<Occurrence>& tout, std::vector<Constat>& out);
void lettres_muettes(const Occurrence& o, std::vector<Constat>& out);
void coupes(const Occurrence& o, std::vector<Constat>& out);
// Les consignes qui font compter des syllabes : orales ou écrites, et des réponses qui suivent.
void comptage(const Relecture::FichierLu& f, const Dictionnaire& dico, std::vector<Constat>& out);
// Les morceaux de réponse bordés d'une espace insécable, que le rognage du jeu laisse.
void espaces(const Relecture::FichierLu& f, std::vector<Constat>& out);
// Les personnages des histoires nommés dans une énigme avant le monde où l'enfant les rencontre.
void personnages(const std::vector<Relecture::FichierLu>& fichiers, std::vector<Constat>& out);

// Les liaisons que le français demande et qui n'ont pas leur « ~ », et celles qu'il interdit.
void liaisons(const Relecture::FichierLu& f, std::vector<Constat>& out);

}  // namespace relecture
