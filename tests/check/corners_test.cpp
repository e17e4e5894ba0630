// Facade corner intersection: corners on the facade planes and on the inner faces, tilted planes, the 2 mm end
// tolerance, parallel and collinear facades.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "check/corners.h"
#include "fixtures.h"

namespace {

using namespace qvtest;
using qv::TVectorj;

class FacadeCorners : public ::testing::Test {
protected:
    void SetUp() override { ResetModel(); }
    const qv::Tgevel& G(int i) { return qv::gevels[i]; }
};

TEST_F(FacadeCorners, PerpendicularFacadesMeetOnPlanesAndInnerFaces) {
    // An L of two vertical facades (outward normals +Z and +X) with 0.3 m walls, meeting at (10, 0).
    const int a = AddFacade("A", 0.0, 0.0, 10.0, 0.0, 3.0, 0.0, 0.3);
    const int b = AddFacade("B", 10.0, 0.0, 10.0, -10.0, 3.0, 0.0, 0.3);
    struct Case {
        bool moveA, moveB, signA, signB;
        double marge;
        TVectorj want;
        bool meets;
    } const cases[] = {
        {false, false, false, false, 0.0, {10.0, 1.5, 0.0}, true},        // the corner of the facade lines
        {true, true, false, false, 0.0, {9.7, 1.5, -0.3}, true},          // both moved inwards (against the normals)
        {true, true, true, true, 0.0, {10.3, 1.5, 0.3}, false},           // along the normals: 0.3 m beyond both ends
        {true, false, false, false, 0.0, {10.0, 1.5, -0.3}, true},        // only A moved
        {true, true, false, false, 0.0001, {9.6999, 1.5, -0.3001}, true}, // wall thickness plus margin
    };
    for (const Case& c : cases) {
        TVectorj p;
        EXPECT_EQ(qv::SnijpuntGevelsMetMarge(G(a), G(b), c.moveA, 1.5, c.marge, c.moveB, c.signA, c.signB, p), c.meets);
        EXPECT_TRUE(Near(p, c.want, 1e-9));
    }
    TVectorj p;
    EXPECT_TRUE(qv::SnijpuntGevels(G(a), G(b), true, 1.5, true, false, false, p));
    EXPECT_TRUE(Near(p, {9.6999, 1.5, -0.3001}, 1e-9));
    // The model keeps its corners.
    EXPECT_TRUE(Near(G(a).a, {0.0, 0.0, 0.0}, 0.0));
    EXPECT_TRUE(Near(G(b).b, {10.0, 0.0, -10.0}, 0.0));
}

TEST_F(FacadeCorners, TiltedPlaneMovesByThicknessOverCosine) {
    // A tilted 30 degrees from the vertical (angle with the horizontal 60): its top edge leans inwards by
    // height * tan(30), and its plane moves 0.3 / cos(30) = 0.3464 horizontally.
    const int a = AddFacade("A", 0.0, 0.0, 10.0, 0.0, 4.0, 0.0, 0.3, 60.0);
    const int b = AddFacade("B", 10.0, 0.0, 10.0, -10.0, 4.0);
    const double shift = 0.3 / std::cos(std::numbers::pi / 6.0);
    EXPECT_NEAR(shift, 0.3464, 1e-4);
    TVectorj p;
    EXPECT_TRUE(qv::SnijpuntGevelsMetMarge(G(a), G(b), true, 0.0, 0.0, false, false, false, p));
    EXPECT_TRUE(Near(p, {10.0, 0.0, -shift}, 1e-9));
    EXPECT_TRUE(qv::SnijpuntGevelsMetMarge(G(a), G(b), true, 3.0, 0.0, false, false, false, p));
    EXPECT_TRUE(Near(p, {10.0, 3.0, -3.0 * std::tan(std::numbers::pi / 6.0) - shift}, 1e-9));
}

TEST_F(FacadeCorners, EndsMayFallShortByTwoMillimetres) {
    struct Case {
        double gap;
        bool meets;
    } const cases[] = {{0.0, true}, {0.001, true}, {0.0019, true}, {0.003, false}, {0.01, false}};
    for (const Case& c : cases) {
        ResetModel();
        // A is 1 m long; B stands across A's line, gap beyond A's end.
        const int a = AddFacade("A", 0.0, 0.0, 1.0, 0.0, 3.0);
        const int b = AddFacade("B", 1.0 + c.gap, 0.0, 1.0 + c.gap, -5.0, 3.0);
        TVectorj p;
        EXPECT_EQ(qv::SnijpuntGevelsMetMarge(G(a), G(b), false, 0.0, 0.0, false, false, false, p), c.meets)
            << "gap " << c.gap;
        EXPECT_TRUE(Near(p, {1.0 + c.gap, 0.0, 0.0}, 1e-9)); // the point is written in any case
    }
    // The same tolerance at B's ends: B reaching 3 mm short of A's line (B is 5 m long: 0.0006 of it).
    const int a = AddFacade("A2", 0.0, 0.0, 10.0, 0.0, 3.0);
    const int b = AddFacade("B2", 5.0, -0.003, 5.0, -5.0, 3.0);
    TVectorj p;
    EXPECT_FALSE(qv::SnijpuntGevelsMetMarge(G(a), G(b), false, 0.0, 0.0, false, false, false, p));
}

TEST_F(FacadeCorners, ParallelFacadesDoNotMeet) {
    const int a = AddFacade("A", 0.0, 0.0, 10.0, 0.0, 3.0);
    const int b = AddFacade("B", 0.0, -5.0, 10.0, -5.0, 3.0);
    TVectorj p;
    EXPECT_FALSE(qv::SnijpuntGevelsMetMarge(G(a), G(b), false, 0.0, 0.0, false, false, false, p));
    // The intersection routine leaves its parameter at 10: the point lies ten lengths along A.
    EXPECT_TRUE(Near(p, {100.0, 0.0, 0.0}, 1e-9));
}

TEST_F(FacadeCorners, FacadesInLineMeetAtTheirSharedEnd) {
    const int a = AddFacade("A", 0.0, 0.0, 10.0, 0.0, 3.0);
    const int b = AddFacade("B", 10.0, 0.0, 20.0, 0.0, 3.0);
    const int back = AddFacade("C", 20.0, 0.0, 10.0, 0.0, 3.0); // same line, opposite normal
    const int apart = AddFacade("D", 12.0, 0.0, 20.0, 0.0, 3.0);
    TVectorj p;
    EXPECT_TRUE(qv::SnijpuntGevelsMetMarge(G(a), G(b), false, 0.0, 0.0, false, false, false, p));
    EXPECT_TRUE(Near(p, {10.0, 0.0, 0.0}, 1e-9));
    EXPECT_TRUE(qv::SnijpuntGevelsMetMarge(G(a), G(back), false, 0.0, 0.0, false, false, false, p));
    EXPECT_TRUE(Near(p, {10.0, 0.0, 0.0}, 1e-9));
    EXPECT_FALSE(qv::SnijpuntGevelsMetMarge(G(a), G(apart), false, 0.0, 0.0, false, false, false, p));

    // Normals of facades in line count as equal within 0.001 rad on either side (an angle just below 2 pi is
    // the same direction); a larger difference keeps the facades apart.
    struct Case {
        double dx; // X of B's normal (0, 0, 1) before normalising
        bool meets;
    } const cases[] = {{1e-9, true}, {-1e-9, true}, {-0.0009, true}, {0.01, false}, {-0.01, false}};
    for (const Case& c : cases) {
        qv::Tgevel tilted = G(b);
        tilted.normaal = qv::VecNormalize({c.dx, 0.0, 1.0});
        EXPECT_EQ(qv::SnijpuntGevelsMetMarge(G(a), tilted, false, 0.0, 0.0, false, false, false, p), c.meets) << c.dx;
    }
}

TEST_F(FacadeCorners, FacadeWithoutHeightMeetsOnItsBottomEdge) {
    const int a = AddFacade("A", 0.0, 0.0, 10.0, 0.0, 0.0);
    const int b = AddFacade("B", 10.0, 0.0, 10.0, -10.0, 3.0);
    TVectorj p;
    EXPECT_TRUE(qv::SnijpuntGevelsMetMarge(G(a), G(b), false, 1.0, 0.0, false, false, false, p));
    EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Z));
    EXPECT_NEAR(p.X, 10.0, 1e-9);
    EXPECT_NEAR(p.Z, 0.0, 1e-9);
}

} // namespace
