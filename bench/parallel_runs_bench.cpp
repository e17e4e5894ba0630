// Benchmark of a parallel run: 200 steps of the demo model's twelve scenario rows, each step moving the observation
// points further back, on one worker, on two and four, and on one worker per core. Reports the time, the peak memory of
// the process (run each case in a process of its own to compare them) and a checksum of every result text, which must
// be equal.
#include <benchmark/benchmark.h>

#include "procstatus.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "app/createforms.h"
#include "calc/calcbrand.h"
#include "calc/parallelruns.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "model/gridtoscenarios.h"
#include "model/rekenmodel.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace {

using namespace qv;

constexpr int kStappen = 200;
constexpr int kRows = 12;

// Peak resident memory of the process in MB (VmHWM).
double PiekMB() {
    return qvbench::StatusBytes("VmHWM") / (1024.0 * 1024.0);
}

void BM_ParallelRuns(benchmark::State& state) {
    const int werkers = static_cast<int>(state.range(0));
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    DestroyForms();
    CreateForms();
    os::SetDecimalSeparator('.');
    Form1->read_inputfile(std::string(QV_EXAMPLES) + "/demoV7.npr", false);
    Form1->Berekenallescenarios1Click();
    ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); });
    TGridrijen grid = LeesScenarioGrid();
    for (int r = 1; r <= kRows; ++r)
        for (int c = 9; c <= 15; ++c)
            grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].clear();
    const Tmodel basis = RekenKopie(Hoofdmodel(), std::move(grid));

    TParallelleStappen st;
    st.stappen = kStappen;
    st.voorbereiden = [&basis](int stap, Tmodel& m) {
        m = basis;
        for (int r = 1; r <= kRows; ++r) {
            std::string& terug = m.scenariogrid[static_cast<std::size_t>(r)][6];
            terug = os::FormatFloat("0.0##", ParseFloatAnyDecimal(terug) - 0.05 * (stap - 1));
        }
    };
    st.rekenen = [](int, Tmodel& m, const ui::Thread& werker, TStaprijen& rijen) {
        if (!RekenScenarioRijen(m, 1, kRows, &werker)) return false;
        rijen.assign(m.scenariogrid.begin() + 1, m.scenariogrid.begin() + 1 + kRows);
        return true;
    };
    std::size_t som = 0;
    int volgende = 1;
    bool opvolgorde = true;
    st.afleveren = [&](int stap, TStaprijen& rijen) {
        opvolgorde = opvolgorde && stap == volgende++;
        for (const auto& rij : rijen)
            for (const std::string& cel : rij)
                som = som * 1000003u + std::hash<std::string>{}(cel);
    };
    int geleverd = 0;
    TParallelleRun run(werkers);
    for (auto _ : state) {
        som = 0;
        volgende = 1;
        geleverd = run.Run(st);
    }
    if (Hoofdmodel().nrscenarios == 0) state.SkipWithError("the demo model was not read");
    if (geleverd != kStappen || !opvolgorde) state.SkipWithError("not every step was delivered in order");
    state.counters["workers"] = run.werkers();
    state.counters["peak_MB"] = PiekMB();
    state.counters["checksum_lo"] = static_cast<double>(som % 1000000007u);
    state.SetLabel("checksum " + std::to_string(som));
    DestroyForms();
}
BENCHMARK(BM_ParallelRuns)
    ->ArgNames({"workers"})
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
