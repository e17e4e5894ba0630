// Calculation runs of the main window: F9 and Ctrl+F9 through the checks and the real scenario calculation, the
// window closed to input while a run goes, Stop, the completion handler's verdict on the results, the elapsed
// time, and the checks that refuse a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/run_fixture.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/resultatenvlag.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;

class CalculationRuns : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // The window's menus are disabled and enabled as a whole; at least one must be there to see it.
        if (Form1->mainMenu().count() == 0) Form1->mainMenu().add("Rekenen");
        Form1->Label2.setVisible(true);
        resultatenverouderd = true;
    }
    void TearDown() override {
        ui::Clock::useSystem();
        Form1->StopRekenenEnWacht();
        RunTest::TearDown();
    }

    static void Select(int top, int bottom) { Form1->StringGrid0.setSelection({1, top, 1, bottom}); }

    // Serves the user-interface queue until the window is given back (at most a minute).
    static void WaitForTheWindow() {
        ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
    }

    // The window is closed to input (true) or open again (false): every menu, the grid, the editing windows.
    static void ExpectClosed(bool dicht) {
        for (int i = 0; i < Form1->mainMenu().count(); ++i)
            EXPECT_EQ(Form1->mainMenu().item(i)->enabled(), !dicht) << Form1->mainMenu().item(i)->caption();
        EXPECT_EQ(Form1->StringGrid0.enabled(), !dicht);
        EXPECT_EQ(inputform->enabled(), !dicht);
        EXPECT_EQ(visualform->enabled(), !dicht);
        EXPECT_EQ(Form1->RekenenBezig(), dicht);
    }

    static bool Listed(const std::string& regel) {
        const std::vector<std::string> regels = ErrorLines();
        return std::find(regels.begin(), regels.end(), regel) != regels.end();
    }

    // Every result cell of the row holds "x", as left by an earlier run.
    static void OldResults(int rij) {
        for (int c : {9, 10, 11, 12, 13, 14, 15})
            Form1->StringGrid0.setCell(c, rij, "x");
    }
};

TEST_F(CalculationRuns, F9ComputesExactlyTheSelectedRows) {
    Compartment(1, "K");
    for (int r = 1; r <= 6; ++r) {
        if (r != 4) Row(r, "K", "NEN6068_2020", -3.0 - r);
        OldResults(r);
    }
    Form1->StringGrid0.setCell(10, 4, "notitie"); // a row without a compartment keeps its comment
    Select(3, 5);
    inputform->show();

    Form1->rekenpunt1Click();
    // Waiting for their results: the result cells of the rows are empty, the window is closed to input.
    for (int r = 3; r <= 5; ++r)
        for (int c : {9, 11, 12, 13, 14, 15})
            EXPECT_EQ(Cell(c, r), "") << "row " << r << " column " << c;
    EXPECT_EQ(Cell(10, 4), "notitie");
    EXPECT_FALSE(inputform->visible());
    EXPECT_FALSE(visualform->visible());
    EXPECT_TRUE(Form1->Button6.visible());
    ExpectClosed(true);
    // Neither F9 nor Ctrl+F9 starts another run meanwhile.
    foutform->ListBox1.add("merkteken");
    Form1->rekenpunt1Click();
    Form1->Berekenallescenarios1Click();
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"merkteken"});

    WaitForTheWindow();
    ExpectClosed(false);
    EXPECT_FALSE(Form1->Button6.visible());
    EXPECT_FALSE(rekenthreadactief);
    for (int r : {3, 5}) {
        EXPECT_NE(Cell(9, r), "") << r;
        EXPECT_EQ(Cell(10, r), "Ok") << r;
    }
    EXPECT_EQ(Cell(9, 4), "");
    EXPECT_EQ(Cell(10, 4), "notitie");
    for (int r : {1, 2, 6})
        for (int c = 9; c <= 15; ++c)
            EXPECT_EQ(Cell(c, r), "x") << "row " << r << " column " << c;
    EXPECT_EQ(Form1->StringGrid0.selection(), (ui::GridRect{1, 3, 1, 5}));
    EXPECT_EQ(Form1->Gauge1.progress(), 0);
    EXPECT_EQ(Form1->edTime.text().rfind(" t = ", 0), 0u) << Form1->edTime.text();
    EXPECT_TRUE(bestandgewijzigd);
    // F9 never marks the results up to date, nor makes them fit the model: other rows keep what they held.
    EXPECT_TRUE(Form1->Label2.visible());
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_FALSE(ResultatenPassend());
}

// Ctrl+F9 marks the results up to date when the run got through every row with no error; warnings alone do not
// prevent it, errors do.
TEST_F(CalculationRuns, AllRowsMarkResultsUpToDateUnlessErrorsOccur) {
    struct Case {
        const char* naam;
        const char* laatsteBrand; // the fire of the last row (a void: an error the calculation finds)
        const char* opening;
        const char* wanddikte; // wall thickness of facade K1 (above 0.5 m: a warning)
        bool actueel;
        bool foutlijst;
    };
    const Case cases[] = {
        {"clean", "K", "OK", "", true, false},
        {"warning", "K", "OK", "0.6", true, true},
        {"error and warning", "V", "OK", "0.6", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        SetUp();
        Compartment(1, "K");
        if (std::string(c.laatsteBrand) == "V") Compartment(2, "V", 20.0, "vide");
        Facades().setCell(9, 1, c.wanddikte);
        Row(1, "K", "NEN6068_2020");
        Row(2, c.laatsteBrand, "NEN6068_2020", -5.0, c.opening);
        Form1->StringGrid0.setRowCount(4);
        Select(1, 1);
        inputform->show();

        Form1->Berekenallescenarios1Click();
        // Like F9, Ctrl+F9 closes the editing windows for the run.
        EXPECT_FALSE(inputform->visible());
        ExpectClosed(true);
        WaitForTheWindow();
        ExpectClosed(false);
        EXPECT_NE(Cell(9, 1), "");
        EXPECT_NE(Cell(9, 2), "");
        EXPECT_EQ(Form1->Label2.visible(), !c.actueel);
        EXPECT_EQ(resultatenverouderd, !c.actueel);
        // Every row was written for the model as it stands, the row the error refused too: the results fit it.
        EXPECT_TRUE(ResultatenPassend());
        EXPECT_EQ(foutform->visible(), c.foutlijst);
        foutform->hide();
    }
}

// After Ctrl+F9, also one that ends with the error list (refused by the checks, or with an error the calculation
// found), the grid shows the rows as the user had them in view, with the selection made before the run.
TEST_F(CalculationRuns, AfterEveryRunOfAllRowsTheGridShowsTheRowsAndTheSelectionOfBefore) {
    struct Case {
        const char* naam;
        const char* laatsteBrand; // X: no such compartment, V: a void
        bool foutlijst;
    };
    const Case cases[] = {
        {"clean", "K", false},
        {"refused by the checks", "X", true},
        {"an error found by the calculation", "V", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        SetUp();
        Compartment(1, "K");
        Compartment(2, "V", 20.0, "vide");
        for (int r = 1; r <= 6; ++r)
            Row(r, r == 5 ? c.laatsteBrand : "K", "NEN6068_2020", -5.0, "OK");
        ui::StringGrid& g = Form1->StringGrid0;
        g.setRowCount(60);
        // Room for four rows: the user has rows 3 to 6 in view and one cell of row 5 selected.
        g.setCellArea(800, g.rowHeight(0) + 1 + 4 * (g.defaultRowHeight() + 1));
        ASSERT_EQ(g.visibleRowCount(), 4);
        g.setTopRow(3);
        g.setSelection({4, 5, 4, 5});

        Form1->Berekenallescenarios1Click();
        WaitForTheWindow();
        EXPECT_EQ(foutform->visible(), c.foutlijst);
        EXPECT_EQ(g.topRow(), 3);
        const ui::GridRect sel = g.selection();
        EXPECT_EQ(sel.left, 4);
        EXPECT_EQ(sel.top, 5);
        EXPECT_EQ(sel.right, 4);
        EXPECT_EQ(sel.bottom, 5);
        foutform->hide();
    }
}

// A model of one scenario, its grid as a file of one row leaves it: Ctrl+F9 brings its results up to date.
TEST_F(CalculationRuns, AllRowsOfAOneScenarioModelMarkResultsUpToDate) {
    for (int rijen : {2, 3}) {
        SCOPED_TRACE(rijen);
        SetUp();
        Compartment(1, "K");
        Row(1, "K", "NEN6068_2020");
        Form1->StringGrid0.setRowCount(rijen);
        Select(1, 1);
        Form1->Berekenallescenarios1Click();
        WaitForTheWindow();
        EXPECT_NE(Cell(9, 1), "");
        EXPECT_FALSE(Form1->Label2.visible());
        EXPECT_FALSE(resultatenverouderd);
    }
}

TEST_F(CalculationRuns, StopGivesTheWindowBackOnlyWhenTheThreadHasEnded) {
    Compartment(1, "K");
    const int n = 8;
    for (int r = 1; r <= n; ++r)
        Row(r, "K", "NEN6068_2020", -3.0 - r);
    Form1->Berekenallescenarios1Click();
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Cell(9, 1).empty(); }, 60000));
    Form1->Button6Click();
    EXPECT_FALSE(Form1->Button6.visible());
    ExpectClosed(true); // the thread may still be at work
    WaitForTheWindow();
    ExpectClosed(false);
    EXPECT_FALSE(rekenthreadactief);
    EXPECT_NE(Cell(9, 1), "");
    EXPECT_EQ(Cell(9, n), "");
    EXPECT_EQ(Cell(10, n), "");
    // A stopped run of every row leaves the results marked as not up to date, and not fitting the model.
    EXPECT_TRUE(Form1->Label2.visible());
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_FALSE(ResultatenPassend());
}

TEST_F(CalculationRuns, StopAndWaitEndsARunningCalculation) {
    Compartment(1, "K");
    for (int r = 1; r <= 8; ++r)
        Row(r, "K", "NEN6068_2020", -3.0 - r);
    Select(1, 8);
    Form1->rekenpunt1Click();
    ASSERT_TRUE(Form1->RekenenBezig());
    Form1->StopRekenenEnWacht();
    EXPECT_FALSE(Form1->RekenenBezig());
    EXPECT_FALSE(rekenthreadactief);
    EXPECT_EQ(Cell(9, 8), "");
    ExpectClosed(false);
}

// The completion handler shows the time on the monotonic clock, also across midnight.
TEST_F(CalculationRuns, ElapsedTimeAfterTheRun) {
    struct Case {
        double startdag; // date and time at the start, in days
        int ms;
        char scheiding;
        const char* tekst;
    };
    const double middag = 46000.5;
    const double voorMiddernacht = 46000.0 + (86400.0 - 30.0) / 86400.0;
    const Case cases[] = {
        {middag, 75000, '.', " t = 1 ' 15   [min]"},
        {voorMiddernacht, 75000, '.', " t = 1 ' 15   [min]"},
        {middag, 12340, ',', " t = 12,3  [s]"},
        {middag, 125500, '.', " t = 2 ' 05   [min]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tekst);
        SetUp();
        os::ScopedDecimalSeparator scheiding(c.scheiding);
        Compartment(1, "K");
        Row(1, "K", "NEN6068_2020");
        Select(1, 1);
        ui::Clock::set(5000, c.startdag);
        Form1->rekenpunt1Click();
        ui::Clock::advance(c.ms);
        WaitForTheWindow();
        EXPECT_EQ(Form1->edTime.text(), c.tekst);
        ui::Clock::useSystem();
    }
}

// A non-number among the offsets stops F9 and Ctrl+F9 before anything is disabled; the refused row and the row of the
// cell lose their results.
TEST_F(CalculationRuns, NumberCheckStopsTheRunBeforeItStarts) {
    for (bool alles : {false, true}) {
        SCOPED_TRACE(alles ? "Ctrl+F9" : "F9");
        SetUp();
        Compartment(1, "K");
        Row(1, "K", "NEN6068_2020");
        Row(2, "K", "NEN6068_2020");
        OldResults(1);
        // F9 reads the numbers of its own row, Ctrl+F9 those of every row.
        const int fout = alles ? 2 : 1;
        Form1->StringGrid0.setCell(5, fout, "hoog");
        Select(1, 1);
        alles ? Form1->Berekenallescenarios1Click() : Form1->rekenpunt1Click();
        EXPECT_FALSE(Form1->RekenenBezig());
        EXPECT_FALSE(Form1->Button6.visible());
        ExpectClosed(false);
        EXPECT_EQ(Cell(9, 1), "");
        const std::vector<std::string> regels = ErrorLines();
        ASSERT_EQ(regels.size(), 1u);
        EXPECT_EQ(regels[0].rfind("0#" + std::to_string(fout) + "#", 0), 0u) << regels[0];
        EXPECT_TRUE(foutform->visible());
        EXPECT_TRUE(ernstfout);
    }
}

TEST_F(CalculationRuns, MissingCompartmentRefusesTheRun) {
    Compartment(1, "K");
    Row(1, "X", "NEN6068_2020", -5.0, "OK");
    OldResults(1);
    Select(1, 1);
    Form1->rekenpunt1Click();
    EXPECT_FALSE(Form1->RekenenBezig());
    ExpectClosed(false);
    EXPECT_FALSE(Form1->Button6.visible());
    EXPECT_TRUE(Listed("Brandruimte  X  bestaat niet .."));
    // One fault, one line.
    EXPECT_FALSE(Listed("Brandruimte \"X\" bestaat niet"));
    EXPECT_TRUE(HasErrorEntry("Brandruimte  X  bestaat niet .."));
    EXPECT_TRUE(foutform->visible());
    // The flags are cleared once the list is shown; the cleared row waits for the next run.
    EXPECT_FALSE(ernstfout);
    EXPECT_EQ(Cell(9, 1), "");
    EXPECT_EQ(Cell(10, 1), "");
}

TEST_F(CalculationRuns, EmptyModelIsReportedAndTheWindowComesBack) {
    Row(1, "K", "NEN6068_2020");
    Select(1, 1);
    Form1->rekenpunt1Click();
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(ui::Headless().lastMessage()->text,
              "Geen scenario\"s, ruimten openingen of gevels aanwezig. Berekening gestaakt");
    ExpectClosed(false);
    EXPECT_FALSE(Form1->Button6.visible());
}

TEST_F(CalculationRuns, SelectionWithoutCompartmentsRunsAndShowsTheErrorList) {
    Compartment(1, "K");
    Row(1, "K", "NEN6068_2020");
    Select(3, 4);
    Form1->rekenpunt1Click();
    EXPECT_TRUE(Form1->RekenenBezig()); // the thread started
    WaitForTheWindow();
    EXPECT_TRUE(Listed("Geen scenario/bestaande brandruimte geselecteerd! Selecteer een of meer regels om uit te "
                       "rekenen, of reken alle scenarios uit met Ctrl+F9"));
    EXPECT_TRUE(foutform->visible());
    EXPECT_EQ(Cell(9, 1), "");
    ExpectClosed(false);
}

// The end of a run whose checks raised no flag: a row of the run that holds a verdict without a number brings the
// error list into view; numbers, or rows a stop left empty, do not.
TEST_F(CalculationRuns, ARowWithAVerdictAndNoNumberBringsTheErrorListIntoView) {
    struct Case {
        const char* resultaat;
        const char* oordeel;
        bool lijst;
    };
    const Case cases[] = {{"", "BUITEN TOEP. NORM !", true}, {"3.7", "Ok", false}, {"", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resultaat) + "/" + c.oordeel);
        Row(2, "K", "NEN6068_2020");
        Form1->StringGrid0.setCell(9, 2, c.resultaat);
        Form1->StringGrid0.setCell(10, 2, c.oordeel);
        beginrij = 1;
        eindrij = 2;
        ernstfout = ernstbuitennorm = ernstwaarschuwing = false;
        foutform->close();
        Form1->CalcFinished();
        EXPECT_EQ(foutform->visible(), c.lijst);
    }
}

// The scenario check of the selected rows: one case per rule; whole position and edition names only.
// "3,5" typed in OK's Re stops the conversion of the openings at that row; W2 below it exists and is named by the
// scenarios in either case: the list names the unreadable row, and an opening that truly is missing, but W2 not.
TEST_F(CalculationRuns, AnOpeningBelowAnUnreadableRowIsNotReportedMissing) {
    Compartment(1, "K");
    Opening(2, {"W2", "6", "0.5", "1", "1.5", "nee", "K1", "K", "", ""});
    Row(1, "K", "NEN6068_2020", -5.0, "w2");
    Row(2, "K", "NEN6068_2020", -5.0, "W2");
    Row(3, "K", "NEN6068_2020", -5.0, "Q");
    Opening(1, {"OK", "3,5"});
    Form1->Berekenallescenarios1Click();
    EXPECT_FALSE(Form1->RekenenBezig());
    EXPECT_TRUE(Listed("Verkeerd getal ingevuld gegevens van opening OK"));
    EXPECT_TRUE(Listed("Opening Q  bestaat niet .."));
    for (const std::string& regel : ErrorLines())
        EXPECT_EQ(regel.find("W2"), std::string::npos) << regel;
    for (const std::string& regel : ErrorLines())
        EXPECT_EQ(regel.find("w2"), std::string::npos) << regel;
}

TEST_F(CalculationRuns, ScenarioCheckOfTheSelectedRows) {
    struct Case {
        const char* brand;
        const char* opening;
        const char* positie;
        const char* versie;
        std::string melding; // "" when the row passes
    };
    const std::string versiefout = "  bestaat niet. Maak een keuze uit  NEN6068_2020 NEN6068_2016 NEN6060_INDUSTRIE "
                                   "NEN6060_OVERIG NEN6058 NEN6058_COMPACT evt. aangevuld met SEMI";
    const std::string positiekeuze = ". Maak een keuze uit  Linksboven Linksonder Linksmidden Middenmidden "
                                     "Middenonder Middenboven Rechtsboven Rechtsonder Rechtsmidden Tegenover Hellend";
    const Case cases[] = {
        {"K", "OK", "Tegenover", "NEN6068_2020", ""},
        {"K", "OK", "Hellend", "nen6058_compactsemi", ""},
        {"K", "OK", "Linksmidden", "SEMINEN6058", ""},
        {"K", "OK", "boven", "NEN6068_2020", "Positie  boven  van scenario S3 bestaat niet" + positiekeuze},
        {"K", "OK", "", "NEN6068_2020", "Positie van scenario S3 ontbreekt" + positiekeuze},
        {"K", "OK", "tegenover", "NEN6068_2020", ""}, // a position is a name: another case is that position
        {"K", "OK", "Linksboven Linksonder", "NEN6068_2020",
         "Positie  Linksboven Linksonder  van scenario S3 bestaat niet" + positiekeuze},
        {"K", "OK", "Tegenover", "NEN6068_2001", "Versie  NEN6068_2001" + versiefout},
        {"K", "OK", "Tegenover", "NEN6058_COMP", "Versie  NEN6058_COMP" + versiefout},
        {"K", "OK", "Tegenover", "", "Versie  " + versiefout},
        // Typed as the project file holds it: read as the file's reader reads it.
        {"K", "OK", "Tegenover", "6068_2020", ""},
        {"K", "OK", "Tegenover", "6068_2016semi", ""},
        {"K", "OK", "Tegenover", "6068_2030", "Versie  6068_2030" + versiefout},
        {"K", "OK", "Tegenover", "2008", "Versie  2008" + versiefout},
        {"Y", "OK", "Tegenover", "NEN6068_2020", "Brandruimte  Y  bestaat niet .."},
        {"K", "Q", "Tegenover", "NEN6068_2020", "Opening Q  bestaat niet .."},
        {"K", "DK", "Linksboven", "NEN6068_2020",
         "Voor dakopening DK  mag alleen observatiepositie \"Middenonder\" worden gebruikt."},
        {"K", "DK", "Middenonder", "NEN6068_2020", ""},
        {"", "", "boven", "", ""}, // no compartment and no opening: not checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + "/" + c.opening + "/" + c.positie + "/" + c.versie);
        SetUp();
        Compartment(1, "K");
        Opening(2, {"DK", "2", "2", "1", "1", "dakopening", "K", "K", "", ""});
        Scenario(3, {"S3", c.brand, c.opening, c.positie, "0", "0", "-5", "0", c.versie});
        Convert();
        Select(3, 3);
        Form1->checkClick();
        const std::vector<std::string> regels = ErrorLines();
        EXPECT_EQ(ernstfout, !c.melding.empty());
        if (c.melding.empty()) {
            EXPECT_TRUE(regels.empty()) << regels.front();
            continue;
        }
        ASSERT_EQ(regels.size(), 1u);
        EXPECT_EQ(regels[0], c.melding);
        ASSERT_EQ(nrfouten, 1);
        EXPECT_EQ(fouten[1].scenario, 3);
    }
}

} // namespace
} // namespace qvtest
