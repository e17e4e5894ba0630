// Compartment outlines and orientation: inner and outer corners, closed rings, the turn sums of IsLinksom and
// IsLinksomPolygoon, and the concave mark.
#include <gtest/gtest.h>

#include <vector>

#include "check/outline.h"
#include "check/triangulate.h"
#include "fixtures.h"

namespace {

using namespace qvtest;
using qv::TVectorj;

class Outlines : public ::testing::Test {
protected:
    void SetUp() override { ResetModel(); }
    qv::Tbrandruimte& B(int i) { return qv::brandruimtes[i]; }
};

TEST_F(Outlines, CornersLieOnTheFacadePlanesAndOnTheInnerFaces) {
    const int b = AddRingCompartment("R", SquareCcw(10.0), 2.0, 3.0, 0.3);
    qv::MaakPosarrInUit(b);
    qv::MaakPosarr(b);
    // Corner i joins facades i and i + 1: (10, 0), (10, -10), (0, -10), (0, 0); inner ones 0.3 m inside.
    const TVectorj outer[] = {{10.0, 2.0, 0.0}, {10.0, 2.0, -10.0}, {0.0, 2.0, -10.0}, {0.0, 2.0, 0.0}};
    const TVectorj inner[] = {{9.7, 2.0, -0.3}, {9.7, 2.0, -9.7}, {0.3, 2.0, -9.7}, {0.3, 2.0, -0.3}};
    ASSERT_EQ(B(b).PosarrNrOut, 4);
    ASSERT_EQ(B(b).PosarrNr, 4);
    ASSERT_EQ(B(b).PosarrOut.size(), 5u);
    ASSERT_EQ(B(b).Posarr.size(), 5u);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(Near(B(b).PosarrOut[i], outer[i - 1], 1e-9)) << i;
        EXPECT_TRUE(Near(B(b).PosarrIn[i], inner[i - 1], 1e-9)) << i;
        EXPECT_TRUE(Near(B(b).Posarr[i], inner[i - 1], 1e-9)) << i;
    }
    EXPECT_TRUE(B(b).gesloten);

    // A wall that runs against the ring moves along its own normal: the corners at its ends move outwards there.
    B(b).wanden[2].draai = true;
    qv::MaakPosarr(b);
    EXPECT_TRUE(Near(B(b).Posarr[1], {10.3, 2.0, -0.3}, 1e-9));
    EXPECT_TRUE(Near(B(b).Posarr[2], {10.3, 2.0, -9.7}, 1e-9));
}

TEST_F(Outlines, ParallelConsecutiveFacadesLeaveTheRingOpen) {
    // Facades 1 and 2 are parallel (a 1 m step without a facade between them).
    const int f1 = AddFacade("F1", 0.0, 0.0, 10.0, 0.0, 3.0);
    const int f2 = AddFacade("F2", 10.0, -1.0, 20.0, -1.0, 3.0);
    const int f3 = AddFacade("F3", 20.0, -1.0, 20.0, -10.0, 3.0);
    const int f4 = AddFacade("F4", 20.0, -10.0, 0.0, -10.0, 3.0);
    const int f5 = AddFacade("F5", 0.0, -10.0, 0.0, 0.0, 3.0);
    const int b = AddCompartment("R", {f1, f2, f3, f4, f5}, 0.0, 3.0);
    qv::MaakPosarrInUit(b);
    EXPECT_FALSE(B(b).gesloten);
    EXPECT_TRUE(Near(B(b).PosarrOut[2], {20.0, 0.0, -1.0}, 1e-9)); // the other corners are found
    qv::MaakPosarr(b);
    ASSERT_EQ(B(b).PosarrNr, 5);
    // The failed corner is stored as computed: ten lengths along F1.
    EXPECT_TRUE(Near(B(b).Posarr[1], {100.0, 0.0, 0.0}, 1e-9));
}

TEST_F(Outlines, InnerCornersThatMissTheirFacadeLeaveTheRingOpen) {
    // A strip 10 m long and 0.5 m deep: its outer corners are all found, but walls 1 m thick meet beyond the ends of
    // the short facades, so the inner outline does not close; walls 0.2 m thick still do.
    for (const double dikte : {0.2, 1.0}) {
        const int b = AddRingCompartment("R", {{0.0, 0.0}, {10.0, 0.0}, {10.0, -0.5}, {0.0, -0.5}}, 0.0, 3.0, dikte);
        qv::MaakPosarrInUit(b);
        EXPECT_EQ(B(b).gesloten, dikte < 0.5) << dikte;
        EXPECT_TRUE(Near(B(b).PosarrOut[1], {10.0, 0.0, 0.0}, 1e-9)) << dikte;
    }
}

TEST_F(Outlines, TurnSumTellsOrientationAndLeftTurnsMarkConcave) {
    struct Case {
        const char* name;
        std::vector<PlanPoint> ring;
        bool linksom;
        bool concaaf;
    } const cases[] = {
        {"square counter-clockwise", SquareCcw(10.0), true, true},
        {"square clockwise", Reversed(SquareCcw(10.0)), false, false},
        {"L counter-clockwise", LShapeCcw(), true, true},
        {"L clockwise", Reversed(LShapeCcw()), false, true}, // its reflex corner turns left
    };
    for (const Case& c : cases) {
        const int b = AddRingCompartment(c.name, c.ring, 0.0, 3.0);
        qv::MaakPosarr(b);
        B(b).concaaf = !c.concaaf;
        EXPECT_EQ(qv::IsLinksom(b), c.linksom) << c.name;
        EXPECT_EQ(B(b).concaaf, c.concaaf) << c.name;

        // The same ring as the scratch polygon.
        qv::tesspunten = B(b).Posarr;
        EXPECT_EQ(qv::IsLinksomPolygoon(b), c.linksom) << c.name;
    }
}

TEST_F(Outlines, OutlinesOfFewerThanTwoPointsAreNotCounterClockwise) {
    const int b = AddRingCompartment("R", SquareCcw(10.0), 0.0, 3.0);
    qv::MaakPosarr(b);
    ASSERT_TRUE(qv::IsLinksom(b));
    for (int n : {1, 0}) {
        B(b).PosarrNr = n;
        EXPECT_FALSE(qv::IsLinksom(b)) << n;
    }
    // A count beyond the stored points reads only what is stored.
    B(b).PosarrNr = 40;
    EXPECT_TRUE(qv::IsLinksom(b));
}

} // namespace
