// Lancement : les arguments après « -- » sont ceux de l'utilisateur ; --check passe avant tout.
#include "principal/ligne_commande.h"

#include <algorithm>

#include "moteur/dessin/polices.h"
#include "moteur/systeme/application.h"
#include "moteur/systeme/journal.h"
#include "presentation/ui.h"
#include "principal/jeu_principal.h"
#include "voix/dire.h"

std::vector<std::string> arguments_utilisateur(int argc, char** argv) {
    std::vector<std::string> tous(argv + (argc > 0 ? 1 : 0), argv + argc);
    for (std::size_t i = 0; i < tous.size(); ++i)
        if (tous[i] == "--") return std::vector<std::string>(tous.begin() + i + 1, tous.end());
    return tous;
}

int lancer_tirlivane(int argc, char** argv) {
    const auto args = arguments_utilisateur(argc, argv);
    // --check : ni fenêtre ni son, seulement le rapport et un code de sortie pour les auteurs.
    if (std::find(args.begin(), args.end(), "--check") != args.end()) {
        Catalogue catalogue;
        catalogue._charger();
        catalogue._rapport();
        return catalogue.problemes.empty() ? 0 : 1;
    }
    // --dire : ce que dirait Vuraz, dans un fichier WAV, sans fenêtre.
    if (const int code = Dire::depuis_arguments(args); code >= 0) return code;
    // Un jeu sans texte ne se joue pas : mieux vaut dire pourquoi et s'arrêter.
    for (const std::string& face : {UI::police_reguliere(), UI::police_grasse()})
        if (std::string essais; !Polices::disponible(face, &essais)) {
            Journal::erreur("Aucune police trouvée : " + essais);
            return 1;
        }
    Application app;
    return app.executer(std::make_unique<JeuPrincipal>(args));
}

