// MotsVoix : les mots d'un texte balisé tels que la voix les dit et que les écrans les montrent.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// Un mot du texte balisé. Les mots sont les jetons séparés par les blancs de l'aide à la lecture
// (espace, tabulation, retour à la ligne, espace insécable) et par la liaison « ~ », dont le corps
// (sans sa ponctuation) a au moins une lettre, un chiffre ou un trou « _ ». Un jeton de
// ponctuation seule (« ! », « » ») n'est pas un mot.
struct MotVoix {
    int index = 0;             // rang parmi les mots du texte
    std::string balise;        // le corps balisé : « (h)i/bou », « mè/r(e) »
    std::string simple;        // sa forme simple : « hibou »
    int debut = 0, fin = 0;    // ses points de code [debut, fin) dans la forme simple du texte
    std::string avant, apres;  // la ponctuation collée devant et derrière (forme simple)
    bool lie_au_suivant = false;  // « les~oi/seaux » : les deux mots se disent ensemble
    bool trou = false;            // il porte un « _ » : l'enfant le complète, la voix se tait
    bool fin_de_phrase = false;   // sa ponctuation finit une phrase (. ! ? …)

    // Les syllabes balisées (coupées aux « / », les vides en moins), muettes comprises.
    std::vector<std::string> syllabes() const;
};

class MotsVoix {
public:
    static std::vector<MotVoix> decouper(std::string_view texte);
    // Les lettres dites d'un morceau balisé : sans les groupes entre parenthèses ni les marques.
    static std::string lettres_dites(std::string_view balise);
    static bool a_une_voyelle(std::string_view lettres);
};
