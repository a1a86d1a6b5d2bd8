// Lancement : les arguments après « -- » sont ceux de l'utilisateur ; --check passe avant tout.
#include "principal/ligne_commande.h"

#include <algorithm>
#include <cstdio>

#include "principal/jeu_principal.h"

std::vector<std::string> arguments_utilisateur(int argc, char** argv) {
    std::vector<std::string> tous(argv + (argc > 0 ? 1 : 0), argv + argc);
    for (std::size_t i = 0; i < tous.size(); ++i)
        if (tous[i] == "--") return std::vector<std::string>(tous.begin() + i + 1, tous.end());
    return tous;
}

int lancer_tirlivane(int argc, char** argv) {
    const auto args = arguments_utilisateur(argc, argv);
    JeuPrincipal jeu;
    jeu._charger();
    // --check : ni fenêtre ni son, seulement le rapport et un code de sortie pour les auteurs.
    if (std::find(args.begin(), args.end(), "--check") != args.end()) {
        jeu._rapport();
        return jeu.problemes.empty() ? 0 : 1;
    }
    // La fenêtre viendra ici ; en attendant, le bilan du contenu.
    std::puts(jeu._lignes_rapport().front().c_str());
    return 0;
}
