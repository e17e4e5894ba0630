// Areas and effective depth: ceiling and floor areas, perimeter, wall corners and areas, and the depth as four (two
// with the LAW model) times the mean plan distance from the floor to the nearest flaming wall opening, checked
// against an independent brute-force mean over a fine grid of floor points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/fire_fixture.h"
#include "check/areadepth.h"
#include "check/burningopenings.h"
#include "model/declaratie.h"
#include "model/normversie.h"

namespace qvtest {
namespace {

using namespace qv;

// The sampled depth agrees with the brute-force mean within 1 %.
constexpr double relTol = 0.01;

class FloorAreaAndDepth : public FireTest {
protected:
    // The 10 x 10 m, 3 m high compartment K.
    int Room(const std::string& soort = "brandruimte") {
        return AddRingCompartment("K", SquareCcw(10.0), 0.0, 3.0, 0.0, soort);
    }
    static int Gevel(int b, int pos) { return brandruimtes[b].blokgevels[pos]; }
    // A flaming window collected as burning.
    static int Window(const std::string& naam, int b, int pos, double rechts, double breed) {
        const int w = AddWindow(naam, Gevel(b, pos), b, rechts, 0.5, breed, 1.5);
        openingen[w].flaming = true;
        return w;
    }
    static void Collect(int b) {
        PrepareFire(brandruimtes[b].naam);
        for (int o = 1; o <= nropeningen; ++o)
            if (!openingen[o].dakopening) openingen[o].flaming = openingen[o].name[0] != 'N';
        VerzamelBrandendeOpeningen(b);
    }
};

TEST_F(FloorAreaAndDepth, SquareRoomAgainstBruteForce) {
    struct Geval {
        const char* regels;
        int vensters; // 1: one window in K_1; 2: also one in K_2
    };
    const Geval gevallen[] = {{"NEN6068_2020", 1}, {"NEN6068_2020", 2}, {"NEN6068_2016", 1},
                              {"NEN6068_2016", 2}, {"LAW*", 1},         {"LAW*", 2}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.regels) + " " + std::to_string(g.vensters));
        Reset(g.regels);
        const int k = Room();
        std::vector<Segment> randen{BottomEdge(Window("W1", k, 1, 2.0, 2.0))};
        if (g.vensters == 2) randen.push_back(BottomEdge(Window("W2", k, 2, 6.0, 1.5)));
        Collect(k);
        EXPECT_TRUE(BerekenOppervlakEnDiepte(k, false));
        const Tbrandruimte& r = brandruimtes[k];
        EXPECT_NEAR(r.opp_eff, 100.0, 1e-9);
        EXPECT_NEAR(r.PlafondOpp, 100.0, 1e-9);
        EXPECT_NEAR(r.omtrek, 40.0, 1e-9);
        const double gemiddeld = BruteMeanDistance(SquareCcw(10.0), {}, randen, 0.02);
        const double factor = rekenopties.Lawmodel ? 2.0 : 4.0;
        EXPECT_NEAR(r.cdiepte, factor * gemiddeld, relTol * factor * gemiddeld);
        EXPECT_GT(totaalpunten, 30000);
        EXPECT_EQ(nrfouten, 0);
    }
}

TEST_F(FloorAreaAndDepth, BurningOpeningThatDoesNotFlameGivesNoDistance) {
    // The window first in the list, in one corner, is burning but not flaming; only the window in the opposite
    // corner counts, also for the points near the first one.
    for (const char* regels : {"NEN6068_2020", "NEN6068_2016"}) {
        SCOPED_TRACE(regels);
        Reset(regels);
        const int k = Room();
        AddWindow("N1", Gevel(k, 1), k, 0.2, 0.5, 1.0, 1.5);
        const int ver = Window("W1", k, 3, 0.2, 1.0);
        Collect(k);
        ASSERT_EQ(nrbrandendeopeningen, 2);
        ASSERT_FALSE(openingen[brandendeopeningen[1]].flaming);
        BerekenOppervlakEnDiepte(k, false);
        const double gemiddeld = BruteMeanDistance(SquareCcw(10.0), {}, {BottomEdge(ver)}, 0.02);
        EXPECT_NEAR(brandruimtes[k].cdiepte, 4.0 * gemiddeld, relTol * 4.0 * gemiddeld);
    }
}

TEST_F(FloorAreaAndDepth, IndustrieDepthFromTheAreaAlone) {
    const int k = AddRingCompartment("K", SquareCcw(20.0), 0.0, 3.0, 0.0, "industrie");
    Window("W1", k, 1, 2.0, 2.0);
    Collect(k);
    EXPECT_TRUE(BerekenOppervlakEnDiepte(k, false));
    EXPECT_NEAR(brandruimtes[k].cdiepte, 4.0 / 20.0, 1e-9);
}

TEST_F(FloorAreaAndDepth, OnlyRoofOpeningsGiveTheirOwnDepth) {
    struct Geval {
        double brandwerend;
        double cdiepte;
        bool actief, gelukt;
    };
    for (const Geval& g : {Geval{0.0, 4.0, true, true}, Geval{0.5, 0.0, false, false}}) {
        SCOPED_TRACE(g.brandwerend);
        Reset();
        const int k = Room();
        AddWindow("N1", Gevel(k, 1), k, 4.0, 0.5, 2.0, 1.5); // burning, not flaming
        const int d = AddRoofOpening("D1", "K", 4.0, 3.0);
        openingen[d].brandwerend = g.brandwerend;
        Collect(k);
        brandruimtes[k].ActieveDakopeningen = !g.actief;
        EXPECT_EQ(BerekenOppervlakEnDiepte(k, false), g.gelukt);
        EXPECT_NEAR(brandruimtes[k].cdiepte, g.cdiepte, 1e-9);
        EXPECT_EQ(brandruimtes[k].ActieveDakopeningen, g.actief);
    }
}

TEST_F(FloorAreaAndDepth, OnlyTheDepthKeepsTheAreas) {
    const int k = Room();
    const int w = Window("W1", k, 1, 2.0, 2.0);
    Collect(k);
    Tbrandruimte& r = brandruimtes[k];
    r.opp_eff = 7.0;
    r.omtrek = 8.0;
    r.PlafondOpp = 9.0;
    r.cdiepte = 0.0;
    r.wanden[1].c = {};
    EXPECT_TRUE(BerekenOppervlakEnDiepte(k, true));
    EXPECT_EQ(r.opp_eff, 7.0);
    EXPECT_EQ(r.omtrek, 8.0);
    EXPECT_EQ(r.PlafondOpp, 9.0);
    const double gemiddeld = BruteMeanDistance(SquareCcw(10.0), {}, {BottomEdge(w)}, 0.02);
    EXPECT_NEAR(r.cdiepte, 4.0 * gemiddeld, relTol * 4.0 * gemiddeld);
    EXPECT_TRUE(Near(r.wanden[1].c, {0.0, 3.0, 0.0}, 1e-12));
}

TEST_F(FloorAreaAndDepth, WallCornersAndArea) {
    const int k = Room();
    Window("W1", k, 1, 2.0, 2.0);
    Collect(k);
    BerekenOppervlakEnDiepte(k, false);
    const Tbrandruimte& r = brandruimtes[k];
    ASSERT_EQ(r.wanden.size(), 5u);
    // Wall 1 is facade K_1 from (0, 0) to (10, 0): floor corners a, b and ceiling corners c, d.
    EXPECT_TRUE(Near(r.wanden[1].a, {0.0, 0.0, 0.0}, 1e-12));
    EXPECT_TRUE(Near(r.wanden[1].b, {10.0, 0.0, 0.0}, 1e-12));
    EXPECT_TRUE(Near(r.wanden[1].c, {0.0, 3.0, 0.0}, 1e-12));
    EXPECT_TRUE(Near(r.wanden[1].d, {10.0, 3.0, 0.0}, 1e-12));
    EXPECT_TRUE(Near(r.wanden[3].a, {10.0, 0.0, -10.0}, 1e-12));
    EXPECT_NEAR(BerekenWandOppervlak(k), 120.0, 1e-9);
}

TEST_F(FloorAreaAndDepth, WallAreaLeavesOutConnectingFacades) {
    // A 10 x 10 m room around a 2 x 2 m patio reached through the connecting facade V, listed twice in the ring.
    const int s1 = AddFacade("S1", 0.0, 0.0, 5.0, 0.0, 3.0);
    const int v = AddFacade("V", 5.0, 0.0, 5.0, -4.0, 3.0);
    const int p1 = AddFacade("P1", 5.0, -4.0, 4.0, -4.0, 3.0);
    const int pw = AddFacade("Pw", 4.0, -4.0, 4.0, -6.0, 3.0);
    const int ps = AddFacade("Ps", 4.0, -6.0, 6.0, -6.0, 3.0);
    const int pe = AddFacade("Pe", 6.0, -6.0, 6.0, -4.0, 3.0);
    const int p5 = AddFacade("P5", 6.0, -4.0, 5.0, -4.0, 3.0);
    const int s2 = AddFacade("S2", 5.0, 0.0, 10.0, 0.0, 3.0);
    const int e = AddFacade("E", 10.0, 0.0, 10.0, -10.0, 3.0);
    const int n = AddFacade("N", 10.0, -10.0, 0.0, -10.0, 3.0);
    const int w = AddFacade("W", 0.0, -10.0, 0.0, 0.0, 3.0);
    const int k = AddCompartment("K", {s1, v, p1, pw, ps, pe, p5, v, s2, e, n, w}, 0.0, 3.0);
    Window("W1", k, 10, 2.0, 2.0);
    Collect(k);
    EXPECT_TRUE(BerekenOppervlakEnDiepte(k, false));
    const Tbrandruimte& r = brandruimtes[k];
    // The patio is cut out of the floor; the corners before each run of V lie 1 mm back along the previous wall.
    EXPECT_NEAR(r.opp_eff, 96.0, 0.01);
    EXPECT_NEAR(r.omtrek, 48.0, 0.01);
    // The other ten walls, 3 m high; S1 and P5 are 1 mm shorter.
    EXPECT_NEAR(BerekenWandOppervlak(k), 3.0 * (48.0 - 0.002), 1e-6);
}

TEST_F(FloorAreaAndDepth, SampleTriangles) {
    const int k = Room();
    Window("W1", k, 1, 2.0, 2.0);
    Collect(k);
    // A triangle with one side too short for a row of sample points, and one without any extent, contribute 0.
    EXPECT_EQ(GemiddeldeAfstand({1, 0, -1}, {1.0001, 0, -1}, {9, 0, -1}, 1000), 0.0);
    EXPECT_EQ(GemiddeldeAfstand({1, 0, -1}, {1, 0, -1}, {1, 0, -1}, 1000), 0.0);
    EXPECT_EQ(GemiddeldeAfstand({1, 0, -1}, {1, 0, -1}, {1, 0, -1}, 0), 0.0);
    // Without a flaming opening every point is at distance 0.
    WisBrandendeOpeningen();
    EXPECT_EQ(GemiddeldeAfstand({1, 0, -1}, {9, 0, -1}, {1, 0, -9}, 1000), 0.0);
}

TEST_F(FloorAreaAndDepth, UnderATiltedWindowTheEarlierEditionsMeasureZero) {
    // Facade K_1 leans 30 degrees into the room; a 4 m window from 0.5 m up to 3 m along the face.
    const int g1 = AddFacade("K_1", 0.0, 0.0, 10.0, 0.0, 3.0, 0.0, 0.0, 60.0);
    const int g2 = AddFacade("K_2", 10.0, 0.0, 10.0, -10.0, 3.0);
    const int g3 = AddFacade("K_3", 10.0, -10.0, 0.0, -10.0, 3.0);
    const int g4 = AddFacade("K_4", 0.0, -10.0, 0.0, 0.0, 3.0);
    const int k = AddCompartment("K", {g1, g2, g3, g4}, 0.0, 3.0);
    const int w = AddWindow("W1", g1, k, 3.0, 0.5, 4.0, 2.5);
    const TOpening& o = openingen[w];
    ASSERT_LT(o.LB.Z, o.LO.Z - 1.0); // the top edge lies over the floor
    Collect(k);
    // A triangle within the window's plan footprint.
    const TVectorj A{4.0, 0.0, o.LO.Z - 0.1};
    const TVectorj B{6.0, 0.0, o.LO.Z - 0.1};
    const TVectorj C{4.0, 0.0, o.LB.Z + 0.1};
    SelectNormVersion("NEN6068_2016", false);
    EXPECT_EQ(GemiddeldeAfstand(A, B, C, 1000), 0.0);
    // From 2020 only the bottom edge counts.
    SelectNormVersion("NEN6068_2020", false);
    EXPECT_GT(GemiddeldeAfstand(A, B, C, 1000), 0.1);
}

TEST_F(FloorAreaAndDepth, FloorWithoutAreaGivesNoDepth) {
    // Three facades on one line enclose nothing.
    const int a = AddFacade("A", 0.0, 0.0, 10.0, 0.0, 3.0);
    const int b = AddFacade("B", 10.0, 0.0, 5.0, 0.0, 3.0);
    const int c = AddFacade("C", 5.0, 0.0, 0.0, 0.0, 3.0);
    for (const char* soort : {"brandruimte", "industrie"}) {
        SCOPED_TRACE(soort);
        const int k = AddCompartment(std::string("K") + soort, {a, b, c}, 0.0, 3.0, soort);
        AddRoofOpening(std::string("D") + soort, brandruimtes[k].naam, 4.0, 3.0);
        EXPECT_FALSE(BerekenOppervlakEnDiepte(k, false));
        EXPECT_TRUE(std::isfinite(brandruimtes[k].opp_eff));
        EXPECT_LT(brandruimtes[k].opp_eff, 1e-6);
        EXPECT_EQ(brandruimtes[k].cdiepte, 0.0);
    }
}

} // namespace
} // namespace qvtest
