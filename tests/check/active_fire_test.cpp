// Active fire and opening predicates: the compartments of a fire name or alias, whether an opening takes part in a
// fire, and whether a level lies within a compartment's height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/activefire.h"
#include "check/fixtures.h"

namespace {

using namespace qvtest;

// Checks three predicates on small hand-built models: which compartments a fire name stands for,
// whether an opening counts towards a fire, and whether a level lies inside a compartment. The
// tests work on the global tables in namespace qv, which SetUp resets before each test. Numbering
// starts at 1, so B(1) is the first compartment added and entry 0 of the list of active fires is
// passed over.
class ActiveFire : public ::testing::Test {
protected:
    void SetUp() override { ResetModel(); }
    qv::Tbrandruimte& B(int i) { return qv::brandruimtes[i]; }
    // Reads as many entries as the counter says, not as many as the vector holds, so the check
    // does not depend on what lies past the count.
    std::vector<std::string> List() const {
        return {qv::actievebranden.begin() + 1, qv::actievebranden.begin() + 1 + qv::nractievebranden};
    }
};

TEST_F(ActiveFire, AliasSharedByThreeCompartmentsListsThemInTableOrder) {
    for (const char* naam : {"K1", "K2", "K3", "K4", "Hal"})
        AddCompartment(naam, {}, 0.0, 3.0);
    B(1).alias = "Hal";
    B(3).alias = "Hal";
    B(4).alias = "hal"; // the same alias: case does not count
    // A stale count on purpose: the fill has to start again from zero instead of adding behind
    // these seven.
    qv::nractievebranden = 7;
    // K1, K3 and K4 match through their alias and Hal through its own name. Hal comes last because
    // it was added fifth.
    qv::VulActieveBrandruimten("Hal");
    EXPECT_EQ(List(), (std::vector<std::string>{"K1", "K3", "K4", "Hal"}));
    qv::VulActieveBrandruimten("K2");
    EXPECT_EQ(List(), (std::vector<std::string>{"K2"}));
    // No compartment has this name or alias, so the count must drop to 0 and K2 of the previous
    // call must not remain.
    qv::VulActieveBrandruimten("geblust");
    EXPECT_EQ(qv::nractievebranden, 0);
}

TEST_F(ActiveFire, ListGrowsBeyondItsFirstThousandEntries) {
    for (int i = 1; i <= 1500; ++i) {
        AddCompartment("K" + std::to_string(i), {}, 0.0, 3.0);
        B(i).alias = "Alles";
    }
    qv::VulActieveBrandruimten("Alles");
    ASSERT_EQ(qv::nractievebranden, 1500);
    // 1500 names plus the unused entry 0.
    EXPECT_GE(qv::actievebranden.size(), 1501u);
    EXPECT_EQ(qv::actievebranden[999], "K999");
    EXPECT_EQ(qv::actievebranden[1000], "K1000");
    EXPECT_EQ(qv::actievebranden[1500], "K1500");
}

TEST_F(ActiveFire, OpeningTakesPartByFacadeFlamesAndCompartment) {
    AddFacade("G", 0.0, 0.0, 10.0, 0.0, 3.0);
    AddFacade("Koud", 0.0, -5.0, 10.0, -5.0, 3.0);
    qv::gevels[1].flaming = true;
    AddCompartment("Hoofd", {}, 0.0, 3.0);
    AddCompartment("DO1", {}, 3.0, 1.0, "dakopening");
    // Puts the roof compartment DO1 in the group of Hoofd. The cases with b_name Elders can then
    // match only through the opening's own name.
    B(2).alias = "Hoofd";

    struct Case {
        const char* what;
        const char* gevel;
        bool dakopening;
        double hoogte;
        bool achterSemi;
        bool semidicht;
        const char* b_name;
        const char* name;
        const char* fire;
        bool counts;
    } const cases[] = {
        {"wall opening of the fire", "G", false, 2.0, false, false, "Hoofd", "o", "Hoofd", true},
        {"main part of main#sub", "G", false, 2.0, false, false, "Hoofd", "o", "Hoofd#kamer", true},
        {"facade not flaming", "Koud", false, 2.0, false, false, "Hoofd", "o", "Hoofd", false},
        {"no height", "G", false, 0.001, false, false, "Hoofd", "o", "Hoofd", false},
        {"just some height", "G", false, 0.0011, false, false, "Hoofd", "o", "Hoofd", true},
        {"behind semi-closed front", "G", false, 2.0, true, false, "Hoofd", "o", "Hoofd", false},
        {"semi-closed allowed", "G", false, 2.0, true, true, "Hoofd", "o", "Hoofd", true},
        {"other compartment", "G", false, 2.0, false, false, "Anders", "o", "Hoofd", false},
        {"name in other case", "G", false, 2.0, false, false, "hOOFD", "o", "Hoofd", true},
        {"roof opening on a cold facade", "Koud", true, 0.0, false, false, "Hoofd", "o", "Hoofd", true},
        {"roof opening of the alias group", "Koud", true, 0.0, false, false, "Elders", "DO1", "Hoofd#x", true},
        {"roof opening of another group", "Koud", true, 0.0, false, false, "Elders", "DO1", "Anders", false},
    };
    for (const Case& c : cases) {
        qv::TOpening& o = AddOpening(c.name, c.gevel);
        o.dakopening = c.dakopening;
        o.hoogte = c.hoogte;
        o.AchterSemi = c.achterSemi;
        o.b_name = c.b_name;
        // The option is global and outlives a case, so every case sets it; otherwise the one case
        // with true would affect those after it.
        qv::rekenopties.semidicht = c.semidicht;
        EXPECT_EQ(qv::OpeningTeltMee(o, c.fire), c.counts) << c.what;
    }
}

TEST_F(ActiveFire, LevelWithinCompartmentExcludesFloorIncludesCeiling) {
    const int b = AddCompartment("K", {}, 2.5, 3.0);
    B(b).plafond = 0.4;
    // Floor 2.5 + height 3.0 + ceiling 0.4 gives 5.9. It is summed from the stored fields because
    // the next checks hit this bound exactly.
    const double top = B(b).nivo + B(b).bH + B(b).plafond;
    EXPECT_FALSE(qv::NivoBinnenBrandruimte(b, 2.5));
    EXPECT_TRUE(qv::NivoBinnenBrandruimte(b, 2.5001));
    EXPECT_TRUE(qv::NivoBinnenBrandruimte(b, top));
    EXPECT_FALSE(qv::NivoBinnenBrandruimte(b, top + 1e-9));
    // Level 3.0 lies inside K, so these two can only be false because of the index: 0 is the
    // unused entry and b + 1 is past the last compartment.
    EXPECT_FALSE(qv::NivoBinnenBrandruimte(0, 3.0));
    EXPECT_FALSE(qv::NivoBinnenBrandruimte(b + 1, 3.0));
}

} // namespace
