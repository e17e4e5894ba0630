// Camera placement: "Centreer model" on an empty model, on one facade and while an underlay is placed; centring on
// a facade and on an opening.
#include <gtest/gtest.h>

#include <cmath>

#include "view3d/cameracentre.h"
#include "view3d/scene_fixture.h"

namespace qvtest {
namespace {

using namespace qv;

// Scene units compared to 1e-9: the placement is plain arithmetic.
constexpr double kTol = 1e-9;

void ExpectVec(const scene::Vec3& a, const scene::Vec3& b, double tol = kTol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class CameraCentre : public SceneTest {
protected:
    // One shown facade from (x0, 0, z0) to (x1, 0, z1), 6 m high, facing `normaal`.
    Tgevel& Gevel(double x0, double z0, double x1, double z1, TVectorj normaal = {0, 0, 1}) {
        gevels.resize(2);
        nrgevels = 1;
        Tgevel& g = gevels[1];
        g.a = {x0, 0, z0};
        g.b = {x1, 0, z1};
        g.c = {x0, 6, z0};
        g.d = {x1, 6, z1};
        g.normaal = normaal;
        g.zichtnivomin = 0.0;
        g.zichtnivomax = 6.0;
        g.schilderen = true;
        return g;
    }
    scene::Camera& Cam() { return V().GLCamera1; }
};

TEST_F(CameraCentre, EmptyModelIsSeenFromStraightAboveAtScaleOneTenth) {
    tekenopties.noordpijl = true;
    tekstschaal = 1.0;
    V().btn_herstelpositie.click();
    ExpectVec(V().DummyCube1.scale(), {0.1, 0.1, 0.1});
    ExpectVec(V().DummyCube2.position(), {0, 0, 0});
    EXPECT_NEAR(Cam().distanceToTarget(), 10.0, kTol);
    ExpectVec(Cam().eye(), {0, 10, 0});
    ExpectVec(Cam().viewDirection(), {0, -1, 0});
    EXPECT_NEAR(Cam().focalLength(), 500.0, kTol);
    EXPECT_NEAR(Cam().sceneScale(), 0.25, kTol);
    EXPECT_FALSE(modelgecentreerd);
    ExpectVec(V().ArrowLine1.scale(), {0.5, 0.5, 0.5}); // 25 x 1 / 50
    EXPECT_TRUE(V().ArrowLine1.visible());
}

TEST_F(CameraCentre, OneFacadeOf20By6FitsAtScaleOneQuarter) {
    Gevel(10, 4, 30, 4);
    V().btn_herstelpositie.click();
    ExpectVec(V().DummyCube1.scale(), {0.25, 0.25, 0.25});
    ExpectVec(V().DummyCube2.position(), scene::Vec3{20, 3, 4} * 0.25);
    EXPECT_TRUE(modelgecentreerd);
    // One pitch of -45 degrees: the camera 10 units away, raised halfway.
    ExpectVec(Cam().eye() - V().DummyCube2.position(), {0, 10 / std::sqrt(2.0), 10 / std::sqrt(2.0)});
    EXPECT_NEAR(V().ArrowLine1.position().y, -5.0 * 3.0 / 20.0 - 0.1, kTol);
}

TEST_F(CameraCentre, AFacadeAlongTheDepthAxisIsCentredOnItsWholeLength) {
    Gevel(2, 0, 2, 20, {1, 0, 0});
    V().btn_herstelpositie.click();
    ExpectVec(V().DummyCube2.position(), scene::Vec3{2, 3, 10} * 0.25);
}

TEST_F(CameraCentre, WhileAnUnderlayIsPlacedItsPlaneFillsTheView) {
    Gevel(10, 4, 30, 4);
    schalingactief = true;
    V().plattegrond.setWidth(40);
    V().plattegrond.setHeight(30);
    V().btn_herstelpositie.click();
    ExpectVec(V().DummyCube1.scale(), {0.25, 0.25, 0.25}); // 5 / (40 / 2)
    ExpectVec(V().DummyCube2.position(), {0, 0, 0});
    onderleggerbestand = "G1";
    V().gevelaanzicht.setWidth(4);
    V().gevelaanzicht.setHeight(3);
    V().btn_herstelpositie.click();
    ExpectVec(V().DummyCube1.scale(), {1, 1, 1}); // at least 10: 5 / (10 / 2)
    schalingactief = false;
    onderleggerbestand.clear();
}

// Models in site coordinates, as IFC files give them, lie far from the origin on either side: the box is theirs alone.
TEST_F(CameraCentre, AModelFarFromTheOriginFitsAsOneNearIt) {
    struct Geval {
        double x0, z0, x1, z1;
    };
    for (const Geval& g : {Geval{1240, 458, 1260, 458}, Geval{-1260, -2000, -1240, -2000}, Geval{5, 1500, 5, 1520}}) {
        SCOPED_TRACE(g.x0);
        Gevel(g.x0, g.z0, g.x1, g.z1);
        V().btn_herstelpositie.click();
        ExpectVec(V().DummyCube1.scale(), {0.25, 0.25, 0.25});
        ExpectVec(V().DummyCube2.position(), scene::Vec3{(g.x0 + g.x1) / 2, 3, (g.z0 + g.z1) / 2} * 0.25);
    }
}

TEST_F(CameraCentre, CentringOnAFacadePutsItsPointBehindTheTarget) {
    Tgevel& g = Gevel(10, 4, 30, 4);
    g.zichtnivomin = 1.0;
    V().btn_herstelpositie.click();
    CentreerOpGevel(1, 40, 45);
    EXPECT_FALSE(gevelsverborgen);
    const scene::Vec3 t = V().DummyCube2.position();
    // The facade's point of interest (the middle of a and d in plan, at its lowest shown level) in the world.
    const scene::Vec3 punt = V().DummyCube1.worldMatrix().transformPoint({20, 1, 4});
    ExpectVec(punt, t - scene::Vec3{0, 0, 0.1 * 0.25});
    EXPECT_NEAR(Cam().distanceToTarget(), 40 * 0.25, kTol);
    EXPECT_NEAR(Cam().focalLength() * Cam().sceneScale(), 500.0 * 0.25, 1e-6); // the picture keeps its size
    EXPECT_NEAR(Cam().viewDirection().y, -std::sqrt(0.5), kTol);               // pitched down 45 degrees

    g.schilderen = false;
    g.onzichtbaar = true;
    CentreerOpGevel(1, 40, 0);
    EXPECT_FALSE(gevels[1].onzichtbaar);
    EXPECT_TRUE(gevelsverborgen);
}

TEST_F(CameraCentre, CentringOnAnOpeningLooksAtItsMiddle) {
    Gevel(10, 4, 30, 4);
    openingen.resize(2);
    nropeningen = 1;
    TOpening& o = openingen[1];
    o.g_index = 1;
    o.MM = {15, 2, 4};
    o.normaal = {0, 0, 1};
    V().btn_herstelpositie.click();
    CentreerOpOpening(1, 10, 0);
    const scene::Vec3 punt = V().DummyCube1.worldMatrix().transformPoint({15, 2, 4});
    ExpectVec(punt, V().DummyCube2.position() - scene::Vec3{0, 0, 0.025});
    ExpectVec(Cam().viewDirection(), {0, 0, -1});
    o.g_index = 0; // no facade: nothing happens
    V().DummyCube1.setPosition({7, 7, 7});
    CentreerOpOpening(1, 10, 0);
    ExpectVec(V().DummyCube1.position(), {7, 7, 7});
}

} // namespace
} // namespace qvtest
