// IndexIds : table des ids de blocs vers leurs rangs, pour la banque et la vérification des énigmes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Adressage ouvert sur une taille puissance de deux, moitié pleine au plus : les sondes restent
// courtes. Cases de 8 octets (une empreinte du hachage et le rang) pour que la table reste en cache :
// on ne va lire un id, loin en mémoire, que si l'empreinte concorde. Sur des dizaines de milliers de
// blocs, une table à nœuds (std::unordered_map) était plusieurs fois plus lente.
// La table ne garde que des rangs : chaque appel reçoit les blocs (tout conteneur indexé par rang
// d'éléments qui ont un champ `id`), donc elle se copie et se déplace avec ce qui la tient.
class IndexIds {
public:
    static constexpr std::size_t AUCUN = static_cast<std::size_t>(-1);

    // De la place pour n ids sans croître.
    void reserver(std::size_t n);
    // Le rang retenu pour l'id, ou AUCUN.
    template <class Blocs>
    std::size_t chercher(std::string_view id, const Blocs& blocs) const;
    // Retient `rang` pour l'id : à la place du précédent si `remplacer`, sinon seulement s'il manque.
    // Rend le rang retenu avant, ou AUCUN.
    // Seuls les rangs déjà retenus sont lus dans `blocs`.
    template <class Blocs>
    std::size_t retenir(std::string_view id, std::size_t rang, bool remplacer, const Blocs& blocs);

private:
    struct Case {
        std::uint32_t empreinte = 0;
        std::uint32_t rang = 0;  // rang + 1 ; 0 : case libre
    };
    static std::uint32_t _empreinte(std::string_view id);
    // La case de l'id, ou la case libre où il irait ; la table n'est pas vide.
    template <class Blocs>
    std::size_t _case(std::string_view id, std::uint32_t e, const Blocs& blocs) const;
    void _agrandir(std::size_t taille);

    std::vector<Case> _cases;
    std::size_t _nb = 0;
};

template <class Blocs>
std::size_t IndexIds::_case(std::string_view id, std::uint32_t e, const Blocs& blocs) const {
    const std::size_t masque = _cases.size() - 1;
    std::size_t i = e & masque;
    while (_cases[i].rang != 0 && (_cases[i].empreinte != e || std::string_view(blocs[_cases[i].rang - 1].id) != id))
        i = (i + 1) & masque;
    return i;
}

template <class Blocs>
std::size_t IndexIds::chercher(std::string_view id, const Blocs& blocs) const {
    if (_cases.empty()) return AUCUN;
    const Case& c = _cases[_case(id, _empreinte(id), blocs)];
    return c.rang == 0 ? AUCUN : c.rang - 1;
}

template <class Blocs>
std::size_t IndexIds::retenir(std::string_view id, std::size_t rang, bool remplacer, const Blocs& blocs) {
    if (2 * (_nb + 1) > _cases.size()) _agrandir(2 * _cases.size());
    const std::uint32_t e = _empreinte(id);
    Case& c = _cases[_case(id, e, blocs)];
    if (c.rang == 0) {
        c = Case{e, static_cast<std::uint32_t>(rang + 1)};
        ++_nb;
        return AUCUN;
    }
    const std::size_t avant = c.rang - 1;
    if (remplacer) c.rang = static_cast<std::uint32_t>(rang + 1);
    return avant;
}
