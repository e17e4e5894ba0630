// Benchmark of the 3D update, headless: 100 compartments of 20 x 10 m in a grid of 10 x 10, each bounded by ten
// facades (four along each long side, one at each end; 1,000 facades), typed into the grids; every iteration
// changes the text of every facade row and runs the update, which converts the grids and redraws every facade and
// every compartment.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/normversie.h"
#include "platform/os/numformat.h"
#include "ruimteraster.h"

namespace {

using namespace qv;

constexpr int kRij = qvbench::kRuimtenPerRij;

void BM_SceneRebuildThousandFacades(benchmark::State& state) {
    const int gevelrij = qvbench::TypRuimteRaster(false);
    invoergewijzigd = true;
    visualform->updatebtn.click();
    bool om = false;
    for (auto _ : state) {
        state.PauseTiming();
        // A new text in every facade row (the same thickness): every facade is converted and drawn again.
        om = !om;
        for (int r = 1; r < gevelrij; ++r)
            inputform->StringGrid2.setCell(9, r, om ? "0.30" : "0.3");
        invoergewijzigd = true;
        state.ResumeTiming();
        visualform->updatebtn.click();
    }
    if (nrgevels != kRij * kRij * 10 || nrbrandruimten != kRij * kRij) state.SkipWithError("model not converted");
    state.counters["facades"] = nrgevels;
    state.counters["faces"] = visualform->polycube.childCount();
    state.counters["lines"] = visualform->polylijncube.childCount();
    state.SetLabel(visualform->edObjecten.text());
    DestroyForms();
}
BENCHMARK(BM_SceneRebuildThousandFacades)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
