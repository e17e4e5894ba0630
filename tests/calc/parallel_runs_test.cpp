// Parallel runs of the demo model's scenarios varied per step: every worker on its own copy of the model, the steps
// delivered in step order with the bytes of a one-worker run and of the main window's own run.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "calc/calcbrand.h"
#include "calc/parallelruns.h"
#include "common/program_forms.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "model/gridtoscenarios.h"
#include "model/rekenmodel.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/thread.h"

namespace qvtest {
namespace {

using namespace qv;

const std::string kDemoFile = std::string(QV_FIXTURES) + "/../../examples/demoV7.npr";
constexpr int kRows = 12;
constexpr int kTerug = 6;

class ParallelRuns : public ProgramForms {
protected:
    void SetUp() override {
        ProgramForms::SetUp();
        Form1->read_inputfile(kDemoFile, false);
        ASSERT_EQ(Form1->StringGrid0.cell(0, kRows), "S12");
        // The main window's run: its rows are the one-core reference, and the model it converted is the one copied.
        Form1->Berekenallescenarios1Click();
        ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 300000));
        for (int r = 1; r <= kRows; ++r)
            hoofdrijen_.push_back(Form1->StringGrid0.rowCells(r));
        TGridrijen grid = LeesScenarioGrid();
        for (int r = 1; r <= kRows; ++r)
            for (int c = 9; c <= 15; ++c)
                grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].clear();
        basis_ = RekenKopie(Hoofdmodel(), std::move(grid));
    }
    void TearDown() override {
        Form1->StopRekenenEnWacht();
        // The main window's thread is freed through the queue: no thread may outlive the test.
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return ui::Thread::Alive() == 0; }, 60000));
        ProgramForms::TearDown();
        rekenthreadactief = false;
        bestandgewijzigd = false;
    }

    // Step s moves every observation point 0.4 m further back per step after the first.
    TParallelleStappen Stappen(int n, std::vector<int>& volgorde, std::vector<TStaprijen>& uitkomst) {
        TParallelleStappen st;
        st.stappen = n;
        st.voorbereiden = [this](int stap, Tmodel& m) {
            m = basis_;
            for (int r = 1; r <= kRows; ++r) {
                std::string& terug = m.scenariogrid[static_cast<std::size_t>(r)][kTerug];
                terug = os::FormatFloat("0.0##", ParseFloatAnyDecimal(terug) - 0.4 * (stap - 1));
            }
        };
        st.rekenen = [](int, Tmodel& m, const ui::Thread& werker, TStaprijen& rijen) {
            if (!RekenScenarioRijen(m, 1, kRows, &werker)) return false;
            rijen.assign(m.scenariogrid.begin() + 1, m.scenariogrid.begin() + 1 + kRows);
            return true;
        };
        uitkomst.assign(static_cast<std::size_t>(n) + 1, {});
        st.afleveren = [&volgorde, &uitkomst](int stap, TStaprijen& rijen) {
            EXPECT_TRUE(ui::Application::IsUiThread());
            volgorde.push_back(stap);
            uitkomst[static_cast<std::size_t>(stap)] = rijen;
        };
        return st;
    }

    std::vector<std::vector<std::string>> hoofdrijen_;
    Tmodel basis_;
};

TEST_F(ParallelRuns, AllWorkersGiveTheOneWorkerRowsInStepOrder) {
    constexpr int n = 6;
    std::vector<int> volgorde1, volgordeN;
    std::vector<TStaprijen> een, alle;
    const std::string sleutel = rekensleutel;
    const double resultaat = scenarios[1].resultaat;
    const int nrfoutenVoor = nrfouten;
    TParallelleRun run1(1);
    ASSERT_EQ(run1.Run(Stappen(n, volgorde1, een)), n);
    TParallelleRun runN(0);
    ASSERT_EQ(runN.Run(Stappen(n, volgordeN, alle)), n);
    EXPECT_EQ(runN.werkers(), AantalWerkers(0));
    const std::vector<int> oplopend = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(volgorde1, oplopend);
    EXPECT_EQ(volgordeN, oplopend);
    for (int s = 1; s <= n; ++s) {
        SCOPED_TRACE("stap " + std::to_string(s));
        EXPECT_EQ(alle[static_cast<std::size_t>(s)], een[static_cast<std::size_t>(s)]);
        // Every row has its value and verdict, and the steps differ: the variation reached the calculation.
        for (const auto& rij : een[static_cast<std::size_t>(s)]) {
            EXPECT_FALSE(rij[9].empty());
            EXPECT_FALSE(rij[10].empty());
        }
        if (s > 1) {
            EXPECT_NE(een[static_cast<std::size_t>(s)][0][9], een[1][0][9]);
        }
    }
    // The unvaried step is the main window's run, byte for byte (values, verdicts, compartment figures).
    for (int r = 0; r < kRows; ++r)
        for (int c = 9; c <= 15; ++c)
            EXPECT_EQ(een[1][static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                      hoofdrijen_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                << "rij " << r + 1 << " kolom " << c;
    // The workers left the main window's model and grid alone.
    EXPECT_EQ(Form1->StringGrid0.rowCells(1), hoofdrijen_[0]);
    EXPECT_EQ(rekensleutel, sleutel);
    EXPECT_EQ(scenarios[1].resultaat, resultaat);
    EXPECT_EQ(nrfouten, nrfoutenVoor);
}

TEST_F(ParallelRuns, StopKeepsEveryFinishedStepAndNoHalfStep) {
    std::vector<int> volgorde;
    std::vector<TStaprijen> referentie;
    TParallelleRun ref(1);
    constexpr int n = 10;
    ASSERT_EQ(ref.Run(Stappen(n, volgorde, referentie)), n);

    struct Geval {
        int werkers;
        int stopNa; // stop once this step has been delivered
    };
    for (const Geval g : {Geval{1, 2}, Geval{0, 1}}) {
        SCOPED_TRACE("werkers " + std::to_string(g.werkers));
        std::vector<int> geleverd;
        std::vector<TStaprijen> rijen;
        TParallelleRun run(g.werkers);
        TParallelleStappen st = Stappen(n, geleverd, rijen);
        const auto lever = st.afleveren;
        st.afleveren = [&](int stap, TStaprijen& r) {
            lever(stap, r);
            if (stap == g.stopNa) run.Stop();
        };
        // The last step waits for the stop, so that the stop finds a step unfinished however fast the others run
        // and however late the delivery comes on a busy machine.
        const auto reken = st.rekenen;
        st.rekenen = [&](int stap, Tmodel& m, const ui::Thread& werker, TStaprijen& r) {
            if (stap < n) return reken(stap, m, werker, r);
            for (int i = 0; i < 60000 && !werker.Terminated(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return false;
        };
        const int aantal = run.Run(st);
        EXPECT_EQ(aantal, static_cast<int>(geleverd.size()));
        // Something was dropped, every step is either delivered or dropped, and the delivered ones rise.
        EXPECT_FALSE(run.vervallen().empty());
        EXPECT_EQ(geleverd.size() + run.vervallen().size(), static_cast<std::size_t>(n));
        for (std::size_t i = 1; i < geleverd.size(); ++i)
            EXPECT_LT(geleverd[i - 1], geleverd[i]);
        EXPECT_GE(aantal, g.stopNa);
        // A delivered step is whole: exactly the rows of the uninterrupted run.
        for (int s : geleverd)
            EXPECT_EQ(rijen[static_cast<std::size_t>(s)], referentie[static_cast<std::size_t>(s)]) << "stap " << s;
        if (g.werkers == 1) {
            EXPECT_EQ(geleverd, (std::vector<int>{1, 2}));
        }
    }
}

TEST_F(ParallelRuns, StepsPreparedOnTheUiThreadGiveTheWorkerPreparedRows) {
    constexpr int n = 8;
    std::vector<int> volgorde;
    std::vector<TStaprijen> referentie;
    TParallelleRun ref(1);
    ASSERT_EQ(ref.Run(Stappen(n, volgorde, referentie)), n);

    struct Geval {
        int werkers;
        int vorm;    // the workers take a shape first: 0 none, 1 the given model, 2 one made on the UI thread
        int fout;    // the preparation of this step throws (0: none)
        int stopNa;  // stop once this step has been delivered (0: no stop)
    };
    for (const Geval g : {Geval{1, 0, 0, 0}, Geval{0, 1, 0, 0}, Geval{2, 1, 3, 0}, Geval{0, 0, 0, 2}, Geval{0, 2, 0, 0},
                          Geval{1, 2, 0, 0}, Geval{3, 2, 3, 0}, Geval{0, 2, 0, 2}}) {
        SCOPED_TRACE("werkers " + std::to_string(g.werkers) + " vorm " + std::to_string(g.vorm) + " fout " +
                     std::to_string(g.fout) + " stop " + std::to_string(g.stopNa));
        std::vector<int> geleverd, voorbereid;
        int vormen = 0;
        std::vector<TStaprijen> rijen;
        TParallelleRun run(g.werkers);
        TParallelleStappen st = Stappen(n, geleverd, rijen);
        // Prepared on the user-interface thread, in step order, into a spare model that held another step.
        st.voorbereidenOpUi = [&, voorbereiden = st.voorbereiden](int stap, Tmodel& m) {
            EXPECT_TRUE(ui::Application::IsUiThread());
            voorbereid.push_back(stap);
            if (stap == g.fout) throw std::runtime_error("kapot");
            voorbereiden(stap, m);
        };
        st.voorbereiden = nullptr;
        if (g.vorm == 1) st.vorm = &basis_;
        // Made once, on the user-interface thread, before any step is prepared; later a spare like the others.
        if (g.vorm == 2) {
            st.vormOpUi = [&](Tmodel& m) {
                EXPECT_TRUE(ui::Application::IsUiThread());
                EXPECT_TRUE(voorbereid.empty());
                ++vormen;
                m = basis_;
            };
        }
        const auto lever = st.afleveren;
        st.afleveren = [&](int stap, TStaprijen& r) {
            lever(stap, r);
            if (stap == g.stopNa) run.Stop();
        };
        const int aantal = run.Run(st);
        EXPECT_EQ(vormen, g.vorm == 2 ? 1 : 0);
        EXPECT_EQ(aantal, static_cast<int>(geleverd.size()));
        EXPECT_EQ(geleverd.size() + run.vervallen().size(), static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < voorbereid.size(); ++i)
            EXPECT_EQ(voorbereid[i], static_cast<int>(i) + 1);
        for (int s : geleverd)
            EXPECT_EQ(rijen[static_cast<std::size_t>(s)], referentie[static_cast<std::size_t>(s)]) << "stap " << s;
        if (g.fout > 0) {
            EXPECT_EQ(run.vervallen(), std::vector<int>{g.fout});
            EXPECT_EQ(run.fouten(), std::vector<std::string>{"stap 3: kapot"});
        }
        if (g.stopNa > 0) {
            EXPECT_GE(aantal, g.stopNa);
            for (std::size_t i = 1; i < geleverd.size(); ++i)
                EXPECT_LT(geleverd[i - 1], geleverd[i]);
        } else if (g.fout == 0) {
            EXPECT_EQ(aantal, n);
            EXPECT_EQ(voorbereid.size(), static_cast<std::size_t>(n));
        }
    }
}

TEST_F(ParallelRuns, TheHeadlessRunRefusesAModelThatIsNotTheThreadsCopy) {
    Tmodel vreemd = basis_;
    EXPECT_THROW(RekenScenarioRijen(vreemd, 1, kRows, nullptr), std::logic_error);
    EXPECT_THROW(RekenScenarioRijen(Hoofdmodel(), 1, kRows, nullptr), std::logic_error);
}

} // namespace
} // namespace qvtest
