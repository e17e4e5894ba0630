// The unattended runs' common part: each step's model prepared by the main window and calculated on a worker, the
// steps delivered in order with the bytes of the main window's own run, on one worker and on all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/onbewaakt.h"
#include "common/program_forms.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/thread.h"

namespace qvtest {
namespace {

using namespace qv;

const std::string kDemoFileUnattendedRuns = std::string(QV_FIXTURES) + "/../../examples/demoV7.npr";
constexpr int kRowsUnattendedRuns = 12;
constexpr int kTerug = 6;

class UnattendedRuns : public ProgramForms {
protected:
    void SetUp() override {
        ProgramForms::SetUp();
        ASSERT_TRUE(Form1->read_inputfile(kDemoFileUnattendedRuns, false));
        for (int r = 1; r <= kRowsUnattendedRuns; ++r)
            rijen_.push_back(Form1->StringGrid0.rowCells(r));
    }
    void TearDown() override {
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return ui::Thread::Alive() == 0; }, 60000));
        rekenkernen = 0;
        ProgramForms::TearDown();
        bestandgewijzigd = false;
    }

    // Step s puts the file's rows back with every observation point 0.4 m further back per step after the first; step
    // `leeg` empties the scenario grid, so that it has nothing to calculate.
    TParallelleStappen Stappen(int n, int leeg, std::vector<TStaprijen>& uitkomst, std::vector<int>& volgorde) {
        TParallelleStappen st;
        st.stappen = n;
        st.voorbereiden = [this, leeg](int stap, Tmodel& m) {
            OnbewaaktStapModel(m, [this, stap, leeg] {
                ui::StringGrid& g = Form1->StringGrid0;
                for (int r = 1; r <= kRowsUnattendedRuns; ++r) {
                    if (stap == leeg) {
                        g.clearRow(r);
                        continue;
                    }
                    const auto& rij = rijen_[static_cast<std::size_t>(r - 1)];
                    g.setRowCells(r, rij);
                    if (stap > 1) {
                        const double t = ParseFloatAnyDecimal(rij[kTerug]);
                        g.setCell(kTerug, r, os::FormatFloat("0.0##", t - 0.4 * (stap - 1)));
                    }
                }
                return true;
            });
        };
        st.rekenen = [](int, Tmodel& m, const ui::Thread& werker, TStaprijen& rijen) {
            return OnbewaaktStapRekenen(m, werker, rijen);
        };
        uitkomst.assign(static_cast<std::size_t>(n) + 1, {});
        st.afleveren = [&uitkomst, &volgorde](int stap, TStaprijen& rijen) {
            volgorde.push_back(stap);
            EXPECT_TRUE(batchloopt);
            uitkomst[static_cast<std::size_t>(stap)] = rijen;
        };
        return st;
    }

    std::vector<std::vector<std::string>> rijen_;
};

TEST_F(UnattendedRuns, EveryWorkerCountGivesTheMainWindowsOwnRun) {
    // The main window's own run of the unchanged model is the reference of step 1.
    Form1->Berekenallescenarios1Click();
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 300000));
    std::vector<std::vector<std::string>> hoofd;
    for (int r = 1; r <= kRowsUnattendedRuns; ++r)
        hoofd.push_back(Form1->StringGrid0.rowCells(r));

    constexpr int n = 4;
    std::vector<TStaprijen> een, alle;
    std::vector<int> volgorde1, volgordeN;
    rekenkernen = 1;
    ASSERT_EQ(OnbewaaktRun(Stappen(n, 3, een, volgorde1), [](int s) { return "stap " + std::to_string(s); }), n);
    EXPECT_EQ(Form1->edBatchVoortgang.text(), "stap 4");
    EXPECT_EQ(Form1->BatchGauge.progress(), 100);
    EindeOnbewaakt();
    rekenkernen = 0;
    ASSERT_EQ(OnbewaaktRun(Stappen(n, 3, alle, volgordeN), {}), n);
    ToonStapRijen(alle[n]);
    EindeOnbewaakt();

    EXPECT_EQ(volgorde1, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(volgordeN, volgorde1);
    EXPECT_EQ(alle, een);
    for (int r = 1; r <= kRowsUnattendedRuns; ++r)
        EXPECT_EQ(een[1][static_cast<std::size_t>(r)], hoofd[static_cast<std::size_t>(r - 1)]) << "rij " << r;
    EXPECT_NE(een[2][1][9], een[1][1][9]);
    // The step with nothing to calculate is delivered without rows.
    EXPECT_TRUE(een[3].empty());
    // The window shows the last step's rows and is given back.
    EXPECT_EQ(Form1->StringGrid0.rowCells(1), een[4][1]);
    EXPECT_EQ(Form1->edBatchVoortgang.text(), "Batch afgerond");
    EXPECT_FALSE(Form1->BatchGauge.visible());
    EXPECT_FALSE(batchloopt);
    EXPECT_TRUE(Form1->StringGrid0.enabled());
    EXPECT_FALSE(Form1->RekenenBezig());
}

TEST_F(UnattendedRuns, StopEndsTheRunAfterTheStepsThatFinished) {
    std::vector<TStaprijen> rijen;
    std::vector<int> volgorde;
    TParallelleStappen st = Stappen(8, 0, rijen, volgorde);
    const auto lever = st.afleveren;
    st.afleveren = [&lever](int stap, TStaprijen& r) {
        lever(stap, r);
        if (stap == 1) Form1->Button6Click();
    };
    rekenkernen = 1;
    const int geleverd = OnbewaaktRun(st, {});
    EXPECT_GE(geleverd, 1);
    EXPECT_LT(geleverd, 8);
    EXPECT_FALSE(OnbewaaktBezig());
    // Stop leaves the window closed until the mode ends.
    EXPECT_FALSE(Form1->StringGrid0.enabled());
    EindeOnbewaakt();
    EXPECT_TRUE(Form1->StringGrid0.enabled());
    EXPECT_FALSE(StopOnbewaakt());
}

} // namespace
} // namespace qvtest
