// Benchmark of the opening checks of one compartment on a facade where every opening overlaps every other: 5,000
// windows, so that the pairs fill the error list to its limit. Beside it, for comparison at smaller sizes, the former
// walk over every pair of openings of the model.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "check/openingplacement.h"
#include "forms/foutfrm.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "platform/ui/application.h"

namespace {

using namespace qv;

// Compartment K with facade G1 and n windows of 2 x 2 m on it, each shifted 1 mm from the one before.
void MaakOverlappendeOpeningen(int n) {
    std::string map = "/tmp/qv_openingcheckbenchXXXXXX";
    if (const char* m = ::mkdtemp(map.data())) ::setenv("XDG_DATA_HOME", m, 1);
    ui::Application::Reset();
    InitDeclaratie();
    EnsureFoutform();
    maxraamhoogte = 99.0;
    rekenopties.versie = "NEN6068_2016";
    nrgevels = 1;
    gevels.resize(2);
    gevels[1].name = "G1";
    gevels[1].hoogte = 3.0;
    nrbrandruimten = 1;
    brandruimtes.resize(2);
    Tbrandruimte& b = brandruimtes[1];
    b.naam = "K";
    b.soort = "brandruimte";
    b.bloknaam = "G1";
    b.bH = 3.0;
    nropeningen = n;
    openingen.resize(static_cast<size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
        TOpening& o = openingen[k];
        o.name = "O" + std::to_string(k);
        o.g_name = "G1";
        o.g_index = 1;
        o.b_name = "K";
        o.b_index = 1;
        o.rechts = 0.001 * k;
        o.breed = 2.0;
        o.hoogte = 2.0;
        o.omhoog = 0.5;
        o.rnivo = 0.5;
        o.topnivo = 2.5;
    }
}

void StartLeegLijst() {
    foutform->ListBox1.clear();
    nrfouten = 0;
    ernstfout = false;
}

void BM_OpeningChecks5000Overlapping(benchmark::State& state) {
    MaakOverlappendeOpeningen(5000);
    for (auto _ : state) {
        state.PauseTiming();
        StartLeegLijst();
        state.ResumeTiming();
        CheckOpeningen(1);
    }
    if (foutform->ListBox1.count() != modelchecklimiet) state.SkipWithError("the error list is not full");
    state.counters["regels"] = foutform->ListBox1.count();
}
BENCHMARK(BM_OpeningChecks5000Overlapping)->Unit(benchmark::kMillisecond);

// The same with an error list that is already full: the pairs are still visited for the AchterSemi flags and the
// error flag, but no message is made.
void BM_OpeningChecks5000OverlappingFullList(benchmark::State& state) {
    MaakOverlappendeOpeningen(5000);
    for (auto _ : state) {
        state.PauseTiming();
        StartLeegLijst();
        for (int k = 0; k < modelchecklimiet; ++k)
            foutform->ListBox1.add("vol");
        state.ResumeTiming();
        CheckOpeningen(1);
    }
    if (!ernstfout || nrfouten != 0) state.SkipWithError("the pairs were not found, or listed");
}
BENCHMARK(BM_OpeningChecks5000OverlappingFullList)->Unit(benchmark::kMillisecond);

// The former overlap part of the checks: every pair i < j tested, each found pair offered to the error list.
void BM_OpeningChecksFormerAllPairsWalk(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MaakOverlappendeOpeningen(n);
    for (auto _ : state) {
        state.PauseTiming();
        StartLeegLijst();
        state.ResumeTiming();
        for (int i = 1; i <= n; ++i)
            openingen[i].AchterSemi = false;
        for (int i = 1; i <= n; ++i) {
            for (int j = i + 1; j <= n; ++j) {
                if (!OpeningenOverlappen(i, j)) continue;
                ernstfout = true;
                MeldRecord("Opening " + openingen[i].name + " en " + openingen[j].name + " zijn overlappend  (bu)",
                           modelchecklimiet, 0, 0, i, j, 0, 0, 0, 0);
            }
        }
    }
}
BENCHMARK(BM_OpeningChecksFormerAllPairsWalk)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
