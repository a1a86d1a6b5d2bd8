// Lettres : écrire un mot lettre par lettre.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "jeux/jeu_base.h"

class Lettres : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);
    // Les lettres à placer d'un mot balisé : chaque caractère de sa forme simple, sauf les blancs.
    static std::vector<std::string> lettres_de(std::string_view mot);

    std::string consigne_defaut() const override;
    void lancer() override;

    std::vector<std::string> lettres_mot;  // une lettre (un caractère) par case, dans l'ordre
    int pos = 0;                           // combien sont placées
    Etiquette* reponse = nullptr;

private:
    void _clic(Tuile* t);
    void _remplir();
    RangeeFlux* _rangee = nullptr;
};
