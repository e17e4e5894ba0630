// Numbers a model cannot be drawn or calculated with (infinite, NaN, or beyond the bound of the grids' number
// columns): input errors of the pre-check with their row and column, kept out of the model tables by the grid
// conversion, refused by "Ververs model" and by a run; and a model far from the origin but within the bound that
// calculates as it does at the origin.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "calc/run_fixture.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "common/tempdir.h"
#include "model/declaratie.h"
#include "model/nprreader.h"
#include "model/nprwriter.h"
#include "model/texthelpers.h"
#include "platform/ui/application.h"

namespace qvtest {
namespace {

using namespace qv;

bool EindigLargeInputs(const TVectorj& v) {
    return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z);
}

bool BinnenGrensLargeInputs(std::initializer_list<double> getallen) {
    for (double x : getallen)
        if (!IsGridgetal(x)) return false;
    return true;
}

// Every number the conversion took from the grids is within the bound and every vector it made from them finite.
void ExpectModelSoundLargeInputs() {
    for (int i = 1; i <= nrgevels; ++i) {
        const Tgevel& g = gevels[static_cast<size_t>(i)];
        EXPECT_TRUE(BinnenGrensLargeInputs({g.a.X, g.a.Z, g.b.X, g.b.Z, g.hoogte, g.omhoog, g.wanddikte})) << g.name;
        EXPECT_TRUE(std::isfinite(g.alfa) && std::isfinite(g.breed)) << g.name;
        for (const TVectorj* v : {&g.a, &g.b, &g.c, &g.d, &g.normaal, &g.v_rechts, &g.v_omhoog})
            EXPECT_TRUE(EindigLargeInputs(*v)) << g.name;
    }
    for (int i = 1; i <= nropeningen; ++i) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        EXPECT_TRUE(
            BinnenGrensLargeInputs({o.rechts, o.omhoog, o.breed, o.hoogte, o.brandwerend, o.balkon, o.overstek}))
            << o.name;
        for (const TVectorj* v : {&o.LB, &o.RB, &o.LO, &o.RO})
            EXPECT_TRUE(EindigLargeInputs(*v)) << o.name;
    }
    for (int i = 1; i <= nrbrandruimten; ++i) {
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        EXPECT_TRUE(BinnenGrensLargeInputs({b.bb, b.bd, b.bH, b.nivo, b.plafond, b.Vref})) << b.naam;
        EXPECT_TRUE(std::isfinite(b.topnivo)) << b.naam;
    }
    for (int i = 1; i <= nrscenarios; ++i) {
        const Tbrandscenario& s = scenarios[static_cast<size_t>(i)];
        EXPECT_TRUE(BinnenGrensLargeInputs({s.rechts, s.omhoog, s.terug, s.hoek})) << s.naam;
    }
    const Tmodelgrenzen& m = modelgrenzen;
    EXPECT_TRUE(BinnenGrensLargeInputs({m.minX, m.maxX, m.minY, m.maxY, m.minZ, m.maxZ}));
    EXPECT_TRUE(EindigLargeInputs(modelmidden));
}

class LargeInputs : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        Form1->opgestart = true;
        // Compartment K (facades K1..K4 in rows 1..4, opening OK) and one scenario row opposite its window.
        Compartment(1, "K");
        Row(1, "K", "NEN6068_2020");
    }
    void TearDown() override {
        Form1->StopRekenenEnWacht();
        RunTest::TearDown();
    }
    static void ClearLists() {
        foutform->ListBox1.clear();
        nrfouten = 0;
        ClearFlags();
    }
};

// A cell and a text put into the valid model. kind: 0 scenarios, 1 openings, 2 facades, 3 compartments.
struct GetalGeval {
    int kind;
    int kolom;
    int rij;
    const char* tekst;
    const char* naamKop; // the row's name, "." and the column's header, as the finding shows them
    bool fout;
};

const GetalGeval kGetalGevallen[] = {
    {2, 2, 1, "1e308", "K1.LO_X", true},       {2, 3, 2, "-1e308", "K2.LO_Y", true},
    {2, 4, 3, "1e999", "K3.RO_X", true},       {2, 5, 4, "inf", "K4.RO_Y", true},
    {2, 6, 1, "nan", "K1.Hoogte", true},       {2, 7, 1, "-1.5e9", "K1.Hoek hor", true},
    {2, 8, 2, "1e10", "K2.Omhoog", true},      {2, 2, 1, "-1e9", "K1.LO_X", false}, // the bound itself is a number
    {1, 2, 1, "1e308", "OK.Re", true},         {1, 3, 1, "-INF", "OK.Omh", true},
    {1, 4, 1, "1000000001", "OK.B", true},     {1, 5, 1, "NaN", "OK.H", true},
    {3, 2, 1, "1e308", "K.Breed", true},       {3, 3, 1, "-1e300", "K.Diep", true},
    {3, 4, 1, "1e20", "K.Hoog", true},         {3, 6, 1, "-1e308", "K.Nivo", true},
    {3, 8, 1, "Infinity", "K.wbdbo/qm", true}, {3, 9, 1, "1e308", "K.d.plafond", true},
    {0, 4, 1, "1e308", "S1.rechts", true},      {0, 5, 1, "-1e308", "S1.omhoog", true},
    {0, 6, 1, "#1e308", "S1.terug", true}, // the scenario columns read a cell holding "#" without its first character
    {0, 7, 1, "inf", "S1.hoek", true},
};

ui::StringGrid& GridLargeInputs(int kind) {
    switch (kind) {
    case 0:
        return Form1->StringGrid0;
    case 1:
        return inputform->StringGrid1;
    case 2:
        return inputform->StringGrid2;
    default:
        return inputform->StringGrid3;
    }
}

// Each bad number is an input error of the number check with its row and column; the conversion keeps it out of the
// model and names the same cell when it reads as a number.
TEST_F(LargeInputs, NumbersBeyondTheBoundOrNotFiniteAreInputErrorsWithRowAndColumn) {
    for (const GetalGeval& g : kGetalGevallen) {
        SCOPED_TRACE(std::string(g.naamKop) + " = " + g.tekst);
        SetUp();
        GridLargeInputs(g.kind).setCell(g.kolom, g.rij, g.tekst);
        const std::string regel = std::to_string(g.kind) + "#" + std::to_string(g.rij) + "#   " + g.naamKop + "      " +
                                  g.tekst + "  is geen correct getal";

        ClearLists();
        if (g.kind == 0) {
            Form1->checknum.click();
        } else {
            inputform->precheck.click();
        }
        EXPECT_EQ(HasErrorEntry(regel), g.fout);
        EXPECT_EQ(ernstfout, g.fout);

        // The conversion names the cell of a number beyond the bound; a text that is no number it reports as before,
        // by its row's name only.
        std::string getal = g.tekst;
        if (g.kind == 0 && getal.find('#') != std::string::npos) getal.erase(0, 1);
        double waarde = 0.0;
        const bool leesbaar = TryParseFloat(getal, waarde);
        ClearLists();
        GridToScenarios();
        GridsToModel();
        EXPECT_EQ(HasErrorEntry(regel), g.fout && leesbaar);
        EXPECT_EQ(ernstfout, g.fout);
        ExpectModelSoundLargeInputs();
    }
}

// Cells the pre-check does not read (wall thickness, fire-resistant strip, balcony): the conversion keeps a number
// beyond the bound out of the model and names the cell.
TEST_F(LargeInputs, NumbersBeyondTheBoundInOtherColumnsAreNamedByTheConversion) {
    const GetalGeval gevallen[] = {
        {2, 9, 1, "1e308", "K1.Wanddikte", true},
        {1, 9, 1, "S1e308", "OK.brandw/dicht", true},
        {1, 10, 1, "-1e308", "OK.balkon", true},
    };
    for (const GetalGeval& g : gevallen) {
        SCOPED_TRACE(g.naamKop);
        SetUp();
        GridLargeInputs(g.kind).setCell(g.kolom, g.rij, g.tekst);
        ClearLists();
        GridsToModel();
        EXPECT_TRUE(HasErrorEntry(std::to_string(g.kind) + "#" + std::to_string(g.rij) + "#   " + g.naamKop + "      " +
                                  g.tekst + "  is geen correct getal"));
        EXPECT_TRUE(ernstfout);
        ExpectModelSoundLargeInputs();
    }
}

// A project file is read into the grids and converted: a number beyond the bound in it is named with its row and
// column and stays out of the model.
TEST_F(LargeInputs, NumbersFromAProjectFileAreNamedWithRowAndColumn) {
    TempDir map("qv_large_inputs");
    const std::string bestand = map.path().string() + "/groot.npr";
    Rooms().setCell(6, 1, "-1e308");
    WriteInputFile(bestand, false);
    SetUp();
    ClearLists();
    ASSERT_TRUE(read_inputfile(bestand, false));
    EXPECT_EQ(Rooms().cell(6, 1), "-1e308");
    EXPECT_TRUE(HasErrorEntry("3#1#   K.Nivo      -1e308  is geen correct getal"));
    ExpectModelSoundLargeInputs();
}

// "Ververs model" shows the error list with the cell instead of drawing nothing; the rest of the model is drawn.
// A run (Ctrl+F9) is refused with the same line and leaves no result.
TEST_F(LargeInputs, NumbersBeyondTheBoundAreShownByTheRedrawAndRefuseTheRun) {
    const std::string regel = "2#1#   K1.LO_X      1e308  is geen correct getal";
    Facades().setCell(2, 1, "1e308");
    ClearLists();
    visualform->btnRedraw.click();
    EXPECT_TRUE(HasErrorEntry(regel));
    EXPECT_TRUE(foutform->visible());
    ExpectModelSoundLargeInputs();
    EXPECT_GT(visualform->polycube.childCount(), 0);
    visualform->close();
    foutform->close();

    ClearLists();
    Form1->Berekenallescenarios1Click();
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
    EXPECT_TRUE(HasErrorEntry(regel));
    EXPECT_TRUE(foutform->visible());
    for (int c = 9; c <= 15; ++c)
        EXPECT_EQ(Cell(c, 1), "") << "column " << c;
    ExpectModelSoundLargeInputs();
}

// A site far from the origin but within the bound calculates with the results it has at the origin.
TEST_F(LargeInputs, NumbersFarFromTheOriginWithinTheBoundStillCalculate) {
    Run(1, 1);
    std::string bijNul[16];
    for (int c = 9; c <= 15; ++c)
        bijNul[c] = Cell(c, 1);
    ASSERT_EQ(Cell(10, 1), "Ok");

    SetUp();
    const double x0 = 0.5 * kGrootsteGridgetal;
    Compartment(1, "K", x0);
    inputform->precheck.click();
    EXPECT_FALSE(ernstfout);
    Run(1, 1);
    ExpectModelSoundLargeInputs();
    EXPECT_EQ(Cell(10, 1), "Ok");
    for (int c : {9, 11, 12, 13, 14, 15}) {
        SCOPED_TRACE(c);
        double verwacht = 0.0;
        double gekregen = 0.0;
        ASSERT_TRUE(TryParseFloat(bijNul[c], verwacht)) << bijNul[c];
        ASSERT_TRUE(TryParseFloat(Cell(c, 1), gekregen)) << Cell(c, 1);
        // The cells show two or three decimals; the shift may move the last one.
        EXPECT_NEAR(gekregen, verwacht, 0.011 + 1e-3 * std::abs(verwacht));
    }
}

} // namespace
} // namespace qvtest
