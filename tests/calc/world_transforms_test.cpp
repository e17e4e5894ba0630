// Points in a facade's or an opening's own axes placed in the model, and the resets of flows and burning marks.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/fire_fixture.h"
#include "calc/worldtransforms.h"
#include "check/burningopenings.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

class WorldTransforms : public FireTest {};

TEST_F(WorldTransforms, FacadeFrameExample) {
    const int g = AddFacade("G", 0.0, 0.0, 4.0, 0.0, 3.0);
    ASSERT_TRUE(Near(gevels[g].normaal, {0.0, 0.0, 1.0}, 1e-12));
    TVectorj p;
    // (1, 0, 0) + 2 * unit((0, 0, 1) x (4, 0, 0)) + (0, 0, 3), the cross product being (0, 4, 0).
    GevelNaarWereld({0.0, 0.0, 0.0}, g, p, 1.0, 2.0, 3.0);
    EXPECT_TRUE(Near(p, {1.0, 2.0, 3.0}, 1e-12));
    GevelNaarWereld({10.0, 1.0, -2.0}, g, p, 1.0, 2.0, 3.0);
    EXPECT_TRUE(Near(p, {11.0, 3.0, 1.0}, 1e-12));
}

TEST_F(WorldTransforms, UpFollowsATiltedFacade) {
    // 60 degrees with the horizontal: "up" runs along the facade's face, so the slanted height reaches corner c.
    const int g = AddFacade("G", 0.0, 0.0, 4.0, 0.0, 3.0, 0.0, 0.0, 60.0);
    const Tgevel& G = gevels[g];
    TVectorj p;
    GevelNaarWereld(G.a, g, p, 0.0, 3.0 / std::cos(G.alfa), 0.0);
    EXPECT_TRUE(Near(p, G.c, 1e-9));
    GevelNaarWereld(G.a, g, p, 4.0, 3.0 / std::cos(G.alfa), 0.0);
    EXPECT_TRUE(Near(p, G.d, 1e-9));
}

TEST_F(WorldTransforms, OpeningFrame) {
    // A facade running along -Z with its outward normal +X; a window 1 m from its corner, 0.5 m up.
    const int k = AddRingCompartment("K", SquareCcw(10.0), 0.0, 3.0);
    const int g = brandruimtes[k].blokgevels[2]; // (10, 0) -> (10, -10)
    const int w = AddWindow("W", g, k, 1.0, 0.5, 2.0, 1.5);
    const TOpening& o = openingen[w];
    ASSERT_TRUE(Near(o.LO, {10.0, 0.5, -1.0}, 1e-12));
    TVectorj p;
    OpeningNaarWereld(o.LO, w, p, 1.0, 2.0, 3.0);
    EXPECT_TRUE(Near(p, {13.0, 2.5, -2.0}, 1e-12));
}

TEST_F(WorldTransforms, ZeroLengthBottomEdgeKeepsOnlyTheNormal) {
    const int g = AddFacade("G", 2.0, 0.0, 4.0, 0.0, 3.0);
    gevels[g].b = gevels[g].a;
    TVectorj p;
    GevelNaarWereld({1.0, 1.0, 1.0}, g, p, 5.0, 6.0, 2.0);
    EXPECT_TRUE(Near(p, {1.0, 1.0, 3.0}, 1e-12));
    // An index outside the table leaves the origin.
    GevelNaarWereld({1.0, 1.0, 1.0}, 99, p, 5.0, 6.0, 2.0);
    EXPECT_TRUE(Near(p, {1.0, 1.0, 1.0}, 0.0));
}

// Sets every mark and flow that the resets clear.
void Vul(TOpening& o) {
    o.brandend = true;
    o.flaming = true;
    o.AwH = 1.0;
    o.inuitflow = 2.0;
    o.nfrac = 0.4;
    o.EC2wind[3][3] = 0.7;
    o.EC2Muitmax = 0.7;
}

TEST_F(WorldTransforms, ResetsClearMarksFlowsAndLists) {
    const int k = AddRingCompartment("K", SquareCcw(10.0), 0.0, 3.0);
    const int a = AddWindow("A", brandruimtes[k].blokgevels[1], k, 1.0, 0.5, 2.0, 1.5);
    const int b = AddWindow("B", brandruimtes[k].blokgevels[2], k, 1.0, 0.5, 2.0, 1.5);
    for (const int o : {a, b})
        Vul(openingen[o]);

    WisOpeningDebieten();
    for (const int o : {a, b}) {
        const TOpening& r = openingen[o];
        EXPECT_TRUE(r.brandend && r.flaming);
        EXPECT_EQ(r.AwH, 0.0);
        EXPECT_EQ(r.inuitflow, 0.0);
        EXPECT_EQ(r.nfrac, 0.4);
        // Wind flows of an earlier analysis go with the other flows.
        EXPECT_EQ(r.EC2wind[3][3], 0.0);
        EXPECT_EQ(r.EC2Muitmax, 0.0);
    }

    SetBurningList({a, b});
    brandendeopeningen2 = {0, a, b};
    nrbrandendeopeningen2 = 2;
    for (const int o : {a, b})
        Vul(openingen[o]);
    WisBrandendeOpeningen();
    for (const int o : {a, b}) {
        const TOpening& r = openingen[o];
        EXPECT_FALSE(r.brandend || r.flaming);
        EXPECT_EQ(r.AwH + r.inuitflow + r.EC2Muitmax, 0.0);
    }
    EXPECT_EQ(nrbrandendeopeningen, 0);
    EXPECT_EQ(nrbrandendeopeningen2, 0);
    EXPECT_EQ(brandendeopeningen2.size(), 1u);
}

} // namespace
} // namespace qvtest
