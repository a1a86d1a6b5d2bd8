// IndexIds : l'empreinte des ids et la croissance de la table.
#include "contenu/index_ids.h"

#include <algorithm>
#include <functional>

std::uint32_t IndexIds::_empreinte(std::string_view id) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(id));
}

void IndexIds::reserver(std::size_t n) {
    std::size_t taille = std::max<std::size_t>(64, _cases.size());
    while (taille < 2 * n) taille *= 2;
    if (taille > _cases.size()) _agrandir(taille);
}

void IndexIds::_agrandir(std::size_t taille) {
    // L'empreinte garde les bits bas du hachage, ceux qui placent : on replace sans relire les ids.
    std::vector<Case> ancien(std::max<std::size_t>(64, taille));
    ancien.swap(_cases);
    const std::size_t masque = _cases.size() - 1;
    for (const Case& c : ancien) {
        if (c.rang == 0) continue;
        std::size_t i = c.empreinte & masque;
        while (_cases[i].rang != 0) i = (i + 1) & masque;
        _cases[i] = c;
    }
}
