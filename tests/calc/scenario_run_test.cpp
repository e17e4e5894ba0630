// The scenario calculation thread on models typed into the grids and started as the main window starts a run:
// results, verdicts and compartment columns, when the compartment is rebuilt, input errors, a stop request, the
// bounded search, the counter line and the elapsed time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calcbrand.h"
#include "calc/run_fixture.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;

class ScenarioRun : public RunTest {
protected:
    static double Value(int rij) { return ParseFloatAnyDecimal(Cell(9, rij)); }
    // The row holds a result and its verdict and the compartment's figures.
    static void ExpectResultRow(int rij) {
        SCOPED_TRACE("row " + std::to_string(rij));
        EXPECT_FALSE(Cell(9, rij).empty());
        EXPECT_EQ(Cell(10, rij), StralingsOordeel(Value(rij), "NEN6068_2020"));
        for (int c = 11; c <= 15; ++c)
            EXPECT_FALSE(Cell(c, rij).empty()) << "column " << c;
    }
};

TEST_F(ScenarioRun, OppositeRowGetsResultVerdictAndCompartmentColumns) {
    Compartment(1, "K");
    Row(1, "K", "NEN6068_2020");
    Row(2, "K", "NEN6068_2020");
    EXPECT_EQ(Run(1, 2), 1); // the second row of the same compartment and edition reuses the model
    ExpectResultRow(1);
    ExpectResultRow(2);
    EXPECT_EQ(Cell(9, 1), Cell(9, 2));
    EXPECT_GT(Value(1), 0.1);
    const Tbrandruimte& k = brandruimtes[1];
    EXPECT_EQ(Cell(11, 1), os::FormatFloat("0.0", k.Tf - 273.0));
    EXPECT_EQ(Cell(12, 1), os::FormatFloat("0.00", k.R));
    EXPECT_EQ(Cell(13, 1), os::FormatFloat("0.00", k.cdiepte));
    EXPECT_EQ(Cell(14, 1), os::FormatFloat("0.00", k.neutraal));
    EXPECT_EQ(Cell(15, 1), "100.0");
    // The scenario records carry the result and its verdict.
    EXPECT_NEAR(scenarios[1].resultaat, Value(1), 0.05); // the grid shows one decimal
    EXPECT_EQ(scenarios[1].commentaar, Cell(10, 1));
    EXPECT_TRUE(rekenklaar);
    EXPECT_FALSE(rekenthreadactief);
    EXPECT_EQ(rekensleutel, "KNEN6068_2020");
    EXPECT_EQ(Form1->Gauge1.progress(), 100);
}

TEST_F(ScenarioRun, CompartmentIsRebuiltWhenCompartmentOrEditionChange) {
    Compartment(1, "K");
    Compartment(2, "L", 20.0);
    Row(1, "K", "NEN6068_2020");
    Row(2, "K", "NEN6068_2016");
    Row(3, "L", "NEN6068_2016");
    Row(4, "L", "NEN6068_2016");
    EXPECT_EQ(Run(1, 4), 3);
    for (int r = 1; r <= 4; ++r)
        EXPECT_FALSE(Cell(9, r).empty()) << r;
}

TEST_F(ScenarioRun, VerdictAndDecimalsOfAResult) {
    struct Case {
        double waarde;
        const char* regels;
        const char* oordeel;
    };
    const Case cases[] = {
        {15.04, "NEN6068_2020", "Ok"},
        {15.05, "NEN6068_2020", "Ok"},
        {15.06, "NEN6068_2020", "Intensiteit te hoog!"},
        {14.0, "NEN6060_OVERIG", "Ok  NEN6060 Afstandsbijdrage Ca = 65 min"},
        {16.0, "NEN6060_OVERIG", "NEN6060 Afstandsbijdrage Ca = 0 min"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StralingsOordeel(c.waarde, c.regels), c.oordeel) << c.waarde << " " << c.regels;
    EXPECT_EQ(ResultaatTekst(12.346, "NEN6068_2020"), "12.3");
    EXPECT_EQ(ResultaatTekst(12.346, "NEN6058"), "12.35");
    EXPECT_EQ(ResultaatTekst(12.346, "INFOMIL_C"), "12.35");
}

TEST_F(ScenarioRun, Nen6060RowShowsTheDistanceContribution) {
    Compartment(1, "K");
    Opening(1, {"OK", "2", "0", "2", "3", "nee", "K1", "K", "", ""}); // as high as the facade and the room
    Row(1, "K", "NEN6060_OVERIG");
    Run(1, 1);
    ASSERT_FALSE(Cell(9, 1).empty());
    EXPECT_EQ(Cell(10, 1), StralingsOordeel(Value(1), "NEN6060_OVERIG")) << ::testing::PrintToString(ErrorLines());
    EXPECT_EQ(Cell(10, 1).rfind("Ok  NEN6060 Afstandsbijdrage Ca = ", 0), 0u) << Cell(10, 1);
    EXPECT_EQ(Cell(12, 1), ""); // no burning rate, depth or neutral plane under NEN 6060
    EXPECT_EQ(Cell(13, 1), "");
    EXPECT_EQ(Cell(14, 1), "");
}

TEST_F(ScenarioRun, InputErrorsGive99) {
    struct Case {
        const char* brand;
        const char* melding; // a line of the error list window
    };
    const Case cases[] = {
        // A vide named as the fire is an input error, not a result of 0.0 with "Ok".
        {"K#v", "Ruimte K#v is een vide. Deze ruimte kan niet als brandruimte worden geactiveerd"},
        {"X", "Brandruimte \"X\" bestaat niet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brand);
        SetUp();
        Compartment(1, "K");
        Compartment(2, "K#v", 20.0, "vide");
        Row(1, c.brand, "NEN6068_2020", -5.0, "OK");
        Run(1, 1);
        EXPECT_EQ(Cell(9, 1), "99.0");
        EXPECT_EQ(Cell(10, 1), "Fouten in invoer; zie 3Dschermp");
        EXPECT_EQ(scenarios[1].resultaat, 99.0);
        EXPECT_EQ(scenarios[1].commentaar, "Fout(en) aanwezig!");
        const std::vector<std::string> regels = ErrorLines();
        EXPECT_NE(std::find(regels.begin(), regels.end(), c.melding), regels.end());
        EXPECT_TRUE(ernstfout);
    }
}

TEST_F(ScenarioRun, NoSelectedCompartmentIsReportedAndWritesNothing) {
    Compartment(1, "K");
    Row(1, "K", "NEN6068_2020");
    Run(2, 3);
    const std::string tekst = "Geen scenario/bestaande brandruimte geselecteerd! Selecteer een of meer regels om uit "
                              "te rekenen, of reken alle scenarios uit met Ctrl+F9";
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{tekst});
    EXPECT_TRUE(HasErrorEntry(tekst));
    EXPECT_TRUE(ernstbuitennorm);
    EXPECT_EQ(Cell(9, 1), "");
    EXPECT_FALSE(rekenklaar);
}

TEST_F(ScenarioRun, StopLeavesTheUnreachedRowsEmpty) {
    Compartment(1, "K");
    const int n = 8;
    for (int r = 1; r <= n; ++r)
        Row(r, "K", "NEN6068_2020", -3.0 - r);
    Run(1, n, StopAfterRow(1));
    ExpectResultRow(1);
    EXPECT_EQ(Cell(9, n), "");
    // No row is half-written: a row holds its result, verdict and figures, or nothing.
    for (int r = 2; r <= n; ++r) {
        const bool leeg = Cell(9, r).empty();
        for (int c = 10; c <= 15; ++c)
            EXPECT_EQ(Cell(c, r).empty(), leeg) << "row " << r << " column " << c;
    }
    EXPECT_FALSE(rekenklaar);
}

TEST_F(ScenarioRun, DistanceSearchEndsAtItsPassLimit) {
    Compartment(1, "K");
    Row(1, "K", "NEN6068_2020");
    // A target far below the radiation at the start: a few passes cannot reach it.
    Form1->StringGrid0.setCell(9, 1, "0");
    Form1->StringGrid0.setCell(10, 1, "@0.5");
    Run(1, 1, SearchRows({1}, 3));
    EXPECT_EQ(Cell(10, 1), calcbrand::NietGeconvergeerd(3));
    EXPECT_GT(Value(1), 0.5);
    // The point of the last pass: two steps of 2 m further back than the start at 5 m or the required distance.
    const double start = std::max(5.0, openingen[1].Allnodig);
    EXPECT_NEAR(ParseFloatAnyDecimal(Cell(6, 1)), -(start + 4.0), 0.0005);
}

// A stop request during a search pass drops that pass: the row keeps the point, value and figures of the last
// finished pass, as a run limited to that many passes leaves them (apart from its verdict of the pass limit).
TEST_F(ScenarioRun, StopDuringASearchKeepsTheLastFinishedPass) {
    const auto zoekrij = [this] {
        Row(1, "K", "NEN6068_2020");
        Form1->StringGrid0.setCell(9, 1, "0");
        Form1->StringGrid0.setCell(10, 1, "@0.5");
    };
    Compartment(1, "K");
    // The point, the value and the compartment's figures of the row (columns 6, 9, 11..15).
    const auto rij = [] {
        return std::vector<std::string>{Cell(6, 1),  Cell(9, 1),  Cell(11, 1), Cell(12, 1),
                                        Cell(13, 1), Cell(14, 1), Cell(15, 1)};
    };
    std::vector<std::vector<std::string>> passen;
    for (int n : {2, 3}) {
        zoekrij();
        Run(1, 1, SearchRows({1}, n));
        ASSERT_EQ(Cell(10, 1), calcbrand::NietGeconvergeerd(n));
        passen.push_back(rij());
    }
    // The two passes put the point at different places, so the stop below lands inside the third.
    ASSERT_NE(passen[0][0], passen[1][0]);

    zoekrij();
    RunOptions o = SearchRows({1});
    const std::string punt2 = passen[0][0];
    o.stopWhen = [&punt2] { return Cell(6, 1) == punt2; };
    rekenklaar = false;
    Run(1, 1, o);
    EXPECT_FALSE(rekenklaar);
    EXPECT_EQ(rij(), passen[0]);
    EXPECT_FALSE(Cell(10, 1).empty());
    EXPECT_NE(Cell(10, 1), "@0.5");
}

TEST_F(ScenarioRun, DistanceSearchFindsTheDistanceOfTheTarget) {
    // At 5 m the window gives less than 5 kW/m2: the search comes closer, not closer than the required distance.
    Compartment(1, "K");
    Row(1, "K", "NEN6068_2020");
    Form1->StringGrid0.setCell(9, 1, "0");
    Form1->StringGrid0.setCell(10, 1, "@5");
    Run(1, 1, SearchRows({1}));
    const double q = Value(1);
    EXPECT_LE(q, 5.0);
    EXPECT_GE(q, 4.95);
    EXPECT_EQ(Cell(10, 1), "Ok");
    const double terug = ParseFloatAnyDecimal(Cell(6, 1));
    EXPECT_GT(terug, -5.0);
    EXPECT_LT(terug, -openingen[1].Allnodig);
}

TEST_F(ScenarioRun, DistanceOppositeTheWindowAgainstTheRequiredDistance) {
    Compartment(1, "K");
    Row(1, "K", "NEN6068_2020");
    // A target that even the required distance does not reach: the search ends there.
    Form1->StringGrid0.setCell(9, 1, "0");
    Form1->StringGrid0.setCell(10, 1, "@15");
    Row(2, "K", "NEN6068_2020", -2.0);
    Run(1, 2, SearchRows({1}));
    const double nodig = openingen[1].Allnodig;
    ASSERT_GT(nodig, 2.5);
    EXPECT_EQ(Cell(6, 1), os::FormatFloat("0.000", -nodig));
    EXPECT_LT(Value(1), 14.95);
    EXPECT_EQ(Cell(10, 1), "Ok Minimale afstand \"tegenover\" is bepaald door [3*Pvi,5]");
    // A row closer than required says by how much.
    EXPECT_EQ(Cell(10, 2),
              "Afstand \"tegenover\" is " + os::FormatFloat("0.0", nodig - 2.0) + " kleiner dan benodigd [3*Pvi,5]");
}

TEST_F(ScenarioRun, OneRowRunShowsItsCounterLine) {
    Compartment(1, "K");
    Row(1, "K", "NEN6068_2020");
    Run(1, 1);
    const std::string regel = Form1->Edit12.text();
    EXPECT_EQ(CountSubstring(" ", regel), 4) << regel;
    EXPECT_EQ(regel.rfind("1 1 ", 0), 0u) << regel; // scenario 1, opening 1
    EXPECT_EQ(CountSubstring(" ", NPR->statusedit.text()), 3) << NPR->statusedit.text();
}

TEST_F(ScenarioRun, ElapsedTimeOfTheRun) {
    struct Case {
        double seconden;
        bool batch;
        const char* tekst;
    };
    const Case cases[] = {
        {12.34, false, " t = 12.3  [s]"},
        {125.5, false, " t = 2 ' 05  [min]"},
        {3725.2, true, " t = 001 uur  02 min  05 sec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tekst);
        SetUp();
        Compartment(1, "K");
        Row(1, "K", "NEN6068_2020");
        batchloopt = c.batch;
        Run(1, 1, ClockStandsAt(c.seconden));
        EXPECT_EQ(Form1->edTime.text(), c.tekst);
        batchloopt = false;
    }
}

} // namespace
} // namespace qvtest
