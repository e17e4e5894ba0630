// Ctrl+V of the openings clipboard in the 3D view: 100,000 opening lines pasted onto one facade of a model with
// 1,000 facades and 2,000 openings (100 compartments of ten facades, two windows on each). The lines fill the band
// above the facade's windows, 500 along by 200 up, touching but not overlapping. BM_PasteOpenings100000 is the
// whole command (the check of every line, the rows written, the undo step and the 3D update);
// BM_PasteOpeningsPlan100000 is the check of the text alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/ui/application.h"
#include "ruimteraster.h"
#include "view3d/klembordregels.h"
#include "view3d/picking.h"

namespace {

using namespace qv;

constexpr int kLangs = 500;
constexpr int kOp = 200;
constexpr int kRegels = kLangs * kOp;

// Facade R0_1 is 5 m wide and 3 m high with windows from 0.5 to 2.0 m up: the lines take 0.01 x 0.005 m each of
// the band from 2.0 to 3.0 m.
std::string PlakTekstBench() {
    std::string tekst;
    tekst.reserve(static_cast<size_t>(kRegels) * 48);
    char regel[96];
    for (int i = 0; i < kLangs; ++i)
        for (int j = 0; j < kOp; ++j) {
            std::snprintf(regel, sizeof regel, "re %.3f omh %.3f breed 0.01 hoog 0.005\r", 0.01 * i, 2.0 + 0.005 * j);
            tekst += regel;
        }
    tekst.pop_back();
    return tekst;
}

void BM_PasteOpenings100000(benchmark::State& state) {
    qvbench::TypRuimteRaster(true);
    invoergewijzigd = true;
    visualform->updatebtn.click();
    const int voor = nropeningen;
    ui::StringGrid& grid = inputform->StringGrid1;
    const int rijen = grid.rowCount();
    const std::string tekst = PlakTekstBench();
    for (auto _ : state) {
        state.PauseTiming();
        ui::Clipboard::setAsText(tekst);
        gekozengevel = "R0_1";
        muisisopening = false;
        muisomhoog = 1.0;
        state.ResumeTiming();
        visualform->PlakOpeningen();
        state.PauseTiming();
        if (nropeningen != voor + kRegels) state.SkipWithError("paste incomplete");
        // The grid and the model as before the paste.
        for (int r = rijen; r < grid.rowCount(); ++r)
            grid.clearRow(r);
        grid.setRowCount(rijen);
        invoergewijzigd = true;
        visualform->updatebtn.click();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRegels);
    DestroyForms();
}
BENCHMARK(BM_PasteOpenings100000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PasteOpeningsPlan100000(benchmark::State& state) {
    const std::string tekst = PlakTekstBench();
    for (auto _ : state) {
        const KlembordPlan plan = PlanKlembordPlakken(tekst, 5.0, nullptr);
        if (plan.fout != KlembordFout::Geen || plan.rijen.size() != static_cast<size_t>(kRegels))
            state.SkipWithError("plan refused");
        benchmark::DoNotOptimize(plan.rijen.data());
    }
    state.SetItemsProcessed(state.iterations() * kRegels);
}
BENCHMARK(BM_PasteOpeningsPlan100000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
