// Stop during the long steps of a run: the checks before the thread (on the user-interface thread) and the rebuild
// of the compartment model on the thread look at the stop request between their items, so that Stop ends the run
// at once, gives the window back and leaves the input as it was and the run's result cells empty.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/run_input_cells.h"
#include "calc/berekenbc.h"
#include "calc/run_fixture.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/runstop.h"
#include "platform/ui/application.h"
#include "platform/ui/thread.h"

namespace qvtest {
namespace {

using namespace qv;
class RunStopPolling : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        if (Form1->mainMenu().count() == 0) Form1->mainMenu().add("Rekenen");
    }
    void TearDown() override {
        Form1->StopRekenenEnWacht();
        RunTest::TearDown();
    }

    // n separate compartments ("K1_" .. ; their facades "K1_1" ..) and `rijen` scenario rows, each on the next
    // compartment: every row rebuilds the compartment model of all n compartments. Only the compartments of the rows
    // have a window, so that the opening checks, which compare openings, take no part in the time. The row of
    // compartments starts at x0 + 20 m.
    void MaakModelRunStop(int n, int rijen, double x0 = 0.0) {
        Facades().setRowCount(4 * n + 2);
        Rooms().setRowCount(n + 2);
        for (int k = 1; k <= n; ++k) {
            Compartment(k, "K" + std::to_string(k) + "_", x0 + 20.0 * k);
            if (k > rijen)
                for (int c = 1; c < Openings().colCount(); ++c)
                    Openings().setCell(c, k, "");
        }
        Openings().setRowCount(rijen + 2);
        for (int r = 1; r <= rijen; ++r)
            Row(r, "K" + std::to_string(r) + "_", "NEN6068_2020");
    }

    // The result cells of rows 1..rijen are empty, as the start of the run left them.
    static void ExpectResultatenLeeg(int rijen) {
        for (int r = 1; r <= rijen; ++r)
            for (int c = 9; c <= 15; ++c)
                EXPECT_EQ(Cell(c, r), "") << "row " << r << " column " << c;
    }

    static void ExpectVensterTerug() {
        EXPECT_FALSE(Form1->RekenenBezig());
        for (int i = 0; i < Form1->mainMenu().count(); ++i)
            EXPECT_TRUE(Form1->mainMenu().item(i)->enabled());
        EXPECT_TRUE(Form1->StringGrid0.enabled());
        EXPECT_FALSE(Form1->Button6.visible());
        EXPECT_FALSE(rekenthreadactief);
    }
};

// The rebuild of the compartment model looks at the request between compartments and checks; asked to stop, it
// returns at its next look, long before the compartments it has not reached. Counted in looks, not in time, so that a
// busy machine cannot stretch it (bench/run_stop_bench.cpp times Stop).
TEST_F(RunStopPolling, RebuildLooksAtTheRequestBetweenCompartmentsAndStopsAtTheNextLook) {
    // 2,000 compartments, between each two of which the rebuild looks at the request.
    const int n = 2000;
    MaakModelRunStop(n, 1);
    Convert();
    int vragen = 0;
    {
        const RunStopScope vraag([&] {
            ++vragen;
            return false;
        });
        CheckEnBereken("K1_", rekenopties.versie, false);
    }
    EXPECT_GT(vragen, n);

    // Asked to stop halfway through the compartments: it looks no more than a few times after the request before it
    // returns, far fewer than the half of the compartments still to come.
    Convert();
    int gevraagdNa = 0;
    int naVerzoek = 0;
    {
        const RunStopScope vraag([&] {
            if (gevraagdNa >= n / 2) {
                ++naVerzoek;
                return true;
            }
            ++gevraagdNa;
            return false;
        });
        CheckEnBereken("K1_", rekenopties.versie, false);
    }
    ASSERT_EQ(gevraagdNa, n / 2);
    EXPECT_GE(naVerzoek, 1);
    EXPECT_LE(naVerzoek, 5);
    // Outside a run nothing asks.
    EXPECT_FALSE(RunStopRequested());
}

// Stop while the thread rebuilds the first row's compartment model: the run ends before the first row has a result,
// gives the window back and leaves the input as it was.
TEST_F(RunStopPolling, StopDuringTheRebuildEndsTheRunAtOnce) {
    const int n = 2000;
    const int rijen = 6;
    MaakModelRunStop(n, rijen);
    const std::vector<std::string> invoer = qvtest::RunInvoerCellen();
    Form1->Berekenallescenarios1Click();
    ASSERT_TRUE(rekenthreadactief) << (ErrorLines().empty() ? "" : ErrorLines().front());
    Form1->Button6Click();
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
    ExpectVensterTerug();
    ExpectResultatenLeeg(rijen);
    EXPECT_EQ(qvtest::RunInvoerCellen(), invoer);
}

// Stop during the checks before the thread (here clicked from the window's messages once the scenario check has
// run): no thread starts, the window comes back at once with its selection, the input as it was, the result cells
// empty and no error list.
TEST_F(RunStopPolling, StopDuringTheChecksBeforeTheThreadGivesTheWindowBack) {
    // The checks after the scenario check build each compartment again from what the conversion before it built,
    // which is quick: enough compartments (placed where no earlier test built any) that they still take well over
    // the 50 ms between two looks at the messages.
    const int n = 20000;
    const int rijen = 6;
    MaakModelRunStop(n, rijen, 3.0);
    for (int r = 1; r <= rijen; ++r)
        Form1->StringGrid0.setCell(9, r, "x");
    Form1->StringGrid0.setSelection({1, 2, 1, 2});
    const std::vector<std::string> invoer = qvtest::RunInvoerCellen();

    bool gestopt = false;
    std::function<void()> klik;
    klik = [&] {
        if (foutbron != "invoerfout") {
            ui::Application::Queue(klik);
            return;
        }
        gestopt = true;
        EXPECT_TRUE(Form1->Button6.visible());
        Form1->Button6Click();
    };
    ui::Application::Queue(klik);
    Form1->Berekenallescenarios1Click();
    ASSERT_TRUE(gestopt);
    // Stopped before the checks were done: no thread started.
    EXPECT_EQ(ui::Thread::Alive(), 0);
    ExpectVensterTerug();
    ExpectResultatenLeeg(rijen);
    EXPECT_EQ(qvtest::RunInvoerCellen(), invoer);
    EXPECT_EQ(Form1->StringGrid0.selection(), (ui::GridRect{1, 2, 1, 2}));
    EXPECT_FALSE(foutform->visible());
    EXPECT_EQ(foutbron, "");
    EXPECT_FALSE(ernstfout);
    // The window takes the next run.
    Form1->Berekenallescenarios1Click();
    EXPECT_TRUE(Form1->RekenenBezig());
}

} // namespace
} // namespace qvtest
