// Distance between the flaming openings of one fire: along one facade, across facades facing the same way, which
// openings take part in a fire, and when nothing is computed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/afstandgeblust.h"
#include "check/fixtures.h"
#include "model/declaratie.h"
#include "model/vectors.h"

namespace qvtest {
namespace {

using namespace qv;

// No gap can be negative, so this value marks an opening the calculation never wrote to. It
// differs from 9999.0, which an opening of the fire gets when no other opening counts as its
// neighbour.
constexpr double nietBerekend = -1.0;

// Each test places openings with Opening(), runs BerekenAfstandGeblust for a fire name and reads
// the results through Di(i), where i is the order of adding, from 1. Model and options are
// globals, so a loop that builds several models resets them itself.
class FlamingOpeningsDistance : public ::testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        // The calculation writes nothing under the 2020 rules, so a test that calls ResetModel
        // again also sets an earlier year again.
        rekenopties.jaartal = 2016;
    }

    // A flaming wall opening of compartment b_name on facade gevel at rechts with width breed, Di not yet computed.
    static TOpening& Opening(const std::string& naam, const std::string& b_name, int gevel, double rechts,
                             double breed) {
        const Tgevel& g = gevels[gevel];
        TOpening& o = AddOpening(naam, g.name);
        o.b_name = b_name;
        o.flaming = true;
        o.rechts = rechts;
        o.breed = breed;
        o.hoogte = 2.0;
        // LO and RO are derived here once; changing rechts or breed afterwards does not move them.
        o.LO = VecAdd(g.a, VecScale(g.v_rechts, rechts));
        o.RO = VecAdd(o.LO, VecScale(g.v_rechts, breed));
        o.Di = nietBerekend;
        return o;
    }
    static double Di(int i) { return openingen[i].Di; }
};

TEST_F(FlamingOpeningsDistance, GapAlongOneFacade) {
    const int g = AddFacade("G", 0.0, 0.0, 20.0, 0.0, 3.0);
    Opening("o1", "K", g, 0.0, 2.0);
    BerekenAfstandGeblust("K");
    EXPECT_EQ(Di(1), 9999.0);

    Opening("o2", "K", g, 3.0, 1.0);
    BerekenAfstandGeblust("K");
    EXPECT_NEAR(Di(1), 1.0, 1e-12);
    EXPECT_NEAR(Di(2), 1.0, 1e-12);

    // Widths 1 and 2 at 0 and 3: |0 + 1 - 3| = 2 against |3 + 2 - 0| = 5.
    openingen[1].breed = 1.0;
    openingen[2].breed = 2.0;
    // Only breed was changed, so RO of o1 still lies at 2. The result 2 rather than 1 shows that
    // openings on one facade are measured by rechts and breed, and that a new run replaces the
    // earlier, smaller distance.
    BerekenAfstandGeblust("K");
    EXPECT_NEAR(Di(1), 2.0, 1e-12);
    EXPECT_NEAR(Di(2), 2.0, 1e-12);
}

TEST_F(FlamingOpeningsDistance, FacadesTurnedSlightlyEitherWayGiveOneDistanceInBothOrders) {
    for (const double hoek : {0.05, -0.05, 0.0999, -0.0999}) {
        ResetModel();
        rekenopties.jaartal = 2016;
        const int g1 = AddFacade("G1", 0.0, 0.0, 10.0, 0.0, 3.0);
        const int g2 = AddFacade("G2", 11.0, 0.0, 11.0 + 10.0 * std::cos(hoek), 10.0 * std::sin(hoek), 3.0);
        Opening("o", "K", g1, 7.0, 2.0);
        Opening("p", "K", g2, 1.0, 2.0);
        BerekenAfstandGeblust("K");
        const TOpening& o = openingen[1];
        const TOpening& p = openingen[2];
        const double verwacht = std::min(DistancePlan(o.RO, p.LO), DistancePlan(o.LO, p.RO));
        EXPECT_NEAR(Di(1), verwacht, 1e-12) << hoek;
        EXPECT_NEAR(Di(2), verwacht, 1e-12) << hoek;
        // The near corners lie at 9 and about 12 along the plan, the far ones at 7 and about 14. A
        // turn brings the near pair just under 3, so this bound confirms that the expected value
        // is the near gap.
        EXPECT_LT(verwacht, 3.0) << hoek;
    }
}

TEST_F(FlamingOpeningsDistance, FacadesFacingOtherWaysAreIgnored) {
    // 0.1001 lies just past the largest turn accepted above, 0.0999. The openings are at most
    // about 1.5 apart, so a facade wrongly counted would show as a small distance instead of 9999.
    for (const double hoek : {0.1001, std::acos(-1.0) / 2.0, -0.2}) {
        ResetModel();
        rekenopties.jaartal = 2016;
        const int g1 = AddFacade("G1", 0.0, 0.0, 10.0, 0.0, 3.0);
        const int g2 = AddFacade("G2", 10.0, 0.0, 10.0 + 10.0 * std::cos(hoek), 10.0 * std::sin(hoek), 3.0);
        Opening("o", "K", g1, 7.0, 2.0);
        Opening("p", "K", g2, 0.5, 2.0);
        BerekenAfstandGeblust("K");
        EXPECT_EQ(Di(1), 9999.0) << hoek;
        EXPECT_EQ(Di(2), 9999.0) << hoek;
    }
}

TEST_F(FlamingOpeningsDistance, OpeningsTakePartByWholeCompartmentNamesOfTheFire) {
    const int g = AddFacade("G", 0.0, 0.0, 30.0, 0.0, 3.0);
    Opening("a", "A", g, 0.0, 1.0);
    Opening("ab", "AB", g, 2.0, 1.0);
    Opening("c", "c", g, 5.0, 1.0);
    struct Case {
        const char* brand;
        double a, ab, c;
    } const cases[] = {
        {"AB", nietBerekend, 9999.0, nietBerekend}, {"A", 9999.0, nietBerekend, nietBerekend},
        {"A#2 + C", 4.0, nietBerekend, 4.0}, // a sub-compartment's main part, other case for c
        {" A + AB ", 1.0, 1.0, nietBerekend},       {"B", nietBerekend, nietBerekend, nietBerekend},
    };
    for (const Case& c : cases) {
        // Openings outside the named fire keep their old value, so without this reset a result of
        // the previous case would pass for one of this case.
        for (int i = 1; i <= 3; ++i)
            openingen[i].Di = nietBerekend;
        BerekenAfstandGeblust(c.brand);
        EXPECT_EQ(Di(1), c.a) << c.brand;
        EXPECT_EQ(Di(2), c.ab) << c.brand;
        EXPECT_EQ(Di(3), c.c) << c.brand;
    }
}

TEST_F(FlamingOpeningsDistance, RoofNonFlamingAndUnnamedOpeningsDoNotCount) {
    const int g = AddFacade("G", 0.0, 0.0, 30.0, 0.0, 3.0);
    Opening("o", "K", g, 0.0, 1.0);
    Opening("dak", "K", g, 2.0, 1.0).dakopening = true;
    Opening("koud", "K", g, 3.0, 1.0).flaming = false;
    Opening("", "K", g, 4.0, 1.0);
    BerekenAfstandGeblust("K");
    // Had one of the other three counted, the distance would be 1, 2 or 3.
    EXPECT_EQ(Di(1), 9999.0);
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(Di(i), nietBerekend) << i;
}

TEST_F(FlamingOpeningsDistance, NothingFromThe2020RulesOnOrWithoutFire) {
    const int g = AddFacade("G", 0.0, 0.0, 30.0, 0.0, 3.0);
    Opening("o", "geblust", g, 0.0, 1.0);
    rekenopties.jaartal = 2020;
    BerekenAfstandGeblust("geblust");
    BerekenAfstandGeblust("K");
    EXPECT_EQ(Di(1), nietBerekend);
    rekenopties.jaartal = 2016;
    // The opening's compartment carries this very name and the year is an earlier one again, so
    // only the special meaning of the name keeps it from getting 9999.
    BerekenAfstandGeblust("geblust");
    EXPECT_EQ(Di(1), nietBerekend);
}

} // namespace
} // namespace qvtest
