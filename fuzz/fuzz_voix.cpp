// Cible libFuzzer : n'importe quels octets lus comme un texte balisé par la voix (ses mots, leurs
// places, leurs syllabes) et comme une liste de prononciations, sans le moteur.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lecture/syllabes.h"
#include "moteur/systeme/utf8.h"
#include "voix/diction.h"
#include "voix/mots_voix.h"
#include "voix/prononciations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string brut(reinterpret_cast<const char*>(donnees), taille);
    const std::string texte = Utf8::valide(brut);
    const std::size_t simple = Utf8::longueur(Syl::plain(texte));
    for (const MotVoix& m : MotsVoix::decouper(texte)) {
        // Chaque mot tient dans la forme simple du texte.
        if (m.debut < 0 || m.fin < m.debut || static_cast<std::size_t>(m.fin) > simple) std::abort();
        for (const std::string& s : m.syllabes()) (void)MotsVoix::lettres_dites(s);
    }
    Prononciations p;
    p.lire(brut);
    (void)p.remplacement(texte);
    (void)Diction::jetons(brut, true);
    return 0;
}
