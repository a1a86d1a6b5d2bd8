// apercu : dessine les écrans inscrits au registre dans des fichiers PNG (« apercu DOSSIER [NOM…] »).
#include <cstdio>
#include <filesystem>
#include <set>

#include "moteur/dessin/png.h"
#include "presentation/ui.h"
#include "registre_apercus.h"

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--aide") {
        std::printf("usage : apercu DOSSIER [NOM…]   (écrit DOSSIER/NOM.png pour chaque écran)\n");
        std::printf("écrans :");
        for (const Apercu& a : RegistreApercus::tous()) std::printf(" %s", a.nom.c_str());
        std::printf("\n");
        // Asking for help is a success, while leaving out the folder is an error, though both
        // print the same text.
        return argc < 2 ? 1 : 0;
    }
    const std::filesystem::path dossier = argv[1];
    // With the folder alone the range is empty, and an empty set means that every screen is drawn.
    const std::set<std::string> voulus(argv + 2, argv + argc);
    // Starts as a copy of the requested names and loses each one found in the registry. What is
    // left at the end is unknown and counts as a failure.
    std::set<std::string> inconnus = voulus;
    std::error_code ec;
    std::filesystem::create_directories(dossier, ec);
    if (ec) {
        std::fprintf(stderr, "Dossier %s impossible à créer : %s\n", dossier.string().c_str(), ec.message().c_str());
        return 1;
    }
    UI::regler_moteur();
    int echecs = 0, faits = 0;
    for (const Apercu& a : RegistreApercus::tous()) {
        if (!voulus.empty() && !voulus.count(a.nom)) continue;
        inconnus.erase(a.nom);
        // Each screen gets its own harness, so no control passes from one picture to the next.
        Harnais h(a.largeur, a.hauteur);
        a.construire(h);
        h.avancer(a.images);
        const std::string chemin = (dossier / (a.nom + ".png")).string();
        const std::string erreur = Png::ecrire(h.capture(), chemin);
        if (erreur.empty()) {
            std::printf("%s\n", chemin.c_str());
            ++faits;
        } else {
            std::fprintf(stderr, "%s\n", erreur.c_str());
            ++echecs;
        }
    }
    for (const std::string& inconnu : inconnus) {
        std::fprintf(stderr, "Aperçu inconnu : %s\n", inconnu.c_str());
        ++echecs;
    }
    // Drawing nothing at all is also a failure, even when no error was counted.
    return echecs > 0 || faits == 0 ? 1 : 0;
}
