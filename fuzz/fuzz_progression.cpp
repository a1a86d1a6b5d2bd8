// Cible libFuzzer : n'importe quels octets donnés au lecteur du fichier de progression, puis réécrits.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../tests/aide_progression.h"
#include "moteur/systeme/utf8.h"

namespace {
// De quoi passer les filtres : les énigmes et les trois mondes des tests.
PartieSauvee& jeu() {
    static PartieSauvee* j = [] {
        auto* nouveau = new PartieSauvee;
        preparer_progression(*nouveau);
        return nouveau;
    }();
    return *j;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    PartieSauvee& j = jeu();
    // Les octets bruts, puis tels que la lecture du fichier les donne (UTF-8 réparé).
    j._lire_texte_sauvegarde(octets);
    (void)j._texte_sauvegarde();
    j._lire_texte_sauvegarde(Utf8::valide(octets));
    (void)j._texte_sauvegarde();
    return 0;
}
