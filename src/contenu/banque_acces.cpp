// Accès aux valeurs d'un bloc : tous les autres modules lisent les blocs par ici.
#include "contenu/banque.h"


namespace {
// Longueur et première lettre d'abord : presque aucune clé ne va jusqu'à la comparaison complète.
bool meme_cle(const std::string& k, std::string_view cle) {
    // The empty-key test must come before the first letters are compared, since reading cle[0] of
    // an empty view is undefined; equal sizes already guarantee that k has a letter too.
    return k.size() == cle.size() && (cle.empty() || k[0] == cle[0]) && k == cle;
}
}  // namespace

// The pointer leads into the entries' vector: adding a key can move the entries and leave it
// dangling.
const std::vector<std::string>* Champs::trouver(std::string_view cle) const {
    for (const auto& [k, v] : entrees)
        if (meme_cle(k, cle)) return &v;
    return nullptr;
}

std::vector<std::string>* Champs::trouver(std::string_view cle) {
    for (auto& [k, v] : entrees)
        if (meme_cle(k, cle)) return &v;
    return nullptr;
}

// The reference holds only until another key is added, as the vector may then reallocate.
std::vector<std::string>& Champs::ouvrir(std::string_view cle) {
    if (auto* v = trouver(cle)) return *v;
    entrees.emplace_back(std::string(cle), std::vector<std::string>{});
    return entrees.back().second;
}

std::string Banque::val(const Bloc& b, std::string_view cle, std::string_view defaut) {
    const auto* v = b.champs.trouver(cle);
    if (!v || v->empty()) return std::string(defaut);
    return v->front();
}

std::vector<std::string> Banque::vals(const Bloc& b, std::string_view cle) {
    const auto* v = b.champs.trouver(cle);
    return v ? *v : std::vector<std::string>{};
}

// Each piece is a view into s, so it is copied into a string that can outlive s.
std::vector<std::string> Banque::decouper(std::string_view s) {
    std::vector<std::string> out;
    pour_chaque_morceau(s, [&](std::string_view m) {
        out.emplace_back(m);
        return true;
    });
    return out;
}

std::size_t Banque::nombre_morceaux(std::string_view s) {
    std::size_t n = 0;
    // The comma counts the piece, then returns true; false would stop the walk at the first one.
    pour_chaque_morceau(s, [&](std::string_view) { return ++n, true; });
    return n;
}

// Counts with the same cutting as liste, so _finir can reserve the exact room for the tags before
// filling them.
std::size_t Banque::nombre_morceaux(const Bloc& b, std::string_view cle) {
    std::size_t n = 0;
    pour_chaque_morceau(b, cle, [&](std::string_view) { return ++n, true; });
    return n;
}

// The view points into the block's own string, so it must not outlive the block or a change to
// that value.
std::string_view Banque::premiere_valeur(const Bloc& b, std::string_view cle) {
    const auto* v = b.champs.trouver(cle);
    return v && !v->empty() ? std::string_view(v->front()) : std::string_view();
}

// Values are cut one after the other into one flat list: « a|b » then « c » give a, b, c.
std::vector<std::string> Banque::liste(const Bloc& b, std::string_view cle) {
    std::vector<std::string> out;
    pour_chaque_morceau(b, cle, [&](std::string_view m) {
        out.emplace_back(m);
        return true;
    });
    return out;
}

std::string Banque::texte(const Bloc& b, std::string_view cle) {
    std::string out;
    if (const auto* v = b.champs.trouver(cle))
        for (std::size_t i = 0; i < v->size(); ++i) {
            if (i) out += '\n';
            out += (*v)[i];
        }
    return out;
}

bool Banque::texte_vide(const Bloc& b, std::string_view cle) {
    const auto* v = b.champs.trouver(cle);
    return !v || v->empty() || (v->size() == 1 && v->front().empty());  // deux valeurs : au moins un « \n »
}

// A failed search yields the shared empty block, for which vide() is true, so callers need no null
// test.
const Bloc& Banque::par_id(std::string_view id) const {
    static const Bloc VIDE;
    const Bloc* b = _chercher_id(id);
    return b ? *b : VIDE;
}

// The comparison is exact and _lire stores types in lowercase, so ask for « monde » even if the
// file says « === Monde ». The pointers survive later loads because a deque does not move its
// elements when growing at the end.
std::vector<const Bloc*> Banque::par_type(std::string_view type) const {
    std::vector<const Bloc*> out;
    for (const Bloc& b : blocs)
        if (b.type == type) out.push_back(&b);
    return out;
}
