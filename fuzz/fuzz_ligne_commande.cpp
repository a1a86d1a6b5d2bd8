// Cible libFuzzer : n'importe quels arguments (un par ligne) donnés au jeu qui démarre sur le contenu
// livré : --niveau=, --enigme=, --type=, --fichier=. Sous le harnais : ni fenêtre, ni son, ni fichier écrit.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "moteur/systeme/harnais.h"
#include "principal/jeu_principal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static Harnais* h = [] {
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
        return new Harnais();
    }();
    std::vector<std::string> arguments;
    std::string_view reste(reinterpret_cast<const char*>(donnees), taille);
    while (!reste.empty() && arguments.size() < 8) {
        const std::size_t fin = std::min(reste.find('\n'), reste.size());
        // --check imprime le rapport et quitte : c'est la cible fuzz_mondes qui le couvre.
        if (const std::string_view a = reste.substr(0, fin); a != "--check") arguments.emplace_back(a);
        reste.remove_prefix(std::min(fin + 1, reste.size()));
    }
    JeuPrincipal* jeu = h->ajouter(std::make_unique<JeuPrincipal>(arguments));
    h->avancer(3);
    jeu->liberer();
    h->avancer();
    return 0;
}
