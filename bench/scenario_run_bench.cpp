// Benchmark of a whole scenario run on the calculation thread: ten 10 x 10 x 3 m compartments with a window in each
// facade (40 openings) and one scenario opposite each window at 5 m (40 rows), typed into the grids and started as
// the main window starts a run; the user-interface queue is served meanwhile.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "app/form1.h"
#include "app/nprinvoer.h"
#include "calc/calcbrand.h"
#include "check/outline.h"
#include "input/inputfrm.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"
#include "model/normversie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace {

using namespace qv;

constexpr int kRuimten = 10;

void SetRow(ui::StringGrid& grid, int row, const std::vector<std::string>& cells, int first) {
    if (grid.rowCount() < row + 2) grid.setRowCount(row + 2);
    for (std::size_t i = 0; i < cells.size(); ++i)
        grid.setCell(first + static_cast<int>(i), row, cells[i]);
}

std::string Num(double v) {
    return os::FormatFloat("0.0", v, '.');
}

// Compartment k (0-based) from x0 = 15 k: facades Rk_1..Rk_4, a 1.5 x 1.5 m window in the middle of each, and a
// scenario opposite each window.
void Ruimte(int k) {
    const std::string naam = "R" + std::to_string(k);
    const double x0 = 15.0 * k;
    const double hoeken[5][2] = {{x0, 0}, {x0 + 10, 0}, {x0 + 10, 10}, {x0, 10}, {x0, 0}};
    std::string ring;
    for (int f = 0; f < 4; ++f) {
        const std::string gevel = naam + "_" + std::to_string(f + 1);
        SetRow(inputform->StringGrid2, 4 * k + f + 1,
               {gevel, Num(hoeken[f][0]), Num(hoeken[f][1]), Num(hoeken[f + 1][0]), Num(hoeken[f + 1][1]), "3", "90",
                "0", ""},
               1);
        ring += (f > 0 ? " " : "") + gevel;
        const std::string opening = "O" + std::to_string(k) + "_" + std::to_string(f + 1);
        SetRow(inputform->StringGrid1, 4 * k + f + 1,
               {opening, "4.25", "0.9", "1.5", "1.5", "nee", gevel, naam, "", ""}, 1);
        SetRow(Form1->StringGrid0, 4 * k + f + 1,
               {"S" + opening, naam, opening, "Tegenover", "0", "0", "-5", "0", "NEN6068_2020"}, 0);
    }
    SetRow(inputform->StringGrid3, k + 1, {naam, "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ring}, 1);
}

void BM_ScenarioRunTenCompartments(benchmark::State& state) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    DestroyForms();
    CreateForms();
    InitDeclaratie();
    os::SetDecimalSeparator('.');
    SelectNormVersion("NEN6068_2020", false);
    for (int k = 0; k < kRuimten; ++k)
        Ruimte(k);
    const int rijen = 4 * kRuimten;
    for (auto _ : state) {
        state.PauseTiming();
        beginrij = 1;
        eindrij = rijen;
        gridrij = beginrij + Form1->StringGrid0.visibleRowCount();
        zoektolerantie = 0.01;
        rekensleutel.clear();
        nrfouten = 0;
        ernstfout = ernstbuitennorm = ernstwaarschuwing = false;
        for (int r = 1; r <= rijen; ++r)
            for (int c = 9; c <= 15; ++c)
                Form1->StringGrid0.setCell(c, r, "");
        GridToScenarios();
        GridsToModel();
        for (int c = 1; c <= nrbrandruimten; ++c)
            MaakPosarr(c);
        rekenstarttijd = ui::Clock::now();
        state.ResumeTiming();

        auto* t = new calcbrand(&inputform->StringGrid3, &Form1->StringGrid0, &Form1->Edit12, &Form1->Edit0,
                                &NPR->veiligedit, &NPR->stralingedit, &NPR->statusedit, &Form1->Gauge1, &Form1->edTime);
        t->SetFreeOnTerminate(false);
        t->Start();
        t->WaitFor();
        state.counters["rebuilds"] = t->stand().herbouwingen;
        state.counters["strips"] = static_cast<double>(t->stand().straling.stralingsevaluaties);
        delete t;
    }
    if (Form1->StringGrid0.cell(9, rijen).empty()) state.SkipWithError("the last row got no result");
    state.counters["rows"] = rijen;
    state.SetLabel("row 1: " + Form1->StringGrid0.cell(9, 1) + " kW/m2 " + Form1->StringGrid0.cell(10, 1));
    DestroyForms();
}
BENCHMARK(BM_ScenarioRunTenCompartments)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
