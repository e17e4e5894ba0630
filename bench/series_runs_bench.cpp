// Benchmark of the parameter series: the built-in table's first 200 rows calculated on one, two and four workers and
// on one worker per core ("Gos", as "start_batch" runs the whole table). Reports the time, the peak memory the
// series adds (measured in a forked child) and a checksum of the table's texts, which must be equal for both.
#include <benchmark/benchmark.h>

#include "procstatus.h"

#include <cstdlib>
#include <functional>
#include <string>

#include "app/createforms.h"
#include "calc/parallelruns.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "model/reekstabellen.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace {

using namespace qv;

constexpr int kRijen = 200;

// The series of the built-in table's first kRijen rows, as "Gos" runs it.
void Reeks(int kernen) {
    InitDeclaratie();
    rekenkernen = kernen;
    InitBatchVariants();
    reeksgrootte = kRijen;
    reekspositie = 1;
    Form1->Gos1.click();
}

std::size_t Controlesom() {
    std::size_t som = 0;
    for (int i = 1; i <= kRijen; ++i)
        for (int j = 1; j <= 19; ++j)
            som = som * 1000003u +
                  std::hash<std::string>{}(reekstabel[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    return som;
}

void BM_SeriesRuns(benchmark::State& state) {
    const int kernen = static_cast<int>(state.range(0));
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    DestroyForms();
    CreateForms();
    os::SetDecimalSeparator('.');
    for (auto _ : state)
        Reeks(kernen);
    const std::size_t som = Controlesom();
    if (reekspositie != kRijen + 1 || reekstabel[kRijen][14].empty())
        state.SkipWithError("not every row was calculated");
    state.counters["workers"] = AantalWerkers(kernen);
    state.counters["peak_extra_MB"] = qvbench::PiekExtraInKind([&] { Reeks(kernen); }) / (1024.0 * 1024.0);
    state.counters["checksum_lo"] = static_cast<double>(som % 1000000007u);
    state.SetLabel("checksum " + std::to_string(som));
    DestroyForms();
}
BENCHMARK(BM_SeriesRuns)
    ->ArgNames({"rekenkernen"})
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
