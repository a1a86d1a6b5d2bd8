// Forme simple d'un texte : ce qui sert à toutes les comparaisons.
#include "lecture/syllabes.h"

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
