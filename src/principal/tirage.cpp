// Tirage : réserve, énigmes libres, nouvelles, puis à revoir, fraîches, variées ou n'importe laquelle.
#include "principal/tirage.h"

#include <algorithm>

#include "jeux/jeux.h"
#include "moteur/systeme/hasard.h"

namespace {
bool pas_au_hasard(const std::string& type) {
    return std::find(Jeux::PAS_AU_HASARD.begin(), Jeux::PAS_AU_HASARD.end(), type) != Jeux::PAS_AU_HASARD.end();
}

bool parmi(const std::vector<std::string>& liste, const std::string& v) {
    return std::find(liste.begin(), liste.end(), v) != liste.end();
}

bool un_tag_parmi(const Bloc& b, const std::vector<std::string>& tags) {
    return std::any_of(b.tags.begin(), b.tags.end(), [&](const std::string& t) { return parmi(tags, t); });
}
}  // namespace

bool Tirage::ok_filtres(const Contexte& c, const Bloc& b) const {
    if (proprietes(c.mode).sans_filtres) return true;
    if (filtre_revision && !c.a_revoir.count(b.id)) return false;
    return (filtre_type.empty() || filtre_type == b.type) && (filtre_fichier.empty() || filtre_fichier == b.fichier);
}

const Bloc* Tirage::tirer(const Contexte& c, const std::string& fam, const std::vector<std::string>& tags,
                          const std::vector<std::string>& types, const std::set<std::string>& exclure) {
    // 1-2. La réserve, puis les libres.
    std::vector<const Bloc*> libres;
    for (const Bloc* b : c.valides) {
        if (!fam.empty() && b->famille != fam) continue;
        if (pas_au_hasard(b->type) || !ok_filtres(c, *b)) continue;
        if (!types.empty() && !parmi(types, b->type)) continue;
        if (!tags.empty() && !un_tag_parmi(*b, tags)) continue;
        if (!exclure.count(b->id)) libres.push_back(b);
    }
    // 3-4. Rien de libre : sans tags ni types, puis rien.
    if (libres.empty() && (!tags.empty() || !types.empty())) return tirer(c, fam, {}, {}, exclure);
    if (libres.empty()) return nullptr;
    // 5. Les nouvelles ; une réserve épuisée repart de zéro (les autres ids restent dans deja).
    std::vector<const Bloc*> nouvelles;
    for (const Bloc* b : libres)
        if (!deja.count(b->id)) nouvelles.push_back(b);
    if (nouvelles.empty()) {
        for (const Bloc* b : libres) deja.erase(b->id);
        nouvelles = libres;
    }
    // 6-7. Les types déjà présents, puis les trois sous-ensembles.
    std::set<std::string> presents;
    for (const Bloc* b : c.valides)
        if (exclure.count(b->id)) presents.insert(b->type);
    std::vector<const Bloc*> fraiches, variees, a_revoir;
    for (const Bloc* b : nouvelles) {
        if (b->type == dernier_type) continue;
        variees.push_back(b);
        if (!presents.count(b->type)) fraiches.push_back(b);
        if (c.a_revoir.count(b->id)) a_revoir.push_back(b);
    }
    // 8. Le choix, au hasard dans le premier sous-ensemble qui convient.
    const std::vector<const Bloc*>* parmi_eux = &nouvelles;
    if (!a_revoir.empty() && (filtre_revision || Hasard::reel() < BIAIS_REVISION)) parmi_eux = &a_revoir;
    else if (!fraiches.empty()) parmi_eux = &fraiches;
    else if (!variees.empty()) parmi_eux = &variees;
    const Bloc* choisi = Hasard::choisir(*parmi_eux);
    // 9.
    deja.insert(choisi->id);
    dernier_type = choisi->type;
    return choisi;
}
