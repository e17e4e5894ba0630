// Picking: the facade or opening under the pointer from the viewer's line of sight, with the in-plane tolerance for
// windows, the front-side rule, the smaller of two windows at one depth, the level band, roof openings only in
// front of the camera, and a pointer whose line of sight cannot be formed.
#include "view3d/picking.h"
#include "view3d/view3dstate.h"
#include "view3d/viewcommands.h"

#include <cmath>
#include <limits>

#include "view3d/view_fixture.h"

namespace {

using namespace qv;

class Picking : public qvtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        gevel = Gevel("G1", {-5, 0, 0}, {5, 0, 0}, 3.0);
    }
    // Presses the middle of the viewer, which looks at the camera target.
    static void DrukMidden() { Druk(100, 50); }
    int gevel = 0;
};

TEST_F(Picking, WindowFromItsFrontButNotFromBehind) {
    const int raam = Raam("R1", gevel, -1, 1, 0.5, 2.5);
    DrukMidden();
    EXPECT_EQ(gekozengevel, "R1");
    EXPECT_TRUE(muisisopening);
    EXPECT_EQ(muisopening, raam);
    EXPECT_EQ(muisgevel, gevel);
    // The facade hit lies 5 m from its left corner and 1 m up.
    EXPECT_NEAR(muisrechts, 5.0, 1e-6);
    EXPECT_NEAR(muisomhoog, 1.0, 1e-6);

    Kijk({0.0, 1.0, -10.0}, {0.0, 1.0, 0.0});
    DrukMidden();
    EXPECT_EQ(gekozengevel, "G1");
    EXPECT_FALSE(muisisopening);
    EXPECT_EQ(muisopening, 0);
    EXPECT_EQ(muisgevel, gevel);
}

TEST_F(Picking, SmallerWindowAtTheSameDepthWinsWhateverTheOrder) {
    struct Geval {
        bool kleinEerst;
    };
    for (const Geval g : {Geval{true}, Geval{false}}) {
        openingen.resize(1);
        nropeningen = 0;
        if (g.kleinEerst) {
            Raam("klein", gevel, -0.5, 0.5, 0.5, 1.5);
            Raam("groot", gevel, -2, 2, 0.2, 2.8);
        } else {
            Raam("groot", gevel, -2, 2, 0.2, 2.8);
            Raam("klein", gevel, -0.5, 0.5, 0.5, 1.5);
        }
        DrukMidden();
        EXPECT_EQ(gekozengevel, "klein") << "small window first: " << g.kleinEerst;
    }
}

TEST_F(Picking, OnlyTheFacadesVisibleBandCanBePicked) {
    // The pointer meets the facade at a third of its height.
    struct Geval {
        double min, max;
        bool geraakt;
    };
    for (const Geval g : {Geval{0.0, 1.0, true}, Geval{0.5, 1.0, false}, Geval{0.0, 0.3, false}}) {
        gevels[static_cast<size_t>(gevel)].zpickmin = g.min;
        gevels[static_cast<size_t>(gevel)].zpickmax = g.max;
        DrukMidden();
        EXPECT_EQ(muisgevel, g.geraakt ? gevel : 0) << g.min << ".." << g.max;
        EXPECT_EQ(gekozengevel, g.geraakt ? "G1" : "");
    }
}

TEST_F(Picking, HiddenUndrawnAndVoidFacades) {
    struct Geval {
        bool onzichtbaar, schilderen, vide;
        const char* brand;
        bool geraakt;
    };
    const Geval gevallen[] = {{true, true, false, "geblust", false},
                              {false, false, false, "geblust", false},
                              {false, true, true, "geblust", true},
                              {false, true, true, "A", false}};
    for (const Geval& g : gevallen) {
        Tgevel& f = gevels[static_cast<size_t>(gevel)];
        f.onzichtbaar = g.onzichtbaar;
        f.schilderen = g.schilderen;
        f.VideOfDakGevel = g.vide;
        brandcombotekst = g.brand;
        DrukMidden();
        EXPECT_EQ(muisgevel, g.geraakt ? gevel : 0);
    }
    brandcombotekst = "geblust";
}

TEST_F(Picking, RoofOpeningOnlyInFrontOfTheCamera) {
    // A compartment whose roof lies at 3 m, and a roof opening around the plan point (0, z0).
    const int b = Brandruimte("B1", "G1", 0.0, 3.0);
    auto dakraam = [&](double z0) {
        openingen.resize(1);
        TOpening o;
        o.name = "D1";
        o.DakopeningB_index = b;
        o.schilderen = true;
        o.AantalGevels = 4;
        o.posarr = {{}, {-1, 3, z0 - 1}, {1, 3, z0 - 1}, {1, 3, z0 + 1}, {-1, 3, z0 + 1}};
        openingen.push_back(o);
        nropeningen = 1;
    };
    gevels[static_cast<size_t>(gevel)].schilderen = false;
    // Looking down from (0, 5, 5) at the origin: the roof plane is met at (0, 3, 3), in front of the camera.
    Kijk({0, 5, 5}, {0, 0, 0});
    dakraam(3.0);
    DrukMidden();
    EXPECT_EQ(gekozengevel, "D1");
    EXPECT_EQ(muisopening, 1);
    // Looking down from (0, 1, 5): the roof plane above is met only behind the camera, at (0, 3, 15).
    Kijk({0, 1, 5}, {0, 0, 0});
    dakraam(15.0);
    DrukMidden();
    EXPECT_EQ(gekozengevel, "");
    EXPECT_EQ(muisopening, 0);
}

TEST_F(Picking, NoLineOfSightPicksNothing) {
    Raam("R1", gevel, -1, 1, 0.5, 2.5);
    DrukMidden();
    ASSERT_EQ(gekozengevel, "R1");
    // A model root scaled to nothing gives no model coordinates; the pick is cleared, nothing throws.
    v().DummyCube1.setScale(0.0);
    EXPECT_NO_THROW(DrukMidden());
    EXPECT_EQ(gekozengevel, "");
    EXPECT_EQ(muisgevel, 0);
    v().DummyCube1.setScale(1.0);
    v().DummyCube1.setPosition({std::numeric_limits<double>::quiet_NaN(), 0, 0});
    EXPECT_NO_THROW(Beweeg(100, 50));
    EXPECT_EQ(gekozengevel, "");
}

TEST_F(Picking, PressRecordsItsPositionAndAppliesAChangedFilter) {
    int updates = 0;
    v().updatebtn.onClick = [&] { ++updates; };
    Druk(37, 21);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(v().mdx, 37);
    EXPECT_EQ(v().gdy, 21);
    v().Enkel_blok.setText("G");
    Druk(40, 20);
    EXPECT_EQ(updates, 1);
}

// A press on an object ends the Space cycling through the facade editor's quick-selection list; a press on
// nothing leaves the list and its position.
TEST_F(Picking, PressOnAnObjectEndsTheQuickSelectionCycle) {
    auto lijst = [this] {
        v().snel_selectie.setItems({"1", "2"});
        v().snelselectiepositie = 2;
    };
    lijst();
    Kijk({0.0, 1.0, 10.0}, {0.0, 1.0, 20.0}); // looking away from the facade
    DrukMidden();
    ASSERT_EQ(gekozengevel, "");
    EXPECT_EQ(v().snel_selectie.count(), 2);
    EXPECT_EQ(v().snelselectiepositie, 2);
    Kijk({0.0, 1.0, 10.0}, {0.0, 1.0, 0.0});
    DrukMidden();
    ASSERT_EQ(gekozengevel, "G1");
    EXPECT_EQ(v().snel_selectie.count(), 0);
    EXPECT_EQ(v().snelselectiepositie, 0);
}

TEST_F(Picking, DrawingPlaneCrossing) {
    tekenniveau = 0.0;
    const TVectorj r = SnijSegmentMetHulpvlak({2, 5, 3}, {2, -5, 3});
    EXPECT_NEAR(r.Y, 2.0, 1e-12);
    EXPECT_NEAR(r.Z, 3.0, 1e-12);
    const TVectorj parallel = SnijSegmentMetHulpvlak({0, 1, 0}, {1, 1, 0});
    EXPECT_EQ(parallel.X, 1.0);
    EXPECT_EQ(parallel.Y, -1.0);
}

} // namespace
