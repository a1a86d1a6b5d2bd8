// Contexte : les petites questions que tous les écrans posent.
#include "principal/ecrans/contexte.h"

void Contexte::sauver() const {
    if (mode().sauve) progression._sauver(services.son);
}

const Bloc* Contexte::tirer(const std::string& fam, const std::vector<std::string>& tags,
                            const std::vector<std::string>& types, const std::set<std::string>& exclure) const {
    // Review list and mode are read afresh at each call, so a draw follows their latest state.
    return tirage.tirer({catalogue.valides, progression.a_revoir, partie.mode}, fam, tags, types, exclure);
}

const Monde* Contexte::monde() const {
    const int m = progression.monde_i;
    // The pointer aims into catalogue.mondes, so it holds only while that vector is left
    // unchanged.
    return m >= 0 && m < static_cast<int>(catalogue.mondes.size()) ? &catalogue.mondes[static_cast<std::size_t>(m)]
                                                                    : nullptr;
}

std::string Contexte::titre_niveau() const {
    const Bloc* n = catalogue.niveau(progression.monde_i, partie.niveau_i);
    // Both indices start at zero: monde_i 0 and niveau_i 2 give "1.3", two spaces, then the title
    // if the level exists.
    return std::to_string(progression.monde_i + 1) + "." + std::to_string(partie.niveau_i + 1) + "  " +
           (n ? Banque::val(*n, "titre") : "");
}
