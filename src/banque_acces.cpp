// Accès aux valeurs d'un bloc : tous les autres modules lisent les blocs par ici.
#include "banque.h"

#include "moteur/utf8.h"

// Scans the entries in order and stops at the first equal key; nullptr means the key is absent,
// which differs from a key present with an empty list.
const std::vector<std::string>* Champs::trouver(std::string_view cle) const {
    for (const auto& [k, v] : entrees)
        if (k == cle) return &v;
    return nullptr;
}

std::vector<std::string>* Champs::trouver(std::string_view cle) {
    for (auto& [k, v] : entrees)
        if (k == cle) return &v;
    return nullptr;
}

// Searches before adding, so a key opened twice keeps a single entry. A new entry starts with no
// value at all, which is why val also tests for an empty list.
std::vector<std::string>& Champs::ouvrir(std::string_view cle) {
    if (auto* v = trouver(cle)) return *v;
    entrees.emplace_back(std::string(cle), std::vector<std::string>{});
    return entrees.back().second;
}

// The default replaces a missing key or an empty list only: a first value that is itself an empty
// string is returned as is.
std::string Banque::val(const Bloc& b, std::string_view cle, std::string_view defaut) {
    const auto* v = b.champs.trouver(cle);
    if (!v || v->empty()) return std::string(defaut);
    return v->front();
}

std::vector<std::string> Banque::vals(const Bloc& b, std::string_view cle) {
    const auto* v = b.champs.trouver(cle);
    return v ? *v : std::vector<std::string>{};
}

std::vector<std::string> Banque::decouper(std::string_view s) {
    std::vector<std::string> out;
    std::size_t debut = 0;
    // The index runs up to s.size() inclusive so that the end of the text closes the last piece
    // like a separator; « a||b » gives « a » then « b ».
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == '|' || s[i] == '\n') {
            const std::string_view morceau = Utf8::rogner(s.substr(debut, i - debut));
            if (!morceau.empty()) out.emplace_back(morceau);
            debut = i + 1;
        }
    }
    return out;
}

std::vector<std::string> Banque::liste(const Bloc& b, std::string_view cle) {
    std::vector<std::string> out;
    const auto* v = b.champs.trouver(cle);
    if (v && v->size() == 1) return decouper(v->front());  // le cas courant, sans recopie
    if (v)
        for (const auto& valeur : *v)
            for (auto& morceau : decouper(valeur)) out.push_back(std::move(morceau));
    return out;
}

std::string Banque::texte(const Bloc& b, std::string_view cle) {
    std::string out;
    if (const auto* v = b.champs.trouver(cle))
        for (std::size_t i = 0; i < v->size(); ++i) {
            // The separator goes before every value but the first: « a » and « b » give « a\nb »,
            // with no trailing newline.
            if (i) out += '\n';
            out += (*v)[i];
        }
    return out;
}

// The empty block is static so that the returned reference stays valid after the call.
const Bloc& Banque::par_id(std::string_view id) const {
    static const Bloc VIDE;
    const Bloc* b = _chercher_id(id);
    return b ? *b : VIDE;
}

std::vector<const Bloc*> Banque::par_type(std::string_view type) const {
    std::vector<const Bloc*> out;
    for (const Bloc& b : blocs)
        if (b.type == type) out.push_back(&b);
    return out;
}
