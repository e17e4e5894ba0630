// Facades in the scene: faces, outline and name of a changed facade, clipping to the level filter's band (also of
// a facade without height), unchanged facades left alone, and double facades of a burning fire.
#include <gtest/gtest.h>

#include <cmath>

#include "view3d/facadescene.h"
#include "view3d/scene_fixture.h"

namespace qvtest {
namespace {

using namespace qv;

// Scene coordinates are the model's metres: compared to a micrometre.
constexpr double kTolFacadeScene = 1e-6;

void ExpectPuntFacadeScene(const scene::Vec3& p, double x, double y, double z) {
    EXPECT_NEAR(p.x, x, kTolFacadeScene);
    EXPECT_NEAR(p.y, y, kTolFacadeScene);
    EXPECT_NEAR(p.z, z, kTolFacadeScene);
}

class FacadeScene : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        V().vfBrandcombo.setItems({"geblust", "K"});
        V().vfBrandcombo.setItemIndex(0);
        tekenopties.geveltekstschaal = 1.0;
    }
    // Facade 1: 20 m along +X from the origin, `hoogte` high, facing +Z.
    Tgevel& Gevel(double hoogte = 6.0) {
        gevels.resize(2);
        nrgevels = 1;
        Tgevel& g = gevels[1];
        g.name = "G1";
        g.a = {0, 0, 0};
        g.b = {20, 0, 0};
        g.c = {0, hoogte, 0};
        g.d = {20, hoogte, 0};
        g.normaal = {0, 0, 1};
        g.v_rechts = {1, 0, 0};
        g.v_omhoog = {0, 1, 0};
        g.zichtnivomin = 0.0;
        g.zichtnivomax = hoogte;
        g.changed = true;
        g.schilderen = true;
        return g;
    }
};

TEST_F(FacadeScene, ChangedFacadeGetsFacesOutlineAndNameInFrontOfIt) {
    Gevel();
    tekengevels();
    const Tgevel& g = gevels[1];
    const scene::Polygon& voor = Poly(g.voorkantGL);
    ASSERT_EQ(voor.nodeCount(), 4);
    ExpectPuntFacadeScene(voor.node(0), 0, 0, 0); // a, b, d, c
    ExpectPuntFacadeScene(voor.node(2), 20, 6, 0);
    ExpectPuntFacadeScene(voor.node(3), 0, 6, 0);
    EXPECT_TRUE(voor.visible());
    const scene::Lines& l = Lijn(g.omlijningGL);
    ASSERT_EQ(l.nodeCount(), 5);
    ExpectPuntFacadeScene(l.node(0), 0, -0.01, 0.01);     // a: in front and lower
    ExpectPuntFacadeScene(l.node(1), 19.99, -0.01, 0.01); // b: also further in from the right edge
    ExpectPuntFacadeScene(l.node(4), 0, -0.01, 0.01);     // closed
    EXPECT_EQ(l.linePattern(), 0xFFFF);
    ExpectPuntFacadeScene(Poly(g.achterkantGL).node(0), 0, -0.01, -0.01); // 0.01 behind the facade plane
    const scene::SpaceText& t = Tekst(g.naamGL);
    EXPECT_EQ(t.text(), "G1");
    ExpectPuntFacadeScene(t.position(), 0, 0.5, 0.1);
    ExpectPuntFacadeScene(t.direction(), 0, 0, 1);
    ExpectPuntFacadeScene(t.scale(), 1.5, 1.5, 1.5);
    EXPECT_EQ(Kleur(voor), (scene::Color{0.35f, 0.35f, 0.35f, 1}));
    EXPECT_DOUBLE_EQ(gevels[1].a.Y, 0.0); // the table's corners stay
}

TEST_F(FacadeScene, LevelFilterBandClipsFacesOutlineAndBackFace) {
    Tgevel& g = Gevel();
    g.zichtnivomin = 2.0;
    g.zichtnivomax = 4.5;
    tekengevels();
    const scene::Polygon& voor = Poly(gevels[1].voorkantGL);
    ExpectPuntFacadeScene(voor.node(0), 0, 2.0, 0);
    ExpectPuntFacadeScene(voor.node(1), 20, 2.0, 0);
    ExpectPuntFacadeScene(voor.node(2), 20, 4.5, 0);
    ExpectPuntFacadeScene(voor.node(3), 0, 4.5, 0);
    ExpectPuntFacadeScene(Lijn(gevels[1].omlijningGL).node(3), 0, 4.5, 0.01);
    ExpectPuntFacadeScene(Poly(gevels[1].achterkantGL).node(0), 0, 1.99, -0.01);
}

TEST_F(FacadeScene, FacadeWithoutHeightIsDrawnUnclippedAndFinite) {
    Tgevel& g = Gevel(0.0);
    g.zichtnivomin = 1.0; // a band above the facade's only level
    g.zichtnivomax = 0.5;
    tekengevels();
    const scene::Polygon& voor = Poly(gevels[1].voorkantGL);
    for (int i = 0; i < voor.nodeCount(); ++i) {
        EXPECT_TRUE(std::isfinite(voor.node(i).x) && std::isfinite(voor.node(i).y)) << i;
        EXPECT_NEAR(voor.node(i).y, 0.0, kTolFacadeScene);
    }
}

TEST_F(FacadeScene, UnchangedOrHiddenFacadesAreNotTouched) {
    Tgevel& g = Gevel();
    tekengevels();
    const int voor = g.voorkantGL;
    const auto vorm = Poly(voor).shapeRevision();
    g.a.X = 5.0;
    g.changed = false;
    tekengevels();
    EXPECT_EQ(Poly(voor).shapeRevision(), vorm);
    g.changed = true;
    g.onzichtbaar = true;
    tekengevels();
    EXPECT_EQ(Poly(voor).shapeRevision(), vorm);
}

TEST_F(FacadeScene, DoubleFlamingFacadeIsRedrawnOnlyWithoutFire) {
    Tgevel& g = Gevel();
    g.dubbel = true;
    g.flaming = true;
    V().vfBrandcombo.setItemIndex(1);
    tekengevels();
    EXPECT_EQ(gevels[1].voorkantGL, 0);
    V().vfBrandcombo.setItemIndex(0);
    tekengevels();
    EXPECT_GT(gevels[1].voorkantGL, 0);
}

TEST_F(FacadeScene, FacadesOfVoidsAreRedrawnWheneverNoFireIsChosen) {
    Tgevel& g = Gevel();
    g.VideOfDakGevel = true;
    g.changed = false;
    g.zichtnivomin = 2.0; // not clipped: the facade of a void is drawn whole
    tekengevels();
    ASSERT_GT(gevels[1].voorkantGL, 0);
    ExpectPuntFacadeScene(Poly(gevels[1].voorkantGL).node(0), 0, 0, 0);
}

} // namespace
} // namespace qvtest
