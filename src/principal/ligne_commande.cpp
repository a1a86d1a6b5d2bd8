// Lancement : les arguments après « -- » sont ceux de l'utilisateur ; --check passe avant tout.
#include "principal/ligne_commande.h"

#include <algorithm>

#include "moteur/systeme/application.h"
#include "presentation/demonstration.h"
#include "presentation/ui.h"
#include "principal/jeu_principal.h"
#include "son/son.h"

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
    // Le son existe avant la lecture de la progression, qui règle ses options.
    auto racine = std::make_unique<Controle>();
    jeu.son = racine->ajouter(std::make_unique<Son>());
    jeu._lire_sauvegarde();
    // En attendant l'écran titre : l'écran de démonstration, sur la musique du menu.
    UI::regler_moteur();
    construire_demonstration(*racine);
    // Le son ne démarre qu'en entrant dans l'arbre de l'application.
    racine->a_l_image_suivante([] { Son::musique("menu"); });
    Application app;
    return app.executer(std::move(racine));
}
