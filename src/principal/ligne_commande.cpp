// Lancement : les arguments après « -- » sont ceux de l'utilisateur.
#include "principal/ligne_commande.h"

#include <cstdio>

#include "principal/jeu_principal.h"

std::vector<std::string> arguments_utilisateur(int argc, char** argv) {
    std::vector<std::string> tous(argv + (argc > 0 ? 1 : 0), argv + argc);
    for (std::size_t i = 0; i < tous.size(); ++i)
        if (tous[i] == "--") return std::vector<std::string>(tous.begin() + i + 1, tous.end());
    return tous;
}

int lancer_tirlivane(int argc, char** argv) {
    (void)arguments_utilisateur(argc, argv);
    std::puts("Tirlivane");
    return 0;
}
