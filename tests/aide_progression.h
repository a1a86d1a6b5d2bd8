// Le petit contenu des essais du fichier de progression, partagé par les tests et la cible de fuzz.
#pragma once
#include <string>
#include <string_view>

#include "principal/catalogue.h"
#include "principal/progression.h"

class Son;

// Le catalogue et la progression tels que le contrôleur les tient, sans écran : ce que lisent et
// écrivent les essais du fichier de progression.
struct PartieSauvee {
    Catalogue catalogue;
    Progression progression;
    Son* son = nullptr;
    std::string mode = "titre";

    void _lire_sauvegarde() { progression._lire_sauvegarde(catalogue, son); }
    bool _lire_texte_sauvegarde(std::string_view texte) { return progression._lire_texte_sauvegarde(texte, catalogue, son); }
    // Comme le contrôleur : rien en mode test.
    void _sauver() {
        if (mode != "test") progression._sauver(son);
    }
    std::string _texte_sauvegarde() const { return progression._texte_sauvegarde(son); }
    std::string _cle(int m, int n) const { return Progression::_cle(catalogue, m, n); }
    bool _monde_termine(int m) const { return progression._monde_termine(catalogue, m); }
    int _etoiles_monde(int m) const { return progression._etoiles_monde(catalogue, m); }
};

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
inline void preparer_progression(PartieSauvee& jeu, int nb_mondes = 3) {
    jeu.catalogue.enigmes.charger_texte(CONTENU_PROGRESSION, "e.txt");
    jeu.catalogue._verifier_enigmes();
    for (int i = 0; i < nb_mondes; ++i) jeu.catalogue.mondes.emplace_back().fichier = std::string(1, char('a' + i)) + ".txt";
}
