// "Invoegen" of a sound model into another keeps both sound: the inserted composition of a compartment over two
// storeys and its alias name the inserted storeys and compartments, and every row of both models runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/open_ring_model.h"
#include "calc/run_fixture.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/nprwriter.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;

class InsertedModelRuns : public RunTest {
protected:
    void TearDown() override {
        Form1->StopRekenenEnWacht();
        WaitForThreads();
        RunTest::TearDown();
    }
    // The compartment grid's row named naam; 0 when none.
    static int RuimteRij(const std::string& naam) {
        const ui::StringGrid& g = inputform->StringGrid3;
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(1, r) == naam) return r;
        return 0;
    }

    TempDir dir_{"qv_insertruns"};
};

// The two-storey model 100 m to the east of the first model, its storeys joined as "A + B" with the alias Hal, and
// Buur with the alias Buren alone; S02 burns Hal, S03 Buren.
void TypeTwoStoreysWithAliases() {
    TypeTwoStoreyModel(kStoreyRingGesloten);
    ui::StringGrid& gevels = inputform->StringGrid2;
    for (int r = 1; r < gevels.rowCount(); ++r)
        if (!gevels.cell(1, r).empty())
            for (int k : {2, 4})
                gevels.setCell(k, r, std::to_string(std::stod(gevels.cell(k, r)) + 100.0));
    inputform->StringGrid3.setCell(10, 3, "A+B:Hal");
    inputform->StringGrid3.setCell(10, 4, "Buren");
    SetRow(Form1->StringGrid0, 2, {"S02", "Hal", "O2", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"}, 0);
    SetRow(Form1->StringGrid0, 3, {"S03", "Buren", "OA", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"}, 0);
}

TEST_F(InsertedModelRuns, TheInsertedCompositionAndAliasesNameThePrefixedCompartmentsAndEveryRowRuns) {
    TypeTwoStoreysWithAliases();
    const std::string lagen = dir_.file("lagen.npr");
    WriteInputFile(lagen, false);

    // The first model, opened from its file; then the two-storey model inserted with the prefix X.
    TearDown();
    SetUp();
    TypeOpenRingModel(kRingGesloten);
    const std::string eerste = dir_.file("eerste.npr");
    WriteInputFile(eerste, false);
    ASSERT_TRUE(Form1->read_inputfile(eerste, false));
    ui::Headless().scriptFiles({lagen});
    ui::Headless().scriptText("X");
    Form1->Invoegen1.click();

    const ui::StringGrid& ruimten = inputform->StringGrid3;
    ASSERT_GT(RuimteRij("XAB"), 0);
    EXPECT_EQ(ruimten.cell(10, RuimteRij("XAB")), "XA + XB:XHal");
    ASSERT_GT(RuimteRij("XBuur"), 0);
    EXPECT_EQ(ruimten.cell(10, RuimteRij("XBuur")), "XBuren");
    EXPECT_EQ(ruimten.cell(10, RuimteRij("Brand")), "") << "the first model's compartments keep their cells";
    const ui::StringGrid& scenarios = Form1->StringGrid0;
    std::vector<std::string> branden;
    for (int r = 1; r < scenarios.rowCount(); ++r)
        if (!scenarios.cell(1, r).empty()) branden.push_back(scenarios.cell(1, r));
    ASSERT_EQ(branden, (std::vector<std::string>{"Brand", "XAB", "XHal", "XBuren"}));

    // Every row of both models runs: a result and a verdict, no refusal and no line in the error list.
    Form1->Berekenallescenarios1Click();
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 300000));
    EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
    for (int r = 1; r < scenarios.rowCount(); ++r) {
        if (scenarios.cell(1, r).empty()) continue;
        SCOPED_TRACE(scenarios.cell(1, r));
        EXPECT_NE(scenarios.cell(9, r), "");
        EXPECT_NE(scenarios.cell(9, r), "99.0");
        EXPECT_EQ(scenarios.cell(10, r), "Ok");
    }
}

} // namespace
} // namespace qvtest
