// relecture : les conseils de relecture sur un dossier de ressources (« relecture [DOSSIER] »).
// Sans dossier, les ressources livrées. Code 0 même avec des constats ; 1 si un fichier ne se lit pas.
#include <cstdio>
#include <string>

#include "contenu/relecture.h"
#include "moteur/systeme/fichiers.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && std::string(argv[1]) == "--aide")) {
        std::printf("usage : relecture [DOSSIER]   (DOSSIER contient enigmes/ et mondes/)\n");
        return argc > 2 ? 1 : 0;
    }
    const std::string dossier = argc == 2 ? argv[1] : Fichiers::racine_ressources();
    Relecture r;
    const bool lu = r.charger_dossier(dossier);
    for (const std::string& e : r.erreurs) std::fprintf(stderr, "%s\n", e.c_str());
    for (const std::string& ligne : Relecture::rapport(r.relire())) std::printf("%s\n", ligne.c_str());
    return lu ? 0 : 1;
}
