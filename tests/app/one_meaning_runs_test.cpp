// An alias means one compartment: a model in which it names a compartment and also one of its storeys, or a storey
// written as an alias of a group, is refused with one line naming both, while storeys named after their compartment
// are no clash. A run of some rows reads the numbers of those rows only. A window off its facade is one line. A
// rename before the first run carries the composition along. Each case as the user makes it, with the lines of the
// error list, the results of the rows and the red label of stale results.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/open_ring_model.h"
#include "calc/run_fixture.h"
#include "forms/form1.h"
#include "forms/hernoemfrm.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/gridtoscenarios.h"
#include "platform/ui/application.h"

namespace qvtest {
namespace {

using namespace qv;

// The two-storey model of the run tests with its storeys named l0 and l1 under the compartment Hal, whose
// composition cell is samen; S01 burns brand.
void TypeHalMeaning(const std::string& l0, const std::string& l1, const std::string& samen, const std::string& brand) {
    TypeTwoStoreyModel(kStoreyRingGesloten);
    ui::StringGrid& ruimten = inputform->StringGrid3;
    ruimten.setCell(1, 1, l0);
    ruimten.setCell(1, 2, l1);
    ruimten.setCell(1, 3, "Hal");
    ruimten.setCell(1, 5, "Hal#V");
    ruimten.setCell(10, 3, samen);
    inputform->StringGrid1.setCell(8, 1, l0);
    inputform->StringGrid1.setCell(8, 2, l1);
    Form1->StringGrid0.setCell(1, 1, brand);
}

// Rows r and s of the compartment grid change places.
void WisselRuimtenMeaning(int r, int s) {
    ui::StringGrid& g = inputform->StringGrid3;
    for (int k = 1; k < g.colCount(); ++k) {
        const std::string a = g.cell(k, r);
        g.setCell(k, r, g.cell(k, s));
        g.setCell(k, s, a);
    }
}

void LeesDemoMeaning() {
    ASSERT_TRUE(Form1->read_inputfile(std::string(QV_FIXTURES) + "/../../examples/demoV7.npr", false));
}

// F9 on the rows van..tot and Ctrl+F9, as the user presses them, waited for.
void F9RijenMeaning(int van, int tot) {
    Form1->StringGrid0.setSelection({1, van, 1, tot});
    Form1->rekenpunt1Click();
    EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 120000));
}
void CtrlF9Meaning() {
    Form1->Berekenallescenarios1Click();
    EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 300000));
}

// The rename dialog from the compartment grid's row, with the new name typed and "Ok" pressed.
void HernoemRuimteMeaning(int rij, const std::string& nieuw) {
    ui::Application::SetModalLoop([nieuw](ui::Form& f) {
        auto& d = static_cast<Thernoembrandform&>(f);
        d.edNewnaam.setText(nieuw);
        d.Button1.click();
    });
    inputform->setActiveControl(&inputform->StringGrid3);
    inputform->StringGrid3.setSelection({1, rij, 1, rij});
    inputform->hernoem.click();
    ui::Application::SetModalLoop(nullptr);
}

// A row's kW/m2 and verdict.
struct RijUitkomstMeaning {
    int rij;
    std::string getal;
    std::string oordeel;
};

struct MeaningCase {
    const char* wat;
    std::function<void()> doe; // the model, the fault and the run
    std::vector<std::string> lijst;
    std::vector<RijUitkomstMeaning> rijen;
    bool rood; // "Resultaten zijn niet up-to-date"
};

class OneMeaningRuns : public RunTest {
protected:
    void TearDown() override {
        Form1->StopRekenenEnWacht();
        WaitForThreads();
        RunTest::TearDown();
    }
};

const char* const kFoutenInInvoerMeaning = "Fouten in invoer; zie 3Dschermp";

TEST_F(OneMeaningRuns, EachCaseListsItsLinesAndShowsItsRows) {
    const std::string halOk = "11.4"; // the two-storey fire, whatever its storeys are called
    const RijUitkomstMeaning s01{1, "17.2", "Intensiteit te hoog!"}; // the demo's S01 as it stands
    const MeaningCase gevallen[] = {
        // Hal is found in Hal_L0 only as a part of a name.
        {"storeys named after their compartment, the fire by its alias",
         [] {
             TypeHalMeaning("Hal_L0", "Hal_L1", "Hal_L0+Hal_L1:HH", "HH");
             CtrlF9Meaning();
         },
         {},
         {{1, halOk, "Ok"}},
         false},
        {"storeys of other names, the fire by its alias",
         [] {
             TypeHalMeaning("LA", "LB", "LA+LB:HH", "HH");
             CtrlF9Meaning();
         },
         {},
         {{1, halOk, "Ok"}},
         false},
        // HH would burn LA alone and in Hal; seen from either compartment, whichever comes first.
        {"a storey with the alias of its compartment",
         [] {
             TypeHalMeaning("LA", "LB", "LA+LB:HH", "HH");
             inputform->StringGrid3.setCell(10, 1, ":HH");
             CtrlF9Meaning();
         },
         {"Aliasnaam: HH van brandruimte LA komt voor in de verdiepingen van brandruimte  Hal. Pas het model aan "},
         {{1, "99.0", kFoutenInInvoerMeaning}},
         true},
        {"a storey with the alias of its compartment, the compartment's row first",
         [] {
             TypeHalMeaning("LA", "LB", "LA+LB:HH", "HH");
             inputform->StringGrid3.setCell(10, 1, "HH");
             WisselRuimtenMeaning(1, 3);
             CtrlF9Meaning();
         },
         {"Aliasnaam: HH van brandruimte LA komt voor in de verdiepingen van brandruimte  Hal. Pas het model aan "},
         {{1, "99.0", kFoutenInInvoerMeaning}},
         true},
        // The storey P is LA, the first of the group P; to Buur, also of P, that is a clash, whatever fire runs.
        {"a storey written as the alias of a group",
         [] {
             TypeHalMeaning("LA", "LB", "P+LB", "Hal");
             inputform->StringGrid3.setCell(10, 1, "P");
             inputform->StringGrid3.setCell(10, 4, "P");
             CtrlF9Meaning();
         },
         {"Aliasnaam: P van brandruimte Buur komt voor in de verdiepingen van brandruimte  Hal. Pas het model aan "},
         {{1, "99.0", kFoutenInInvoerMeaning}},
         true},
        {"the demo, F9 on S01",
         [] {
             LeesDemoMeaning();
             F9RijenMeaning(1, 1);
         },
         {},
         {s01},
         true},
        // S05's own cell is no concern of a run of S01.
        {"letters in another row's offset, F9 on a sound row",
         [] {
             LeesDemoMeaning();
             Form1->StringGrid0.setCell(5, 5, "abc");
             F9RijenMeaning(1, 1);
         },
         {},
         {s01, {5, "", ""}},
         true},
        {"letters in the row's own offset, F9 on it",
         [] {
             LeesDemoMeaning();
             Form1->StringGrid0.setCell(5, 5, "abc");
             F9RijenMeaning(5, 5);
         },
         {"0#5#   S05.omhoog      abc  is geen correct getal"},
         {{5, "", ""}},
         true},
        {"letters in a row's offset, every row",
         [] {
             LeesDemoMeaning();
             Form1->StringGrid0.setCell(5, 5, "abc");
             CtrlF9Meaning();
         },
         {"0#5#   S05.omhoog      abc  is geen correct getal"},
         {{1, "", ""}, {5, "", ""}},
         true},
        {"the fire's window beyond its facade's end",
         [] {
             LeesDemoMeaning();
             inputform->StringGrid1.setCell(2, 1, "25");
             F9RijenMeaning(1, 1);
         },
         {"Opening R_BO1 valt (gedeeltelijk) buiten gevel BGO1van brandruimte BG_Oost"},
         {{1, "0.1", kOordeelBuitenNorm}},
         true},
        // OB, 3 m wide at 8 m on the 10 m facade S, reaches past its corner.
        {"the fire's window partly off its facade",
         [] {
             TypeOpenRingModel(kRingGesloten);
             inputform->StringGrid1.setCell(2, 1, "8");
             CtrlF9Meaning();
         },
         {"Opening OB valt (gedeeltelijk) buiten gevel Svan brandruimte Brand"},
         {{1, "99.0", kFoutenInInvoerMeaning}},
         true},
        {"a storey renamed before the first run",
         [] {
             TypeHalMeaning("Hal_L0", "Hal_L1", "Hal_L0+Hal_L1", "Hal");
             HernoemRuimteMeaning(1, "Laag0");
             EXPECT_EQ(inputform->StringGrid3.cell(10, 3), "Laag0 + Hal_L1 :");
             EXPECT_EQ(inputform->StringGrid1.cell(8, 1), "Laag0");
             CtrlF9Meaning();
         },
         {},
         {{1, halOk, "Ok"}},
         false},
        {"a storey renamed after a run",
         [] {
             TypeHalMeaning("Hal_L0", "Hal_L1", "Hal_L0+Hal_L1", "Hal");
             CtrlF9Meaning();
             HernoemRuimteMeaning(1, "Laag0");
             EXPECT_EQ(inputform->StringGrid3.cell(10, 3), "Laag0 + Hal_L1 :");
             CtrlF9Meaning();
         },
         {},
         {{1, halOk, "Ok"}},
         false},
    };
    bool eerste = true;
    for (const MeaningCase& g : gevallen) {
        SCOPED_TRACE(g.wat);
        if (!eerste) {
            TearDown();
            SetUp();
        }
        eerste = false;
        g.doe();
        EXPECT_EQ(ErrorLines(), g.lijst);
        for (const RijUitkomstMeaning& u : g.rijen) {
            SCOPED_TRACE(u.rij);
            EXPECT_EQ(Form1->StringGrid0.cell(9, u.rij), u.getal);
            EXPECT_EQ(Form1->StringGrid0.cell(10, u.rij), u.oordeel);
        }
        EXPECT_EQ(Form1->Label2.visible(), g.rood);
    }
}

} // namespace
} // namespace qvtest
