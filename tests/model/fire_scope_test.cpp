// What a fire burns, from names alone: the compartments named so or with the fire as alias, the storeys of a
// compartment over storeys, a sub-compartment ("#"), the "#" rows under the main compartment of each, and the
// compartments whose openings burn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/brandomvang.h"

namespace {

using qv::TRuimteNamen;

TEST(FireScope, CompartmentsSubRowsAndOpeningsOfEachKindOfFireName) {
    const std::vector<TRuimteNamen> rijen = {
        {"A", "", {}},          // 0
        {"A#P1", "", {}},       // 1
        {"A#K", "", {}},        // 2
        {"AB#V1", "", {}},      // 3: under AB, not under A
        {"B", "G", {}},         // 4
        {"C", "G", {}},         // 5
        {"H", "", {"L1", "M"}}, // 6: storey M is named by its alias
        {"L1", "", {}},         // 7
        {"L2", "M", {}},        // 8
        {"H#V", "", {}},        // 9
    };
    const struct {
        const char* brand;
        std::vector<int> ruimten, subruimten;
        std::vector<std::string> openingRuimten;
    } gevallen[] = {
        {"A", {0}, {1, 2}, {"A"}},
        {"a#k", {2}, {1}, {"A"}},
        {"G", {4, 5}, {}, {"B", "C"}},
        {"h", {6, 7, 8}, {9}, {"H", "L1", "M", "L2"}},
        {"X", {}, {}, {}},
        {"", {}, {}, {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.brand);
        const qv::TBrandomvang o = qv::BrandomvangVan(rijen, g.brand);
        EXPECT_EQ(o.ruimten, g.ruimten);
        EXPECT_EQ(o.subruimten, g.subruimten);
        EXPECT_EQ(o.opening_ruimten, g.openingRuimten);
    }
    // Openings are linked to main compartments; names ignore the case of a to z.
    const qv::TBrandomvang sub = qv::BrandomvangVan(rijen, "A#K");
    EXPECT_TRUE(sub.BrandtOpeningenVan("a"));
    EXPECT_FALSE(sub.BrandtOpeningenVan("A#K"));
    EXPECT_TRUE(qv::ScenarioGebruiktOpening(sub, "o2", "O2", "B"));
    EXPECT_FALSE(qv::ScenarioGebruiktOpening(sub, "", "O2", "B"));
}

TEST(FireScope, SubRowsLieUnderTheMainCompartment) {
    EXPECT_TRUE(qv::IsSubruimteVan("A#V1", "A"));
    EXPECT_TRUE(qv::IsSubruimteVan("a#V1", "A#B"));
    EXPECT_FALSE(qv::IsSubruimteVan("AB#V1", "A"));
    EXPECT_FALSE(qv::IsSubruimteVan("A", "A"));
    EXPECT_TRUE(qv::RuimteBrandtOpeningenVan("A#B", "a"));
    EXPECT_FALSE(qv::RuimteBrandtOpeningenVan("A#B", "A#B"));
    EXPECT_FALSE(qv::RuimteBrandtOpeningenVan("AB", "A"));
    EXPECT_FALSE(qv::RuimteBrandtOpeningenVan("A", ""));
}

} // namespace
