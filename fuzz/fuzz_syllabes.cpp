// Cible libFuzzer : n'importe quels octets rendus par l'aide à la lecture, couleurs en marche et arrêtées,
// et la place de leurs liaisons vérifiée.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "moteur/systeme/utf8.h"
#include "lecture/syllabes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string texte = Utf8::valide(std::string_view(reinterpret_cast<const char*>(donnees), taille));
    Syl::actif = true;
    (void)Syl::bb(texte);
    Syl::actif = false;
    (void)Syl::bb(texte);
    (void)Syl::plain(texte);
    (void)Syl::verifier_liaisons(texte);
    return 0;
}
