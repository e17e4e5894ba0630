// Facade rows of the grid conversion: corner points, normals, slope, the model box, failing rows, the selection
// lists of new objects, the underlay orientation and the error list window at the end.
#include <cmath>
#include <numbers>

#include "grids_fixture.h"
#include "model/fouten.h"

namespace qvtest {
namespace {

using namespace qv;

// An absolute tolerance, used for lengths and for angles in radians alike; values that must match
// exactly, such as the 999 bounds of an open box, are compared with EXPECT_EQ instead.
constexpr double kTolGridstomodelFacades = 1e-9;

// Compares each component with a non-fatal check, so one wrong vector reports all its bad
// components and the test goes on. A failure is reported at the lines in here, so a caller that
// loops needs SCOPED_TRACE to show which case it was.
void ExpectVec(const TVectorj& v, double x, double y, double z, double tol = kTolGridstomodelFacades) {
    EXPECT_NEAR(v.X, x, tol);
    EXPECT_NEAR(v.Y, y, tol);
    EXPECT_NEAR(v.Z, z, tol);
}

class GridsToModelFacades : public GridsTest {};

TEST_F(GridsToModelFacades, VerticalFacadeAlongX) {
    // Cells in order: name, start x and y, end x and y, height, angle in degrees, base level, wall
    // thickness. With level 1.5 and height 3 the bottom corners a and b lie at Y 1.5 and the top
    // corners c and d at 4.5; a typed angle of 90 gives alfa 0.
    Facade(1, {"G1", "0", "0", "10", "0", "3", "90", "1.5", "0.2"});
    GridsToModel();
    // Fatal, because the lines below read record 1; records count from 1 and slot 0 holds a
    // placeholder.
    ASSERT_EQ(nrgevels, 1);
    const Tgevel& g = gevels[1];
    ExpectVec(g.a, 0, 1.5, 0);
    ExpectVec(g.b, 10, 1.5, 0);
    ExpectVec(g.c, 0, 4.5, 0);
    ExpectVec(g.d, 10, 4.5, 0);
    ExpectVec(g.normaal, 0, 0, 1);
    ExpectVec(g.v_rechts, 1, 0, 0);
    ExpectVec(g.v_omhoog, 0, 1, 0);
    EXPECT_NEAR(g.breed, 10.0, kTolGridstomodelFacades);
    EXPECT_NEAR(g.alfa, 0.0, kTolGridstomodelFacades);
    EXPECT_NEAR(g.wanddikte, 0.2, kTolGridstomodelFacades);
    EXPECT_EQ(g.bloknaam, "0.2");
    EXPECT_EQ(g.gridindex, 1);
    ExpectVec(g.c2, 0, 4.5, 0);
    ExpectVec(g.d2, 10, 4.5, 0);
    EXPECT_TRUE(g.changed);
    EXPECT_FALSE(ernstfout);
}

TEST_F(GridsToModelFacades, GridYIsNegatedModelZ) {
    Facade(1, {"G4", "0", "10", "0", "0", "3", "90", "0", ""});
    GridsToModel();
    const Tgevel& g = gevels[1];
    ExpectVec(g.a, 0, 0, -10);
    ExpectVec(g.b, 0, 0, 0);
    // The normal is v_rechts x v_omhoog: here (0, 0, 1) x (0, 1, 0) = (-1, 0, 0). The order in
    // which the two ends are typed therefore decides which side is the front.
    ExpectVec(g.normaal, -1, 0, 0);
    // The model box takes both ends of a facade that runs along Z.
    EXPECT_NEAR(modelgrenzen.minZ, -10.0, kTolGridstomodelFacades);
    EXPECT_NEAR(modelgrenzen.maxZ, 0.0, kTolGridstomodelFacades);
    ExpectVec(modelmidden, 0, 1.5, -5);
}

TEST_F(GridsToModelFacades, SlopedFacadeMovesItsTopBack) {
    Facade(1, {"D1", "0", "0", "10", "0", "3", "60", "0", ""});
    GridsToModel();
    const Tgevel& g = gevels[1];
    // alfa is measured from the vertical, so a typed 60 becomes 90 - 60 = 30 degrees. The height
    // stays 3 m vertically, and the top edge shifts 3 * tan 30 = 1.732 m against the facing
    // direction, towards -Z.
    const double terug = 3.0 * std::tan(std::numbers::pi / 6.0); // h * tan 30 degrees
    EXPECT_NEAR(g.alfa, std::numbers::pi / 6.0, kTolGridstomodelFacades);
    EXPECT_NEAR(g.hoogte, 3.0, kTolGridstomodelFacades);
    ExpectVec(g.c, 0, 3, -terug);
    ExpectVec(g.d, 10, 3, -terug);
    // The normal tilts upwards, still facing +Z.
    EXPECT_NEAR(g.normaal.Y, std::sin(std::numbers::pi / 6.0), kTolGridstomodelFacades);
    EXPECT_NEAR(g.normaal.Z, std::cos(std::numbers::pi / 6.0), kTolGridstomodelFacades);
    EXPECT_NEAR(g.normaal.X, 0.0, kTolGridstomodelFacades);
}

TEST_F(GridsToModelFacades, EmptyGridLeavesBoxOpen) {
    Facade(1, {"", "1", "2", "3", "4", "5", "90", "0", ""}); // no name: not a facade
    GridsToModel();
    EXPECT_EQ(nrgevels, 0);
    // With no facade the box keeps its starting bounds, minimum 999 above maximum -999, which
    // marks it as empty; the middle is still expected at the origin.
    EXPECT_EQ(modelgrenzen.minX, 999.0);
    EXPECT_EQ(modelgrenzen.maxX, -999.0);
    EXPECT_EQ(modelgrenzen.minY, 999.0);
    EXPECT_EQ(modelgrenzen.maxZ, -999.0);
    ExpectVec(modelmidden, 0, 0, 0);
    // Slot 0 stays present and hidden even when no facade was converted.
    EXPECT_EQ(gevels[0].name, "fout");
    EXPECT_TRUE(gevels[0].onzichtbaar);
}

// Site coordinates, as IFC files give them: a model beyond 999 m from the origin on either side gets its own box.
TEST_F(GridsToModelFacades, BoxOfAModelFarFromTheOrigin) {
    for (const double x : {1240.0, -2500.0}) {
        // Called by hand so that the second position starts from a fresh model and not from the
        // box of the first.
        SetUp();
        SCOPED_TRACE(x);
        Facade(1, {"G1", std::to_string(x), "1458", std::to_string(x + 20), "1458", "3", "90", "3.5", ""});
        Facade(2, {"G2", std::to_string(x + 20), "1458", std::to_string(x + 20), "1470", "3", "90", "3.5", ""});
        GridsToModel();
        ASSERT_EQ(nrgevels, 2);
        // At x = 1240 both ends lie above the starting minimum of 999, and at -2500 both lie below
        // the starting maximum of -999. Bounds that kept those starting values would fail here.
        EXPECT_NEAR(modelgrenzen.minX, x, kTolGridstomodelFacades);
        EXPECT_NEAR(modelgrenzen.maxX, x + 20, kTolGridstomodelFacades);
        EXPECT_NEAR(modelgrenzen.minY, 3.5, kTolGridstomodelFacades);
        EXPECT_NEAR(modelgrenzen.maxY, 6.5, kTolGridstomodelFacades);
        // Negating grid y swaps the bounds: the largest y, 1470, gives minZ, and the smallest,
        // 1458, gives maxZ.
        EXPECT_NEAR(modelgrenzen.minZ, -1470, kTolGridstomodelFacades);
        EXPECT_NEAR(modelgrenzen.maxZ, -1458, kTolGridstomodelFacades);
        ExpectVec(modelmidden, x + 10, 5, -1464);
    }
}

TEST_F(GridsToModelFacades, BadNumberFailsOnlyItsRow) {
    struct Case {
        std::string wanddikte;
        bool fails;
        double expected;
    };
    // An empty wall thickness counts as 0 without an error; text that is not a number fails the
    // row.
    const Case cases[] = {{"abc", true, 0.0}, {"", false, 0.0}, {"0.3", false, 0.3}};
    for (const Case& c : cases) {
        SetUp();
        Facade(1, {"G1", "0", "0", "4", "0", "3", "90", "0", c.wanddikte});
        Facade(2, {"G2", "4", "0", "8", "0", "3", "90", "0", ""});
        GridsToModel();
        SCOPED_TRACE(c.wanddikte);
        // The failing row still counts as a facade, so G2 keeps index 2 in all three cases.
        ASSERT_EQ(nrgevels, 2);
        EXPECT_EQ(ernstfout, c.fails);
        const std::string msg = "Verkeerd getal ingevuld gegevens van gevel G1";
        EXPECT_EQ(HasErrorEntry(msg), c.fails);
        if (c.fails) {
            EXPECT_EQ(ErrorLines().at(0), msg);
            EXPECT_EQ(fouten[1].gevel, 1);
            // Values read before the failing cell stay; the box ignores the row.
            ExpectVec(gevels[1].b, 4, 0, 0);
            // The block name takes the typed text itself, so it is filled even though the same
            // cell cannot be read as a number.
            EXPECT_EQ(gevels[1].bloknaam, "abc");
            // G1 runs from x = 0 to 4 and G2 from 4 to 8; a minimum of 4 proves that G1 was left
            // out.
            EXPECT_NEAR(modelgrenzen.minX, 4.0, kTolGridstomodelFacades);
        } else {
            EXPECT_NEAR(gevels[1].wanddikte, c.expected, kTolGridstomodelFacades);
            EXPECT_EQ(gevels[1].bloknaam, c.wanddikte);
        }
        // The next row is converted either way.
        ExpectVec(gevels[2].b, 8, 0, 0);
        EXPECT_NEAR(gevels[2].breed, 4.0, kTolGridstomodelFacades);
        TearDown();
    }
}

TEST_F(GridsToModelFacades, NewObjectsBecomeTheSelection) {
    Facade(1, {"G1", "0", "0", "4", "0", "3", "90", "0", ""});
    Facade(2, {"G2", "4", "0", "8", "0", "3", "90", "0", ""});
    Facade(3, {"G3", "8", "0", "12", "0", "3", "90", "0", ""});
    Room(1, {"K", "4", "4", "3", "nee", "0", "brandruimte", "60", "0", "", "G1"});
    Opening(1, {"O1", "1", "0", "1", "1", "nee", "G1", "K", "", ""});
    Opening(2, {"O2", "1", "0", "1", "1", "nee", "G2", "K", "", ""});
    // This first conversion creates the records, so that the old selection set below has something
    // to refer to.
    GridsToModel();
    gevels[1].selected = true;
    visualform->ListBox2.add("000001");
    openingen[1].selected = true;
    visualform->ListBox1.add("1");
    // The counters say how many records at the end of each table are new: 2 of 3 facades means 2
    // and 3, and 1 of 2 openings means 2.
    nrnieuwegevels = 2;
    nrnieuweopeningen = 1;
    GridsToModel();
    // The old entry is gone and the newest facade comes first. Facade numbers are padded to six
    // digits, whereas opening numbers are plain.
    EXPECT_EQ(visualform->ListBox2.items(), (std::vector<std::string>{"000003", "000002"}));
    EXPECT_EQ(visualform->ListBox1.items(), (std::vector<std::string>{"2"}));
    EXPECT_FALSE(gevels[1].selected);
    EXPECT_TRUE(gevels[2].selected);
    EXPECT_TRUE(gevels[3].selected);
    EXPECT_FALSE(openingen[1].selected);
    EXPECT_TRUE(openingen[2].selected);
    // The conversion uses up both counters, so they must be set again before a later run can
    // select new objects.
    EXPECT_EQ(nrnieuwegevels, 0);
    EXPECT_EQ(nrnieuweopeningen, 0);
}

TEST_F(GridsToModelFacades, UnderlaysFollowTheirFacade) {
    Facade(1, {"G1", "0", "0", "10", "0", "3", "90", "0", ""});
    Facade(2, {"G2", "10", "0", "10", "10", "3", "60", "0", ""});
    nrfiguren = 4;
    figuren[1].IsPlattegrond = true;
    // A floor plan lies flat and belongs to no facade, so this index must be cleared to 0 although
    // facade 2 exists.
    figuren[1].gevelIndex = 2;
    // Lower case on purpose: the name must still find G2.
    figuren[2].gevelnaam = "g2";
    figuren[3].gevelnaam = "onbekend";
    figuren[4].gevelnaam = "G1";
    figuren[4].gevelIndex = 99; // left by an older model with more facades
    GridsToModel();
    // Up on a floor plan is -Z, which is the direction of increasing grid y.
    ExpectVec(figuren[1].up, 0, 0, -1);
    ExpectVec(figuren[1].normaal, 0, 1, 0);
    EXPECT_EQ(figuren[1].gevelIndex, 0);
    EXPECT_EQ(figuren[2].gevelIndex, 2);
    ExpectVec(figuren[2].up, gevels[2].v_omhoog.X, gevels[2].v_omhoog.Y, gevels[2].v_omhoog.Z);
    ExpectVec(figuren[2].normaal, gevels[2].normaal.X, gevels[2].normaal.Y, gevels[2].normaal.Z);
    // The normal of a 60 degree facade has Y = sin 30 = 0.5, while a vertical one has 0.
    EXPECT_GT(figuren[2].normaal.Y, 0.4); // the sloped facade's normal, not a default
    EXPECT_EQ(figuren[3].gevelIndex, 0);
    ExpectVec(figuren[3].normaal, 0, 0, 0);
    // The name decides: index 99 is replaced by the facade that G1 finds.
    EXPECT_EQ(figuren[4].gevelIndex, 1);
    ExpectVec(figuren[4].normaal, 0, 0, 1);
}

TEST_F(GridsToModelFacades, ErrorWindowFollowsTheFlags) {
    Facade(1, {"G1", "x", "0", "10", "0", "3", "90", "0", ""});
    GridsToModel();
    ASSERT_NE(foutform, nullptr);
    EXPECT_TRUE(foutform->visible());
    // The window's list puts a space before the message.
    EXPECT_EQ(foutform->ListBox2.items(), (std::vector<std::string>{" Verkeerd getal ingevuld gegevens van gevel G1"}));

    // Corrected input and cleared flags close it again.
    Facade(1, {"G1", "0", "0", "10", "0", "3", "90", "0", ""});
    ernstfout = false;
    GridsToModel();
    EXPECT_FALSE(foutform->visible());

    // A batch run shows nothing.
    Facade(1, {"G1", "x"});
    batchloopt = true;
    GridsToModel();
    // The error is still recorded in a batch run; what changes is that the window stays closed.
    EXPECT_TRUE(ernstfout);
    EXPECT_FALSE(foutform->visible());
    // The flag is not local to this test, so it is put back by hand.
    batchloopt = false;
}

} // namespace
} // namespace qvtest
