// Sequence : l'étape en cours et le compte des énigmes (les fiches de règle ne comptent pas).
#include "principal/sequence.h"

const Etape* Sequence::courante() const {
    if (seq_i < 0 || static_cast<std::size_t>(seq_i) >= seq.size()) return nullptr;
    return &seq[static_cast<std::size_t>(seq_i)];
}

std::pair<int, int> Sequence::nb_enigmes() const {
    int total = 0, faites = 0;
    for (std::size_t i = 0; i < seq.size(); ++i) {
        const Etape& e = seq[i];
        if (e.sorte != Etape::Sorte::Enigme || !e.enigme || e.enigme->type == "regle") continue;
        ++total;
        if (static_cast<int>(i) < seq_i) ++faites;
    }
    return {total, faites};
}
