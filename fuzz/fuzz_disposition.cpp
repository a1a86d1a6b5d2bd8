// Cible libFuzzer : n'importe quel texte balisé rendu par l'aide à la lecture puis disposé en lignes
// (mots très longs, suites de balises), à une largeur et un alignement tirés des premiers octets.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lecture/syllabes.h"
#include "moteur/dessin/disposition_texte.h"
#include "moteur/systeme/utf8.h"
#include "presentation/ui.h"

namespace {
// Ce que la disposition garde de chaque texte : tout sauf les espaces et les sauts de ligne.
std::size_t visibles(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s) n += c != ' ' && c != '\n' && c != '\r';
    return n;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const bool polices = [] {
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
        UI::regler_moteur();  // les faces du jeu
        return Polices::fonte(UI::POLICE_REGULIERE, 30) != nullptr;
    }();
    if (!polices || taille < 2) return 0;
    ParametresTexte p;
    p.largeur = static_cast<float>(donnees[0] * 4);  // de 0 (illimitée) à 1020 pixels
    p.retour_auto = donnees[1] & 1;
    p.centre = donnees[1] & 2;
    p.taille = 12 + (donnees[1] >> 2);
    Syl::actif = !(donnees[1] & 0x80);
    const std::string texte = Utf8::valide(std::string_view(reinterpret_cast<const char*>(donnees) + 2, taille - 2));
    const TexteStyle style = Syl::bb(texte);
    const TexteDispose d = disposer_texte(style, p);

    // Rien n'est perdu ni ajouté, hors des espaces et des sauts de ligne.
    std::size_t avant = 0, apres = 0;
    for (const Segment& s : style) avant += visibles(s.texte);
    for (const LigneTexte& l : d.lignes)
        for (const MorceauTexte& m : l.morceaux) apres += visibles(m.texte);
    if (avant != apres) __builtin_trap();
    // Une ligne coupée tient dans la largeur, sauf quand elle n'a qu'un caractère.
    if (p.retour_auto && p.largeur > 0)
        for (const LigneTexte& l : d.lignes) {
            std::string t;
            for (const MorceauTexte& m : l.morceaux) t += m.texte;
            std::string sans_espaces;
            for (const char c : t)
                if (c != ' ') sans_espaces += c;
            if (Utf8::longueur(sans_espaces) > 1 && l.largeur > p.largeur + 0.5f) __builtin_trap();
        }
    return 0;
}
