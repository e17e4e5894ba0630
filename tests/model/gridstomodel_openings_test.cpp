// Opening rows of the grid conversion: corners and levels against facade and compartment, the fire-resistant strip
// texts, balcony and overhang, kinds of opening, and the row that ends the step.
#include <cmath>
#include <numbers>

#include "grids_fixture.h"
#include "model/fouten.h"
#include "model/modelservices.h"

namespace qvtest {
namespace {

using namespace qv;

constexpr double kTolGridstomodelOpenings = 1e-9;

void ExpectVecGridstomodelOpenings(const TVectorj& v, double x, double y, double z) {
    EXPECT_NEAR(v.X, x, kTolGridstomodelOpenings);
    EXPECT_NEAR(v.Y, y, kTolGridstomodelOpenings);
    EXPECT_NEAR(v.Z, z, kTolGridstomodelOpenings);
}

class GridsToModelOpenings : public GridsTest {
protected:
    // Facade G1 from (0, 0) to (10, 0), 6 m high; compartment K on it from level `nivo`, 3 m high.
    void Model(const std::string& nivo = "0") {
        Facade(1, {"G1", "0", "0", "10", "0", "6", "90", "0", ""});
        Room(1, {"K", "10", "10", "3", "nee", nivo, "brandruimte", "60", "0", "", "G1"});
    }
    // Opening O1 on G1: 2 m from the left, 0.5 m up, 2 x 1.5 m, with the given strip text and balcony.
    void Window(const std::string& brandw, const std::string& balkon = "", const std::string& ruimte = "K") {
        Opening(1, {"O1", "2", "0.5", "2", "1.5", "nee", "G1", ruimte, brandw, balkon});
    }
};

TEST_F(GridsToModelOpenings, WallOpeningCornersAndLevels) {
    struct Case {
        std::string nivo;
        double y0; // level of the opening's bottom
    };
    for (const Case& c : {Case{"0", 0.5}, Case{"3", 3.5}}) {
        SetUp();
        SCOPED_TRACE(c.nivo);
        Model(c.nivo);
        Window("");
        GridsToModel();
        ASSERT_EQ(nropeningen, 1);
        const TOpening& o = openingen[1];
        EXPECT_EQ(Openings().cell(0, 1), "1");
        EXPECT_EQ(o.number, 1);
        EXPECT_EQ(o.gridindex, 1);
        EXPECT_EQ(o.g_index, 1);
        EXPECT_EQ(o.b_index, 1);
        ExpectVecGridstomodelOpenings(o.LO, 2, c.y0, 0);
        ExpectVecGridstomodelOpenings(o.RO, 4, c.y0, 0);
        ExpectVecGridstomodelOpenings(o.LB, 2, c.y0 + 1.5, 0);
        ExpectVecGridstomodelOpenings(o.RB, 4, c.y0 + 1.5, 0);
        ExpectVecGridstomodelOpenings(o.MO, 3, c.y0, 0);
        ExpectVecGridstomodelOpenings(o.MM, 3, c.y0 + 0.75, 0);
        ExpectVecGridstomodelOpenings(o.rLO, 2, c.y0, 0);
        ExpectVecGridstomodelOpenings(o.normaal, 0, 0, 1);
        ExpectVecGridstomodelOpenings(o.normaalHor, 0, 0, 1);
        ExpectVecGridstomodelOpenings(o.v_rechts, 1, 0, 0);
        EXPECT_NEAR(o.nivo, c.y0, kTolGridstomodelOpenings);
        EXPECT_NEAR(o.topnivo, c.y0 + 1.5, kTolGridstomodelOpenings);
        EXPECT_NEAR(o.bnivo, c.y0 - 0.5, kTolGridstomodelOpenings);
        EXPECT_NEAR(o.btopnivo, c.y0 - 0.5 + 2.999, kTolGridstomodelOpenings);
        EXPECT_NEAR(o.wareomhoog, c.y0, kTolGridstomodelOpenings);
        EXPECT_NEAR(o.dplafond, 1e-12, 1e-15);
        EXPECT_NEAR(o.bhoogte, 3.0, kTolGridstomodelOpenings);
        EXPECT_FALSE(o.dakraam);
        EXPECT_TRUE(o.changed);
        EXPECT_TRUE(o.schilderen);
        TearDown();
    }
}

// Levels and corners come from the opening's compartment, whatever its balcony column holds.
TEST_F(GridsToModelOpenings, LevelsNeedTheCompartmentNotABalcony) {
    Model("3");
    Window("", "", "K");
    Opening(2, {"O2", "2", "0.5", "2", "1.5", "nee", "G1", "", "", "1"});
    GridsToModel();
    EXPECT_NEAR(openingen[1].nivo, 3.5, kTolGridstomodelOpenings);
    ExpectVecGridstomodelOpenings(openingen[1].LO, 2, 3.5, 0);
    // Without a compartment there is nothing to stand on: levels and corners stay unset.
    EXPECT_NEAR(openingen[2].nivo, 0.0, kTolGridstomodelOpenings);
    ExpectVecGridstomodelOpenings(openingen[2].LO, 0, 0, 0);
    EXPECT_NEAR(openingen[2].balkon, 1.0, kTolGridstomodelOpenings);
}

TEST_F(GridsToModelOpenings, FireResistantStripTexts) {
    struct Case {
        std::string text;
        bool semi, enkel, rechts;
        double w;
        std::string grid;
        TVectorj LO, RO, LB, rLO, rRO, rLB;
        double hi;
        bool report;
    };
    const Case cases[] = {
        // Strip of 0.8 m at the bottom.
        {"S#0.8",
         true,
         true,
         false,
         0.8,
         "#0.8",
         {2, 1.3, 0},
         {4, 1.3, 0},
         {2, 2, 0},
         {2, 0.5, 0},
         {4, 0.5, 0},
         {2, 2, 0},
         0.7,
         false},
        // Strip of 0.5 m at the left: the burning part starts 0.5 m further right.
        {"R-0.5",
         false,
         false,
         true,
         -0.5,
         "R-0.5",
         {2.5, 0.5, 0},
         {4, 0.5, 0},
         {2.5, 2, 0},
         {2, 0.5, 0},
         {4, 0.5, 0},
         {2, 2, 0},
         1.5,
         false},
        // Strip of 0.4 m at the right.
        {"r0.4",
         false,
         false,
         true,
         0.4,
         "R0.4",
         {2, 0.5, 0},
         {3.6, 0.5, 0},
         {2, 2, 0},
         {2, 0.5, 0},
         {4, 0.5, 0},
         {2, 2, 0},
         1.5,
         false},
        // Single-sided glazing with its strip at the top: reported, still converted.
        {"#-0.3",
         false,
         true,
         false,
         -0.3,
         "#-0.3",
         {2, 0.5, 0},
         {4, 0.5, 0},
         {2, 1.7, 0},
         {2, 0.5, 0},
         {4, 0.5, 0},
         {2, 2, 0},
         1.2,
         true},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.text);
        Model();
        Window(c.text);
        openingen.resize(2);
        openingen[1].enkel_aangepast = true; // as an adjustment of single-sided glazing left it
        GridsToModel();
        const TOpening& o = openingen[1];
        EXPECT_EQ(o.semiopening, c.semi);
        EXPECT_EQ(o.enkelzijdig, c.enkel);
        EXPECT_EQ(o.rechtsbrandwerend, c.rechts);
        EXPECT_NEAR(o.brandwerend, c.w, kTolGridstomodelOpenings);
        EXPECT_EQ(o.gridbrandwerend, c.grid);
        ExpectVecGridstomodelOpenings(o.LO, c.LO.X, c.LO.Y, c.LO.Z);
        ExpectVecGridstomodelOpenings(o.RO, c.RO.X, c.RO.Y, c.RO.Z);
        ExpectVecGridstomodelOpenings(o.LB, c.LB.X, c.LB.Y, c.LB.Z);
        ExpectVecGridstomodelOpenings(o.rLO, c.rLO.X, c.rLO.Y, c.rLO.Z);
        ExpectVecGridstomodelOpenings(o.rRO, c.rRO.X, c.rRO.Y, c.rRO.Z);
        ExpectVecGridstomodelOpenings(o.rLB, c.rLB.X, c.rLB.Y, c.rLB.Z);
        EXPECT_NEAR(o.hi, c.hi, kTolGridstomodelOpenings);
        EXPECT_NEAR(o.topnivo, c.LB.Y, kTolGridstomodelOpenings);
        EXPECT_FALSE(o.enkel_aangepast);
        const std::string msg = "Opening O1 enkelzijdig brandwerend glas is alleen zinvol als borstwering";
        EXPECT_EQ(ernstbuitennorm, c.report);
        EXPECT_EQ(HasErrorEntry(msg), c.report);
        if (c.report) {
            EXPECT_EQ(ErrorLines().at(0), msg);
            EXPECT_EQ(fouten[1].opening, 1);
        }
        // The report ends no step: the link pass and the error list window still follow.
        EXPECT_EQ(o.b_index, 1);
        EXPECT_EQ(foutform->visible(), c.report);
        EXPECT_FALSE(ernstfout);
        TearDown();
    }
}

TEST_F(GridsToModelOpenings, StripAsHighAsTheOpeningCannotBurn) {
    Model();
    Window("1.5");
    openingen.resize(2);
    openingen[1].flaming = true;
    GridsToModel();
    EXPECT_NEAR(openingen[1].hi, 0.001, kTolGridstomodelOpenings);
    EXPECT_FALSE(openingen[1].flaming);
}

// A strip as tall as the window closes it; the whole opening stays the window as typed, also when a single-sided
// strip gives it back to its own fire.
TEST_F(GridsToModelOpenings, StripAsHighAsTheOpeningKeepsTheWholeWindow) {
    for (const char* strip : {"1.5", "-1.5", "#1.5", "#-1.5"}) {
        SCOPED_TRACE(strip);
        SetUp();
        Model();
        Window(strip);
        GridsToModel();
        TOpening& o = openingen[1];
        EXPECT_FALSE(o.flaming);
        ExpectVecGridstomodelOpenings(o.rLO, 2, 0.5, 0);
        ExpectVecGridstomodelOpenings(o.rLB, 2, 2.0, 0);
        ExpectVecGridstomodelOpenings(o.rRB, 4, 2.0, 0);
        ResetSingleSidedOpenings("K");
        EXPECT_NEAR(o.warehoogte, 1.5, kTolGridstomodelOpenings);
        EXPECT_NEAR(o.omhoog, 0.5, kTolGridstomodelOpenings);
        TearDown();
    }
}

TEST_F(GridsToModelOpenings, BalconyAndOverhang) {
    struct Case {
        std::string text;
        int jaartal;
        double balkon, balkonMem, overstek;
    };
    const Case cases[] = {{"1.5", 2020, 0, 1.5, 1.5},
                          {"1.5", 2016, 1.5, 1.5, 0},
                          {"-0.8", 2020, 0, 0, 0.8},
                          {"-0.8", 2001, 0, 0, 0.8},
                          {"", 2020, 0, 0, 0}};
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.text + " " + std::to_string(c.jaartal));
        rekenopties.jaartal = c.jaartal;
        Model();
        Window("", c.text);
        GridsToModel();
        EXPECT_NEAR(openingen[1].balkon, c.balkon, kTolGridstomodelOpenings);
        EXPECT_NEAR(openingen[1].balkonMem, c.balkonMem, kTolGridstomodelOpenings);
        EXPECT_NEAR(openingen[1].overstek, c.overstek, kTolGridstomodelOpenings);
        EXPECT_EQ(openingen[1].gridbalkon, c.text);
        TearDown();
    }
}

TEST_F(GridsToModelOpenings, KindsOfOpening) {
    Facade(1, {"G1", "0", "0", "10", "0", "6", "90", "0", ""});
    Facade(2, {"D1", "0", "10", "10", "10", "4", "60", "3", ""});
    Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "G1"});
    Room(2, {"Z", "10", "10", "4", "nee", "3", "brandruimte", "60", "0", "", "D1"});
    Opening(1, {"deur", "1", "0", "1", "2", "Ja", "G1", "K", "", ""});
    Opening(2, {"dak", "1", "0", "1", "1", "DakOpening", "G1", "K", "", ""});
    Opening(3, {"raam", "1", "1", "1", "1", "nee", "D1", "Z", "", ""});
    Opening(4, {"kapel", "1", "1", "1", "1", "dakkapel", "D1", "Z", "0.2", ""});
    GridsToModel();
    EXPECT_TRUE(openingen[1].doorlopend);
    EXPECT_TRUE(openingen[2].dakopening);
    EXPECT_FALSE(openingen[2].doorlopend);
    ExpectVecGridstomodelOpenings(openingen[2].normaal, 0, 1, 0);
    ExpectVecGridstomodelOpenings(openingen[2].MM, 0, 1, 0);

    const double a = std::numbers::pi / 6.0;
    const TOpening& raam = openingen[3];
    EXPECT_TRUE(raam.dakraam);
    EXPECT_NEAR(raam.sinalfa, std::sin(a), kTolGridstomodelOpenings);
    EXPECT_NEAR(raam.cos_alfa, std::cos(a), kTolGridstomodelOpenings);
    // 1 m along the roof from its bottom edge at level 3.
    EXPECT_NEAR(raam.LO.Y, 3.0 + std::cos(a), kTolGridstomodelOpenings);
    EXPECT_NEAR(raam.nivo, 3.0 + std::cos(a), kTolGridstomodelOpenings);
    EXPECT_NEAR(raam.topnivo, raam.nivo + std::cos(a), kTolGridstomodelOpenings);

    // The dormer window stands vertical on the roof; its 0.2 m strip raises it.
    const TOpening& kapel = openingen[4];
    EXPECT_TRUE(kapel.dakkapel);
    EXPECT_FALSE(kapel.dakraam);
    EXPECT_EQ(kapel.sinalfa, 0.0);
    EXPECT_EQ(kapel.cos_alfa, 1.0);
    EXPECT_NEAR(kapel.LO.Y, 3.0 + std::cos(a) + 0.2, kTolGridstomodelOpenings);
    EXPECT_NEAR(kapel.LB.Y - kapel.LO.Y, 0.8, kTolGridstomodelOpenings);
    EXPECT_NEAR(kapel.LB.Z, kapel.LO.Z, kTolGridstomodelOpenings);
    EXPECT_NEAR(kapel.normaal.Y, 0.0, kTolGridstomodelOpenings);
}

TEST_F(GridsToModelOpenings, UnreadableRowEndsTheStep) {
    Model();
    for (int r = 1; r <= 10; ++r)
        Opening(r, {"O" + std::to_string(r), r == 3 ? "twee" : "1", "0.5", "1", "1", "nee", "G1", "K", "", ""});
    GridsToModel();
    EXPECT_EQ(nropeningen, 3);
    EXPECT_TRUE(ernstfout);
    const std::string msg = "Verkeerd getal ingevuld gegevens van opening O3";
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{msg}));
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].opening, 3);
    EXPECT_EQ(openingen[4].name, "");
    EXPECT_EQ(Openings().cell(0, 4), "");
    // The steps after the openings still ran: the link pass found the compartment of the converted rows.
    EXPECT_EQ(openingen[2].b_index, 1);
    EXPECT_TRUE(foutform->visible());
}

TEST_F(GridsToModelOpenings, NewOpeningTakesThePreviousFire) {
    visualform->vfBrandcombo.setItems({"geblust", "K"});
    Model();
    Window("");
    struct Case {
        int index;
        std::string fire;
    };
    for (const Case& c : {Case{1, "K"}, Case{5, ""}}) {
        vorigebrandcomboindex = c.index;
        if (nropeningen > 0) openingen[1].MemGridTekst.clear(); // as a released record
        GridsToModel();
        EXPECT_EQ(openingen[1].ActieveBrand, c.fire);
    }
}

// Facade and compartment names are found as the table lookups find them: a-z and A-Z alike, the first record of a
// name, and a compartment's alias before a later compartment's name.
TEST_F(GridsToModelOpenings, NamesFindTheFirstRecordWhateverTheCase) {
    Facade(1, {"G1", "0", "0", "10", "0", "6", "90", "0", ""});
    Facade(2, {"g1", "0", "0", "0", "10", "6", "90", "0", ""});
    Facade(3, {"Gevel-b", "10", "0", "10", "10", "6", "90", "0", ""});
    // Naam, ..., Samenstelling (the alias), Gekoppelde gevels.
    Room(1, {"A", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "Z", "G1"});
    Room(2, {"Z", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "G1"});
    Room(3, {"B", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "c", "G1"});
    Room(4, {"C", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "G1"});
    Room(5, {"d", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "G1"});
    Room(6, {"E", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "D", "G1"});
    struct Case {
        std::string gevel, ruimte;
        int g, b;
    };
    const Case cases[] = {
        {"G1", "z", 1, 1},      {"g1", "C", 1, 3},    {"GEVEL-B", "D", 3, 5}, {"gevel-b", "b", 3, 3},
        {"Gevel-B", "e", 3, 6}, {"G2", "geen", 0, 0}, {"G1", "", 1, 0},
    };
    int row = 0;
    for (const Case& c : cases) {
        ++row;
        Opening(row, {"O" + std::to_string(row), "1", "0.5", "1", "1", "nee", c.gevel, c.ruimte, "", ""});
    }
    GridsToModel();
    ASSERT_EQ(nropeningen, row);
    for (int i = 1; i <= row; ++i) {
        const Case& c = cases[i - 1];
        SCOPED_TRACE(c.gevel + " / " + c.ruimte);
        const TOpening& o = openingen[static_cast<size_t>(i)];
        EXPECT_EQ(o.g_index, c.g);
        EXPECT_EQ(o.b_index, c.b);
        bool viaAlias = false;
        EXPECT_EQ(o.g_index, ZoekGevel(c.gevel));
        EXPECT_EQ(o.b_index, FindBrandruimteByName(c.ruimte, viaAlias));
        EXPECT_EQ(o.DakopeningB_index, 0);
    }
}

} // namespace
} // namespace qvtest
