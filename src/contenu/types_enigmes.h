// Les types d'énigmes : une ligne par type, la seule liste du jeu. Tout ce qui énumère les types
// (le registre, la famille par défaut d'un bloc, les tirages, les tests) la lit.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

struct TypeEnigme {
    std::string_view nom;       // ce qui suit « === » dans un fichier d'énigmes
    std::string_view famille;   // celle d'un bloc de ce type qui n'écrit pas « famille: »
    bool au_hasard;             // tiré au hasard (niveaux, entraînement, séance) ; sinon seulement choisi
    std::string_view consigne;  // montrée au-dessus quand le bloc n'a pas de « consigne: » ("" : aucune)
    // Celle du type quand son bloc change la façon de jouer (ordre : « joindre: oui » ; lettres :
    // une « question: ») ; "" s'il n'y en a pas.
    std::string_view consigne_variante = "";
};

class TypesEnigmes {
public:
    // L'ordre est celui du registre, qui est aussi celui du message « type inconnu ».
    static constexpr std::array TOUS = {
        TypeEnigme{"quiz", "ortho", true, "Choisis la bonne réponse."},
        TypeEnigme{"trou", "ortho", true, "Complète avec la bonne réponse."},
        TypeEnigme{"ordre", "ortho", true, "Clique dans le bon ordre.", "Remets les syllabes dans l'ordre."},
        TypeEnigme{"tri", "ortho", true, "Range chaque mot dans le bon panier."},
        TypeEnigme{"intrus", "ortho", true, "Trouve l'intrus."},
        TypeEnigme{"cocher", "ortho", true, "Clique sur toutes les bonnes réponses."},
        TypeEnigme{"suite", "logique", true, "Qu'est-ce qui vient à la place du « ? » ?"},
        TypeEnigme{"paires", "ortho", true, "Relie ce qui va ensemble."},
        TypeEnigme{"memoire", "logique", true, "Re/trou/ve les pai/res."},
        TypeEnigme{"lettres", "ortho", true, "Re/mets les let/tres dans l'or/dre.", "É/cris le mot a/vec les let/tres."},
        TypeEnigme{"regle", "ortho", false, ""},  // une fiche à lire : pas de consigne
    };
    static constexpr std::size_t NOMBRE = TOUS.size();
    static constexpr std::size_t AUCUN = NOMBRE;

    // Le rang du type de ce nom dans TOUS, ou AUCUN.
    static constexpr std::size_t rang(std::string_view nom) {
        for (std::size_t i = 0; i < NOMBRE; ++i)
            if (TOUS[i].nom == nom) return i;
        return AUCUN;
    }
    // Le type de ce nom, ou nullptr.
    static constexpr const TypeEnigme* trouver(std::string_view nom) {
        const std::size_t i = rang(nom);
        return i == AUCUN ? nullptr : &TOUS[i];
    }
    // La famille d'un bloc de ce type sans « famille: » : celle du type, « ortho » pour un type
    // inconnu (la vérification le refusera de toute façon).
    static constexpr std::string_view famille_par_defaut(std::string_view type) {
        const TypeEnigme* t = trouver(type);
        return t ? t->famille : "ortho";
    }
    static constexpr std::size_t nombre_pas_au_hasard() {
        return static_cast<std::size_t>(
            std::count_if(TOUS.begin(), TOUS.end(), [](const TypeEnigme& t) { return !t.au_hasard; }));
    }
};
