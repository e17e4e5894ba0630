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

namespace {

using namespace qv;

constexpr int kRij = 10; // compartments per row and per column

void SetRow(ui::StringGrid& grid, int row, const std::vector<std::string>& cells) {
    if (grid.rowCount() < row + 2) grid.setRowCount(row + 2);
    for (std::size_t i = 0; i < cells.size(); ++i)
        grid.setCell(1 + static_cast<int>(i), row, cells[i]);
}

std::string Num(double v) {
    return os::FormatFloat("0.0", v, '.');
}

// Compartment k: its ten facades counter-clockwise from its corner (x0, z0), then its compartment row.
void Ruimte(int k, int& gevelrij) {
    const std::string naam = "R" + std::to_string(k);
    const double x0 = 25.0 * (k % kRij);
    const double z0 = 15.0 * (k / kRij);
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i <= 4; ++i)
        p.emplace_back(x0 + 5.0 * i, z0);
    for (int i = 3; i >= 0; --i)
        p.emplace_back(x0 + 5.0 * i, z0 + 10.0);
    p.insert(p.begin() + 5, {x0 + 20.0, z0 + 10.0});
    std::string ring;
    for (int f = 0; f < 10; ++f) {
        const auto& [ax, az] = p[static_cast<size_t>(f)];
        const auto& [bx, bz] = p[static_cast<size_t>((f + 1) % 10)];
        const std::string gevel = naam + "_" + std::to_string(f + 1);
        SetRow(inputform->StringGrid2, gevelrij++, {gevel, Num(ax), Num(az), Num(bx), Num(bz), "3", "90", "0", "0.3"});
        ring += (f > 0 ? " " : "") + gevel;
    }
    SetRow(inputform->StringGrid3, k + 1, {naam, "20", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ring});
}

void BM_SceneRebuildThousandFacades(benchmark::State& state) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    DestroyForms();
    CreateForms();
    InitDeclaratie();
    os::SetDecimalSeparator('.');
    SelectNormVersion("NEN6068_2020", false);
    int gevelrij = 1;
    for (int k = 0; k < kRij * kRij; ++k)
        Ruimte(k, gevelrij);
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
