// Cible libFuzzer : n'importe quels octets donnés au lecteur du fichier de progression, puis réécrits.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "moteur/utf8.h"
#include "principal/jeu_principal.h"

namespace {
// De quoi passer les filtres : une énigme valide, une fautive, une règle, trois mondes.
constexpr std::string_view CONTENU = R"(=== quiz
id: chat
bon: chat
faux: chien
=== quiz
id: abîmé
=== regle
id: r_accents
titre: Les accents
)";

JeuPrincipal& jeu() {
    static JeuPrincipal* j = [] {
        auto* nouveau = new JeuPrincipal;
        nouveau->enigmes.charger_texte(CONTENU, "e.txt");
        nouveau->_verifier_enigmes();
        for (const char* f : {"a.txt", "b.txt", "c.txt"}) nouveau->mondes.emplace_back().fichier = f;
        return nouveau;
    }();
    return *j;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    JeuPrincipal& j = jeu();
    // Les octets bruts, puis tels que la lecture du fichier les donne (UTF-8 réparé).
    j._lire_texte_sauvegarde(octets);
    (void)j._texte_sauvegarde();
    j._lire_texte_sauvegarde(Utf8::valide(octets));
    (void)j._texte_sauvegarde();
    return 0;
}
