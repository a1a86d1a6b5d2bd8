// La table des ids : premier ou dernier rang retenu, à travers les collisions et la croissance.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "contenu/index_ids.h"

namespace {
struct Element {
    std::string id;
};
}  // namespace

TEST(IndexIds, RetientPremierOuDernierRangCommeUneTableOrdinaire) {
    // Des milliers d'ids, chacun répété : la table croît plusieurs fois (ou non, réservée d'avance)
    // et les sondes traversent des grappes ; une std::map dit ce qui est attendu.
    std::vector<Element> elements;
    for (int i = 0; i < 6000; ++i) elements.push_back({"e" + std::to_string(i % 2500 * 7919 % 3001)});
    for (const bool remplacer : {false, true}) {
        for (const bool reserve : {false, true}) {
            IndexIds index;
            if (reserve) index.reserver(elements.size());
            std::map<std::string, std::size_t> attendu;
            for (std::size_t i = 0; i < elements.size(); ++i) {
                const auto it = attendu.find(elements[i].id);
                const std::size_t avant = it == attendu.end() ? IndexIds::AUCUN : it->second;
                ASSERT_EQ(index.retenir(elements[i].id, i, remplacer, elements), avant) << i;
                if (it == attendu.end() || remplacer) attendu[elements[i].id] = i;
            }
            for (const auto& [id, rang] : attendu) EXPECT_EQ(index.chercher(id, elements), rang) << id;
            for (const char* absent : {"", "e", "e3001", "x"})
                EXPECT_EQ(index.chercher(absent, elements), IndexIds::AUCUN) << absent;
        }
    }
    EXPECT_EQ(IndexIds().chercher("e1", elements), IndexIds::AUCUN);
}
