// Cible libFuzzer : n'importe quels octets relus comme un fichier de mondes/ et d'enigmes/, puis le
// rapport de la relecture.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "contenu/relecture.h"
#include "moteur/systeme/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    // Comme le lit charger_dossier : l'UTF-8 réparé.
    const std::string texte = Utf8::valide(std::string_view(reinterpret_cast<const char*>(donnees), taille));
    Relecture r;
    r.ajouter_texte("mondes/fuzz.txt", texte, true);
    r.ajouter_texte("enigmes/fuzz.txt", texte, false);
    (void)Relecture::rapport(r.relire());
    return 0;
}
