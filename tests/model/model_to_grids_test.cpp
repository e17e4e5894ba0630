// Tests of the writers that turn the record tables back into grid text.
#include "model/modeltogrids.h"

#include "app/createforms.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace qv;

// Fills the record tables by hand, runs the writers and compares the grid cells as text. SetUp
// creates the forms that own the grids, so the tests use inputform and Form1 only between SetUp
// and TearDown. The Add helpers number records from 1 and the first is expected in row 1, so the
// counts must be 0 once SetUp is done. RowModelToGrids reads from column 0, which comes out empty
// in the input grids and holds the name in the scenario grid.
std::vector<std::string> RowModelToGrids(const ui::StringGrid& g, int r) {
    std::vector<std::string> v;
    for (int c = 0; c < g.colCount(); ++c)
        v.push_back(g.cell(c, r));
    return v;
}

class ModelToGrids : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        CreateForms();
    }
    void TearDown() override { DestroyForms(); }

    static TOpening& AddOpening() {
        // Two more than the count: one for the unused element 0 and one for the new record. With
        // nropeningen 0 the table becomes 2 long and element 1 is returned. The next call may move
        // the table, so finish filling one record before adding another.
        openingen.resize(static_cast<size_t>(nropeningen) + 2);
        return openingen[static_cast<size_t>(++nropeningen)];
    }
    static Tgevel& AddGevel() {
        gevels.resize(static_cast<size_t>(nrgevels) + 2);
        return gevels[static_cast<size_t>(++nrgevels)];
    }
    static Tbrandscenario& AddScenario() {
        scenarios.resize(static_cast<size_t>(nrscenarios) + 2);
        return scenarios[static_cast<size_t>(++nrscenarios)];
    }
};

TEST_F(ModelToGrids, OpeningsComeBackAsTheirRowTextWithThreeDecimals) {
    os::ScopedDecimalSeparator comma(',');
    ui::StringGrid& g = inputform->StringGrid1;
    g.setRowCount(5);
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < g.colCount(); ++c)
            g.setCell(c, r, "oud");

    // The flags overlap: dakkapel wins over dakopening, and dakopening wins over doorlopend. semi
    // puts an S before the blokkade text.
    const struct {
        bool doorlopend, dakopening, dakkapel, semi;
        const char* soort;
        const char* blokkade;
    } kinds[] = {
        {false, false, false, false, "nee", "30"},
        {true, false, false, true, "ja", "S30"},
        {true, true, false, false, "dakopening", "30"},
        {false, true, true, false, "dakkapel", "30"},
    };
    for (const auto& k : kinds) {
        TOpening& o = AddOpening();
        o.name = "R" + std::to_string(nropeningen);
        o.rechts = 1;
        o.omhoog = 0.25;
        o.breed = 2.4;
        o.gridhoogte = 1.5;
        o.doorlopend = k.doorlopend;
        o.dakopening = k.dakopening;
        o.dakkapel = k.dakkapel;
        o.semiopening = k.semi;
        o.g_name = "G1";
        o.b_name = "BR1";
        o.gridbrandwerend = "30";
        o.gridbalkon = "1.5 b";
    }
    // Factor 2 goes to rechts and breed, factor 10 to omhoog and gridhoogte: 2.4 becomes 4,800 and
    // 0.25 becomes 2,500. The text 1.5 b keeps its point, as it is copied and not formatted.
    OpeningsToGridScaled(2, 10);
    for (int i = 1; i <= 4; ++i) {
        const auto& k = kinds[i - 1];
        EXPECT_EQ(RowModelToGrids(g, i),
                  (std::vector<std::string>{"", "R" + std::to_string(i), "2,000", "2,500", "4,800", "15,000", k.soort,
                                            "G1", "BR1", k.blokkade, "1.5 b"}))
            << i;
    }
    // Scaling changes only the written text; the records still give 1,000 and 1,500.
    OpeningsToGrid();
    EXPECT_EQ(g.cell(2, 1), "1,000");
    EXPECT_EQ(g.cell(5, 1), "1,500");
    EXPECT_EQ(g.rowCount(), 5);
}

TEST_F(ModelToGrids, FacadesScalePlanCoordinatesButNotTheAngle) {
    ui::StringGrid& g = inputform->StringGrid2;
    g.setRowCount(4);
    g.setCell(1, 3, "weg");
    Tgevel& a = AddGevel();
    a.name = "G1";
    // The third coordinate reaches the grid with its sign reversed: -2 with factor 2 gives 4.000.
    a.a = {1, 0, -2};
    a.b = {11, 0, -2.5};
    a.hoogte = 3;
    a.alfa = 0; // vertical: 90 degrees from the horizontal
    a.omhoog = 0.5;
    a.bloknaam = "0.3";
    Tgevel& b = AddGevel();
    b.name = "G2";
    // alfa is in radians from the vertical: pi/6 is 30 degrees, so the grid shows 90 - 30 = 60.
    b.alfa = std::numbers::pi / 6;

    FacadesToGridScaled(2, 1);
    EXPECT_EQ(RowModelToGrids(g, 1), (std::vector<std::string>{"", "G1", "2.000", "4.000", "22.000", "5.000", "3.000",
                                                               "90.000", "0.500", "0.3"}));
    EXPECT_EQ(g.cell(7, 2), "60.000");
    EXPECT_EQ(RowModelToGrids(g, 3), std::vector<std::string>(10, ""));

    FacadesToGrid();
    EXPECT_EQ(g.cell(2, 1), "1.000");
    EXPECT_EQ(g.cell(7, 1), "90.000");
}

TEST_F(ModelToGrids, RoomsCarryFullHeightCompositionAndAlias) {
    ui::StringGrid& g = inputform->StringGrid3;
    g.setRowCount(3);
    brandruimtes.resize(3);
    nrbrandruimten = 2;
    Tbrandruimte& b = brandruimtes[1];
    b.naam = "BR1";
    b.bb = 10;
    b.bd = 8;
    // The grid takes the full height, 2.6 + 0.4 = 3.000, and shows the 0.4 again in a column of
    // its own.
    b.bH = 2.6;
    b.plafond = 0.4;
    b.reductie = true;
    b.nivo = -1.25;
    b.soort = "brandruimte(2/3laags)";
    // The half rounds up to 1235; rounding to even would give 1234.
    b.Vref = 1234.5;
    b.samenstelling = "A + B";
    b.alias = "AB";
    b.bloknaam = "G1 G2";
    brandruimtes[2].naam = "BR2";
    brandruimtes[2].alias = "X";

    RoomsToGrid();
    EXPECT_EQ(RowModelToGrids(g, 1),
              (std::vector<std::string>{"", "BR1", "10.000", "8.000", "3.000", "ja", "-1.250", "brandruimte(2/3laags)",
                                        "1235", "0.400", "A + B : AB", "G1 G2"}));
    EXPECT_EQ(g.cell(5, 2), "nee");
    EXPECT_EQ(g.cell(10, 2), "X");
}

TEST_F(ModelToGrids, ScenariosSkipThoseWithoutCompartment) {
    ui::StringGrid& g = Form1->StringGrid0;
    g.setRowCount(4);
    for (int c = 0; c < 17; ++c)
        g.setCell(c, 3, "oud");

    Tbrandscenario& s1 = AddScenario();
    s1.naam = "1";
    s1.brandruimte = "BR1";
    s1.opening = "R1";
    s1.positie = "Middenmidden";
    // Values close to zero become an empty cell: 0.0005 and an angle of 0 do, 0.002 does not.
    s1.rechts = 0.0005;
    s1.omhoog = -2;
    s1.terug = 0.002;
    s1.hoek = 0;
    s1.versie = "NEN6068_2020";
    s1.resultaat = 15.06;
    s1.commentaar = "ok";
    s1.Tf = 1049.6;
    s1.R = 59.96;
    s1.cdiepte = 3.5;
    s1.neutraal = 1.25;
    s1.opp_eff = 24.4;
    s1.toelichting = "t";
    Tbrandscenario& s2 = AddScenario();
    s2.naam = "2";
    // A text of only spaces counts as no compartment. Scenario 3 then moves up to row 2, so a row
    // number is not a scenario index.
    s2.brandruimte = "  ";
    Tbrandscenario& s3 = AddScenario();
    s3.naam = "3";
    s3.brandruimte = "BR2";
    // A result of 999 is written as an empty cell, not as a number.
    s3.resultaat = 999;

    ScenariosToGrid();
    EXPECT_EQ(RowModelToGrids(g, 1),
              (std::vector<std::string>{"1", "BR1", "R1", "Middenmidden", "", "-2.000", "0.002", "", "NEN6068_2020",
                                        "15.1", "ok", "1050", "60.0", "3.500", "1.3", "24", "t"}));
    EXPECT_EQ(g.cell(0, 2), "3");
    EXPECT_EQ(g.cell(9, 2), "");
    EXPECT_EQ(RowModelToGrids(g, 3), std::vector<std::string>(17, ""));

    // More scenarios than data rows: the grid grows.
    g.setRowCount(2);
    ScenariosToGrid();
    // The grid is sized for all 3 records plus the head row, although only two of them are
    // written.
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.cell(0, 2), "3");
}

TEST_F(ModelToGrids, InputGridGrowsRatherThanDropRecords) {
    ui::StringGrid& g = inputform->StringGrid2;
    // Room for one facade only; three need 1 + 3 = 4 rows.
    g.setRowCount(2);
    for (int i = 1; i <= 3; ++i)
        AddGevel().name = "G" + std::to_string(i);
    FacadesToGrid();
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.cell(1, 3), "G3");
}

} // namespace
