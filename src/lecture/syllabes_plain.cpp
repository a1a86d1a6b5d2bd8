// Forme simple d'un texte : ce qui sert à toutes les comparaisons ; la place des liaisons.
#include "lecture/syllabes.h"

#include "moteur/systeme/utf8.h"

std::string Syl::plain(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '/' || c == '(' || c == ')') continue;
        out += c == LIAISON ? ' ' : c;
    }
    return out;
}

bool Syl::est_marque(std::string_view mot) {
    return mot.find('/') != std::string_view::npos || mot.find('(') != std::string_view::npos;
}

namespace {
bool est_blanc(char32_t c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == 0x00A0; }

// Ce qui ne peut pas toucher un « ~ » : il joint la dernière lettre d'un mot à la première du suivant.
bool est_ponctuation(char32_t c) {
    static const std::u32string_view P = U".,;:!?«»\"…-–—'’";
    return P.find(c) != std::u32string_view::npos;
}

bool bien_place(const std::u32string& jeton, std::size_t i) {
    if (i == 0 || i + 1 >= jeton.size()) return false;
    const char32_t avant = jeton[i - 1];
    const char32_t apres = jeton[i + 1];
    // La « / » d'un mot d'une syllabe et la « ) » d'une muette restent avant (un/~a/mi) ;
    // la « ( » d'une muette peut ouvrir le mot d'après (les~(h)om/mes).
    if (avant == Syl::LIAISON || apres == Syl::LIAISON) return false;
    if (est_ponctuation(avant) || est_ponctuation(apres)) return false;
    return avant != '(' && apres != ')' && apres != '/';
}
}  // namespace

std::string Syl::liaison_mal_placee(std::string_view texte) {
    if (texte.find(LIAISON) == std::string_view::npos) return "";
    const std::u32string t = Utf8::decoder(texte);
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= t.size(); ++i) {
        if (i < t.size() && !est_blanc(t[i])) continue;
        const std::u32string jeton = t.substr(debut, i - debut);
        for (std::size_t k = 0; k < jeton.size(); ++k)
            if (jeton[k] == LIAISON && !bien_place(jeton, k)) return Utf8::encoder(jeton);
        debut = i + 1;
    }
    return "";
}

std::string Syl::verifier_liaisons(std::string_view texte) {
    const std::string jeton = liaison_mal_placee(texte);
    if (jeton.empty()) return "";
    return "liaison mal placée « " + jeton + " » (un ~ joint deux mots, sans espace autour)";
}
