// Le petit contenu des essais du fichier de progression, partagé par les tests et la cible de fuzz.
#pragma once
#include <string>
#include <string_view>

#include "principal/jeu_principal.h"

// Une énigme valide, une fautive (sans « bon: »), deux règles, des ids piégeux.
inline constexpr std::string_view CONTENU_PROGRESSION = R"(=== quiz
id: chat
bon: chat
faux: chien
=== quiz
id: abîmé
=== regle
id: r_accents
titre: Les accents
=== quiz
id: clé "é" \
bon: x
faux: y
=== regle
id: règle « é » "q" \
titre: Piège
)";

// Ce contenu vérifié, et `nb_mondes` mondes nommés a.txt, b.txt…
inline void preparer_progression(JeuPrincipal& jeu, int nb_mondes = 3) {
    jeu.enigmes.charger_texte(CONTENU_PROGRESSION, "e.txt");
    jeu._verifier_enigmes();
    for (int i = 0; i < nb_mondes; ++i) jeu.mondes.emplace_back().fichier = std::string(1, char('a' + i)) + ".txt";
}
