// Visibility filter of the 3D view: block and level words, drawn facades, compartments and openings, the level
// band of each drawn facade, and a level word that is not a number.
#include "grids_fixture.h"
#include "model/fouten.h"

namespace qvtest {
namespace {

using namespace qv;

constexpr double kTolVisibility = 1e-9;

class VisibilityFilter : public GridsTest {
protected:
    void Filter(const std::string& blokken, const std::string& nivos) {
        visualform->Enkel_blok.setText(blokken);
        visualform->edit_zichthoogte.setText(nivos);
    }
    // Facade F from (0, 0) to (10, 0) with its bottom at `omhoog`.
    void FacadeF(int row, const std::string& hoogte, const std::string& omhoog = "0") {
        Facade(row, {"F" + std::to_string(row), "0", "0", "10", "0", hoogte, "90", omhoog, ""});
    }
    static void ExpectBand(const Tgevel& g, double vmin, double vmax, double pmin, double pmax) {
        EXPECT_NEAR(g.zichtnivomin, vmin, kTolVisibility);
        EXPECT_NEAR(g.zichtnivomax, vmax, kTolVisibility);
        EXPECT_NEAR(g.zpickmin, pmin, kTolVisibility);
        EXPECT_NEAR(g.zpickmax, pmax, kTolVisibility);
    }
};

TEST_F(VisibilityFilter, EmptyFilterDrawsEverything) {
    SquareRoom(1, 1, 1, "K");
    Room(2, {"M", "10", "10", "3", "nee", "0", "brandruimte(2/3laags)", "60", "0", "", ""});
    GridsToModel();
    for (int i = 1; i <= nrgevels; ++i) {
        EXPECT_TRUE(gevels[static_cast<size_t>(i)].schilderen);
        ExpectBand(gevels[static_cast<size_t>(i)], 0.0, 3.0, 0.0, 1.0);
    }
    EXPECT_TRUE(brandruimtes[1].schilderen);
    EXPECT_FALSE(brandruimtes[2].schilderen); // a stacked compartment is never drawn
    EXPECT_TRUE(openingen[1].schilderen);
}

TEST_F(VisibilityFilter, FacadeLevelTestWithMargin) {
    FacadeF(1, "2"); // margin 0.5: drawn for levels below 2.0
    FacadeF(2, "4"); // margin 0: drawn for levels below 3.5
    FacadeF(3, "4", "3.5");
    Filter("", "3");
    GridsToModel();
    EXPECT_FALSE(gevels[1].schilderen);
    EXPECT_TRUE(gevels[2].schilderen);
    EXPECT_FALSE(gevels[3].schilderen);
}

TEST_F(VisibilityFilter, BlockSelectsItsSubCompartments) {
    SquareRoom(1, 1, 1, "K");
    SquareRoom(5, 2, 2, "S", 20.0);
    Room(2, {"K#1", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "S1 S2 S3 S4"});
    Opening(2, {"OS", "2", "0.5", "2", "1.5", "nee", "S1", "K#1", "", ""});
    SquareRoom(9, 3, 3, "L", 40.0);
    // W lacks the block word; only K itself lists it.
    Facade(13, {"W", "0", "0", "0", "-5", "3", "90", "0", ""});
    Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "K1 K2 K3 K4 W"});
    Filter("K", "");
    GridsToModel(); // the facade step sees the compartments of the previous conversion
    GridsToModel();
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 13})
        EXPECT_TRUE(gevels[static_cast<size_t>(i)].schilderen) << gevels[static_cast<size_t>(i)].name;
    for (int i = 9; i <= 12; ++i)
        EXPECT_FALSE(gevels[static_cast<size_t>(i)].schilderen) << gevels[static_cast<size_t>(i)].name;
    EXPECT_TRUE(brandruimtes[1].schilderen);
    EXPECT_TRUE(brandruimtes[2].schilderen);
    EXPECT_FALSE(brandruimtes[3].schilderen);
    EXPECT_TRUE(openingen[1].schilderen);
    EXPECT_TRUE(openingen[2].schilderen);
    EXPECT_FALSE(openingen[3].schilderen);
}

TEST_F(VisibilityFilter, CompartmentLevelTest) {
    struct Case {
        std::string nivo;
        bool drawn;
    };
    for (const Case& c : {Case{"0", true}, Case{"2.4", true}, Case{"2.5", false}, Case{"-0.1", false}}) {
        SetUp();
        SCOPED_TRACE(c.nivo);
        SquareRoom(1, 1, 1, "K");
        Filter("", c.nivo);
        GridsToModel();
        EXPECT_EQ(brandruimtes[1].schilderen, c.drawn);
        EXPECT_EQ(openingen[1].schilderen, c.drawn);
        TearDown();
    }
}

TEST_F(VisibilityFilter, LevelBands) {
    struct Case {
        const char* what;
        std::string nivo;
        bool compartmentListsFacade;
        bool openingOnFacade;
        double vmin, vmax;
    };
    const Case cases[] = {
        {"a level alone: h to h + 3", "1", false, false, 1.0, 4.0},
        {"a compartment on the facade", "1", true, false, 0.0, 2.999},
        {"an opening's compartment, not widened", "1.5", false, true, 0.0, 2.999},
        {"two levels widen the band", "1 5.9", false, false, 1.0, 6.0},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        FacadeF(1, "6");
        Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", c.compartmentListsFacade ? "F1" : ""});
        if (c.openingOnFacade) Opening(1, {"O1", "1", "0.5", "1", "1", "nee", "F1", "K", "", ""});
        Filter("", c.nivo);
        GridsToModel();
        ASSERT_TRUE(gevels[1].schilderen);
        ExpectBand(gevels[1], c.vmin, c.vmax, c.vmin / 6.0, 1.0 - (6.0 - c.vmax) / 6.0);
        TearDown();
    }
}

TEST_F(VisibilityFilter, DrawnFacadeWithoutLevelOnIt) {
    FacadeF(1, "1"); // margin 1: drawn for levels below 1.5, yet 1.2 lies above its top
    Filter("", "1.2");
    GridsToModel();
    ASSERT_TRUE(gevels[1].schilderen);
    EXPECT_EQ(gevels[1].zichtnivomin, 999.0);
    EXPECT_EQ(gevels[1].zichtnivomax, -999.0);
}

TEST_F(VisibilityFilter, VoidOrRoofFacadeKeepsTheFullBand) {
    FacadeF(1, "6");
    Filter("", "1");
    GridsToModel();
    gevels[1].VideOfDakGevel = true; // as left by the previous conversion
    GridsToModel();
    ExpectBand(gevels[1], 0.0, 6.0, 0.0, 1.0);
}

// A facade without height has no slanted length to divide by: its fractions stay at its edges.
TEST_F(VisibilityFilter, ZeroHeightFacadeKeepsItsFractionsAtItsEdges) {
    struct Case {
        const char* what;
        std::string nivos;
        bool compartmentListsFacade;
        double vmax;
    };
    const Case cases[] = {
        {"a level on the facade: the band is cut to its top", "5", false, 5.0},
        {"a compartment below it: the band ends below the facade", "1 5", true, 2.999},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        FacadeF(1, "0", "5");
        Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", c.compartmentListsFacade ? "F1" : ""});
        Filter("", c.nivos);
        GridsToModel();
        ASSERT_TRUE(gevels[1].schilderen);
        ExpectBand(gevels[1], 5.0, c.vmax, 0.0, 1.0);
        TearDown();
    }
}

// A severity flag raised before the conversion (by a caller that did not clear it) stops none of its steps.
TEST_F(VisibilityFilter, RaisedFlagStopsNoStep) {
    SquareRoom(1, 1, 1, "K");
    SquareRoom(5, 2, 2, "L", 20.0);
    Filter("K", "1");
    ernstbuitennorm = true;
    GridsToModel();
    EXPECT_TRUE(ernstbuitennorm);
    ASSERT_EQ(nrgevels, 8);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(gevels[static_cast<size_t>(i)].schilderen) << i;
        ExpectBand(gevels[static_cast<size_t>(i)], 0.0, 2.999, 0.0, 2.999 / 3.0);
    }
    EXPECT_FALSE(gevels[5].schilderen);
    ASSERT_EQ(nrbrandruimten, 2);
    ASSERT_EQ(nropeningen, 2);
    EXPECT_EQ(openingen[2].b_index, 2);
    EXPECT_TRUE(openingen[1].schilderen);
    EXPECT_FALSE(openingen[2].schilderen);
    EXPECT_TRUE(foutform->visible());
}

// A typing error in the level field switches the level filter off and is reported once; the model converts.
TEST_F(VisibilityFilter, LevelWordThatIsNoNumber) {
    SquareRoom(1, 1, 1, "K");
    FacadeF(5, "2");
    Filter("", "3 drie");
    GridsToModel();
    const std::string msg = "Verkeerd getal ingevuld in invulveld \"zichtbare gevels (nivo)\" ";
    EXPECT_TRUE(ernstbuitennorm);
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{msg}));
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].tekst, msg);
    EXPECT_TRUE(gevels[5].schilderen); // level 3 would have hidden it
    ExpectBand(gevels[5], 0.0, 2.0, 0.0, 1.0);
    ASSERT_EQ(nrbrandruimten, 1);
    ASSERT_EQ(nropeningen, 1);
    EXPECT_EQ(openingen[1].b_index, 1);
    EXPECT_TRUE(openingen[1].schilderen);
    EXPECT_NEAR(openingen[1].LO.Y, 0.5, kTolVisibility);
    EXPECT_TRUE(foutform->visible());
}

// Without facades the bad level word is still reported once, and the compartments and openings are drawn.
TEST_F(VisibilityFilter, LevelWordThatIsNoNumberWithoutFacades) {
    Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    Opening(1, {"O1", "2", "0.5", "2", "1.5", "nee", "", "K", "", ""});
    Filter("", "twee");
    GridsToModel();
    EXPECT_TRUE(ernstbuitennorm);
    EXPECT_EQ(ErrorLines(),
              (std::vector<std::string>{"Verkeerd getal ingevuld in invulveld \"zichtbare gevels (nivo)\" "}));
    ASSERT_EQ(nrbrandruimten, 1);
    EXPECT_TRUE(brandruimtes[1].schilderen);
    EXPECT_TRUE(openingen[1].schilderen);
}

} // namespace
} // namespace qvtest
