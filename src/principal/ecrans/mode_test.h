// Les raccourcis de la ligne de commande : une énigme en mode test, un niveau, un type ou un fichier.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Contexte;

// (monde, niveau) comptés depuis 0 d'une valeur « M » ou « M.N » de --niveau= ; lus en saturant.
std::pair<int, int> niveau_demande(std::string_view valeur);

class ModeTest {
public:
    explicit ModeTest(Contexte& c) : _c(c) {}
    // Vrai quand un raccourci a ouvert le premier écran ; les filtres de type et de fichier sont posés.
    bool lire_arguments(const std::vector<std::string>& arguments);

private:
    Contexte& _c;
};
