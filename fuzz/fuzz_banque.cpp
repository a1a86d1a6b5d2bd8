// Cible libFuzzer : n'importe quels octets lus comme un fichier de contenu, puis vérifiés.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "contenu/banque.h"
#include "jeux/jeux.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    Banque b;
    b.charger_texte(octets, "fuzz.txt");
    for (const Bloc& bloc : b.blocs) (void)Jeux::verifier(bloc);
    Banque sans_entete;
    sans_entete.copier_entete = false;
    sans_entete.charger_texte(octets, "fuzz.txt");
    return 0;
}
