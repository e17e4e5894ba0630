// Compartments in the scene: walls with and without thickness, walls outside a facade's visible band, voids of the
// chosen fire, and floors and roofs by fire and display options.
#include <gtest/gtest.h>

#include "view3d/compartmentscene.h"
#include "view3d/scene_fixture.h"

namespace qvtest {
namespace {

using namespace qv;

// Scene coordinates are the model's metres: compared to a micrometre.
constexpr double kTolCompartmentScene = 1e-6;

class CompartmentScene : public SceneTest {
protected:
    // Compartment K of SquareRoom with walls of the given thickness, drawn by one update.
    void Kamer(const std::string& dikte) {
        SquareRoom(1, 1, 1, "K");
        for (int r = 1; r <= 4; ++r)
            Facades().setCell(9, r, dikte);
        Update();
        ASSERT_EQ(nrbrandruimten, 1);
    }
    // Draws the walls of compartment 1 again.
    void TekenOpnieuw() {
        brandruimtes[1].changed = true;
        BrandruimteGLVrijgeven(1);
        tekenwanden(1);
    }
    const TWand& Wand(int i) { return brandruimtes[1].wanden[static_cast<size_t>(i)]; }
};

TEST_F(CompartmentScene, WallOfZeroThicknessHasOutlineAndStoreyLineButNoFacesAndNoCutLine) {
    Kamer("");
    for (int i = 1; i <= 4; ++i) {
        const TWand& w = Wand(i);
        EXPECT_EQ(w.wandvlakGL, 0) << i;
        EXPECT_EQ(w.topvlakGL, 0) << i;
        ASSERT_GT(w.omlijningGL, 0) << i;
        EXPECT_TRUE(Lijn(w.omlijningGL).visible()) << i;
        EXPECT_EQ(Lijn(w.omlijningGL).nodeCount(), 9);
        ASSERT_GT(w.verdiepingslijnGL, 0) << i;
        EXPECT_TRUE(Lijn(w.verdiepingslijnGL).visible()) << i;
        EXPECT_FALSE(Lijn(w.snijlijnGL).visible()) << i;
    }
}

TEST_F(CompartmentScene, ThickWallGetsAWallFaceAndATopFaceJustBelowItsTop) {
    Kamer("0.3");
    const TWand& w = Wand(1);
    ASSERT_GT(w.wandvlakGL, 0);
    ASSERT_GT(w.topvlakGL, 0);
    const scene::Polygon& top = Poly(w.topvlakGL);
    ASSERT_EQ(top.nodeCount(), 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(top.node(k).y, 3.0 - 0.04, kTolCompartmentScene) << k;
    const scene::Polygon& wand = Poly(w.wandvlakGL);
    EXPECT_NEAR(wand.node(0).y, 3.0, kTolCompartmentScene); // IR, IL at the top, BL, BR at the floor
    EXPECT_NEAR(wand.node(2).y, 0.0, kTolCompartmentScene);
    EXPECT_TRUE(wand.visible());
    EXPECT_EQ(Kleur(wand), (scene::Color{0.3f, 0.3f, 0.0f, 1.0f}));
    EXPECT_TRUE(Lijn(w.snijlijnGL).visible());
}

TEST_F(CompartmentScene, WallsBelowAFacadesBandAreSkippedButAVoidIgnoresTheBand) {
    Kamer("0.3");
    gevels[1].zichtnivomin = 5.0; // facade K1 shows only above the compartment
    TekenOpnieuw();
    EXPECT_FALSE(Wand(1).tekenen && Wand(1).wandvlakGL > 0);
    EXPECT_EQ(Wand(1).omlijningGL, 0);
    EXPECT_GT(Wand(2).omlijningGL, 0);
    brandruimtes[1].soort = "vide";
    V().vfBrandcombo.setItems({"geblust"});
    V().vfBrandcombo.setItemIndex(0);
    TekenOpnieuw();
    EXPECT_GT(Wand(1).omlijningGL, 0);
    EXPECT_EQ(Wand(1).wandvlakGL, 0); // a void has no faces
}

TEST_F(CompartmentScene, WithAFireOnlyItsOwnVoidsGetWalls) {
    Kamer("");
    Tbrandruimte& b = brandruimtes[1];
    b.soort = "vide";
    V().vfBrandcombo.setItems({"geblust", "A", "AB"});
    struct Case {
        const char* naam;
        int brand;
        bool wanden;
    } const cases[] = {{"A#1", 1, true}, {"a#1", 1, true}, {"AB#1", 1, false}, {"A", 1, false}, {"X#2", 0, true}};
    for (const Case& c : cases) {
        b.naam = c.naam;
        V().vfBrandcombo.setItemIndex(c.brand);
        TekenOpnieuw();
        EXPECT_EQ(Wand(1).omlijningGL > 0, c.wanden) << c.naam;
    }
}

TEST_F(CompartmentScene, FloorShowsOnlyForTheFireAndRoofsFollowTheCeilingOptions) {
    SquareRoom(1, 1, 1, "A");
    SquareRoom(5, 2, 2, "B", 30.0);
    tekenopties.plafonds = true;
    tekenopties.brandplafond = false;
    Update();
    KiesBrand("A");
    V().updatebtn.click();
    ASSERT_TRUE(brandruimtes[1].brandend);
    const Tbrandruimte& a = brandruimtes[1];
    const Tbrandruimte& b = brandruimtes[2];
    EXPECT_TRUE(Poly(a.vloervlakGL).visible());
    EXPECT_FALSE(Poly(b.vloervlakGL).visible());
    EXPECT_FALSE(Poly(a.dakvlakGL).visible());
    EXPECT_TRUE(Poly(b.dakvlakGL).visible());
    EXPECT_EQ(Kleur(Poly(a.vloervlakGL)), (scene::Color{1.0f, 0.1f, 0.1f, 1.0f}));
    EXPECT_EQ(Kleur(Poly(b.dakvlakGL)), (scene::Color{0.1843f, 0.3098f, 0.1843f, 1.0f}));

    // The floor lies 0.025 above its outline, closed by the first point again; the roof on its outline.
    tekendakvloer(1, 0, true);
    const scene::Polygon& vloer = Poly(a.vloervlakGL);
    ASSERT_EQ(vloer.nodeCount(), a.PosarrNr + 1);
    EXPECT_NEAR(vloer.node(0).y, a.Posarr[1].Y + 0.025, kTolCompartmentScene);
    EXPECT_EQ(vloer.node(a.PosarrNr), vloer.node(0));
    tekendakvloer(2, 0, false);
    EXPECT_NEAR(Poly(b.dakvlakGL).node(1).y, b.Posarr[2].Y, kTolCompartmentScene);
}

} // namespace
} // namespace qvtest
