// The report prints the results of the scenario grid only while a run gave them for the model as it stands: after
// an edit, an undo or a redo, and after reading a file whose flag says the results are stale, it prints the input
// pages with no results and says why, until "Bereken alle scenario's" has written every row again. A model with a
// cell that cannot be read is printed so too, with its own reason and the cell as typed.
#include "app/open_ring_model.h"
#include "io/report_fixture.h"
#include "model/fouten.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

const std::string kNietUpToDate =
    "Resultaten niet afgedrukt: de resultaten zijn niet up-to-date. Bereken alle scenario's (Ctrl+F9).";
const std::string kNietUpToDateMelding =
    "resultaten zijn niet up-to-date..., resultaten niet afgedrukt... (bereken alle scenario's met Ctrl+F9)";
const std::string kFoutenInInvoer =
    "Resultaten niet afgedrukt: fouten in invoer. Verbeter de invoer en bereken alle scenario's (Ctrl+F9).";
const std::string kFoutenInInvoerMelding = "fouten in invoer..., resultaten niet afgedrukt...";

// S01's line without results, its offset "terug" as printed.
std::vector<std::string> InvoerRegel(const std::string& terug) {
    return {"S01", "Brand", "O2", "Middenmidden", "0.00", "0.00", terug, "0.0", "NEN6068_2020"};
}

class ReportStaleResults : public ReportCommandTest {
protected:
    // The model with Brand's ring as given, saved, read as the user opens it, and calculated: S01 "Ok" with the ring
    // closed, only the verdict "BUITEN TOEP. NORM !" with it open (and the red label then stays).
    void CalculatedModel(const std::string& ring = kRingGesloten) {
        TypeOpenRingModel(ring);
        SaveAs("villa.npr");
        bestandgewijzigd = false;
        ui::Headless().scriptFiles({dir_.file("villa.npr")});
        Form1->Open1.click();
        ASSERT_EQ(Form1->Edit12.text(), dir_.file("villa.npr"));
        ASSERT_TRUE(CalculateAll());
        ASSERT_EQ(GridRow("S01").at(1), ring == kRingGesloten ? "Ok" : "BUITEN TOEP. NORM !");
        ASSERT_EQ(Form1->Label2.visible(), ring != kRingGesloten);
    }
    // A cell of the scenario grid typed as the user types it: selected, edited, left by a click on the next row.
    static void TypeInScenarioGrid(int kolom, int rij, const std::string& tekst) {
        ui::StringGrid& g = Form1->StringGrid0;
        g.setFocus();
        ASSERT_TRUE(g.userSelectCell(kolom, rij));
        g.setEditorMode(true);
        g.userSetEditText(kolom, rij, tekst);
        ASSERT_TRUE(g.userSelectCell(kolom, rij + 1));
        g.setEditorMode(false);
    }
    // Ctrl+Z or Ctrl+Y typed in the scenario grid.
    static void CtrlInScenarioGrid(char32_t teken) {
        Form1->StringGrid0.setFocus();
        ui::KeyPressEvent k{teken};
        Form1->dispatchKeyPress(k);
    }
    // The report shows S01 with the results the grid holds, and gives no reason for results left out.
    void ExpectResults(const char* wanneer) {
        SCOPED_TRACE(wanneer);
        ui::Headless().reset();
        const std::string pdf = WriteReport();
        ASSERT_FALSE(pdf.empty());
        EXPECT_EQ(ui::Headless().messageCount(), 0);
        const std::vector<std::string> cellen = GridRow("S01");
        const std::vector<std::string> regel = LineOf(PdfReadBack(pdf), "S01");
        ASSERT_GE(regel.size(), 11u) << ::testing::PrintToString(regel);
        if (cellen[0].empty()) {
            // Only the verdict, word by word.
            std::string oordeel;
            for (std::size_t i = 9; i < regel.size(); ++i)
                oordeel += (i > 9 ? " " : "") + regel[i];
            EXPECT_EQ(oordeel, cellen[1]);
        } else {
            EXPECT_EQ(regel[9], os::FormatFloat("##0.0", std::stod(cellen[0])));
            EXPECT_EQ(regel[10], cellen[1]);
        }
        EXPECT_EQ(Text(1, kNietUpToDate), nullptr);
        EXPECT_EQ(Text(1, kFoutenInInvoer), nullptr);
        EXPECT_NE(Text(1, "kW/m2", 175), nullptr);
    }
    // The report shows S01's input alone, with terug as printed, says why on page 1 and before the file is chosen,
    // and keeps the other tables.
    void ExpectNoResults(const char* wanneer, const std::string& terug, const std::string& reden = kNietUpToDate,
                         const std::string& melding = kNietUpToDateMelding) {
        SCOPED_TRACE(wanneer);
        ui::Headless().reset();
        const std::string pdf = WriteReport(true);
        ASSERT_FALSE(pdf.empty());
        EXPECT_EQ(ui::Headless().messageCount(), 1);
        ASSERT_NE(ui::Headless().lastMessage(), nullptr);
        EXPECT_EQ(ui::Headless().lastMessage()->text, melding);
        EXPECT_EQ(LineOf(PdfReadBack(pdf), "S01"), InvoerRegel(terug));
        EXPECT_NE(Text(1, reden), nullptr);
        EXPECT_EQ(Text(1, "kW/m2"), nullptr);
        EXPECT_EQ(Text(1, "Beoordeling"), nullptr);
        EXPECT_NE(Text(2, "BRANDRUIMTEN"), nullptr);
        EXPECT_NE(Text(4, "OPENINGEN"), nullptr);
    }
};

TEST_F(ReportStaleResults, AnEditWithoutARunLeavesTheResultsOutUntilARunOfEveryRow) {
    CalculatedModel();
    ExpectResults("after the run");
    TypeInScenarioGrid(6, 1, "-2");
    ExpectNoResults("after an edit of terug", "-2.00");
    // Kept to be looked at as a page: the scenario table without results and the reason.
    fs::create_directories("artefacts/report");
    fs::copy_file(dir_.file("rapport.pdf"), "artefacts/report/stale_results.pdf", fs::copy_options::overwrite_existing);
    ASSERT_TRUE(CalculateAll());
    ExpectResults("after a run of every row");
}

TEST_F(ReportStaleResults, AnUndoOrARedoOfACalculatedEditLeavesTheResultsOut) {
    CalculatedModel();
    TypeInScenarioGrid(6, 1, "-2");
    ASSERT_TRUE(CalculateAll());
    ExpectResults("after the edit and a run");
    CtrlInScenarioGrid(26);
    ASSERT_EQ(Form1->StringGrid0.cell(6, 1), "0") << "the undo gave back terug as it was";
    ExpectNoResults("after Ctrl+Z", "0.00");
    ASSERT_TRUE(CalculateAll());
    ExpectResults("after a run of the model undone");
    CtrlInScenarioGrid(25);
    ASSERT_EQ(Form1->StringGrid0.cell(6, 1), "-2") << "the redo gave back the edit";
    ExpectNoResults("after Ctrl+Y", "-2.00");
}

TEST_F(ReportStaleResults, AFileReadGivesTheResultsTheFitItsFlagSays) {
    struct Geval {
        const char* wat;
        bool bewerkt; // terug typed -2 after the run, before the save
    };
    for (const Geval g : {Geval{"saved after a sound run", false}, Geval{"saved after an edit", true}}) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        CalculatedModel();
        if (g.bewerkt) TypeInScenarioGrid(6, 1, "-2");
        const std::string pad = dir_.file("bewaard.npr");
        WriteInputFile(pad, false);
        // Read by a program started anew.
        TearDown();
        SetUp();
        ui::Headless().scriptFiles({pad});
        Form1->Open1.click();
        ASSERT_EQ(Form1->Edit12.text(), pad);
        if (g.bewerkt) {
            ExpectNoResults("read", "-2.00");
        } else {
            ExpectResults("read");
        }
    }
}

// The run's verdict left the red label, yet its results fit the model; a file that cannot be read leaves both.
TEST_F(ReportStaleResults, AFileThatCannotBeReadLeavesTheResultsAsTheyWere) {
    CalculatedModel(kRingOpen);
    const std::string kapot = dir_.file("kapot.npr");
    std::ofstream(kapot) << "geen model\r\n";
    bestandgewijzigd = false;
    ui::Headless().scriptFiles({kapot});
    Form1->Open1.click();
    ASSERT_NE(ui::Headless().lastMessage(), nullptr) << "the reader said why it could not read the file";
    EXPECT_TRUE(Form1->Label2.visible());
    ExpectResults("after the failed read");
}

TEST_F(ReportStaleResults, AnInputErrorWritesTheInputPagesWithTheCellAsTypedAndNoResults) {
    CalculatedModel();
    TypeInScenarioGrid(6, 1, "abc");
    ExpectNoResults("a word in terug", "abc", kFoutenInInvoer, kFoutenInInvoerMelding);
    EXPECT_TRUE(ernstfout) << "the error the check found stays flagged";
}

TEST_F(ReportStaleResults, AnErrorFlagLeftByAnEarlierCheckDoesNotKeepTheResultsOut) {
    CalculatedModel();
    // A flag an earlier check left: the report's own check of the grids finds nothing, and the flag stays.
    ernstfout = true;
    ExpectResults("with the flag set before the report");
    EXPECT_TRUE(ernstfout);
}

} // namespace
} // namespace qvtest
