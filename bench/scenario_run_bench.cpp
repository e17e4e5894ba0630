// Benchmark of a whole scenario run on the calculation thread: a row of 10 x 10 x 3 m compartments with a window in
// each facade and one scenario opposite each window, typed into the grids and started as the main window starts a
// run; the user-interface queue is served meanwhile. The rows of the first ten compartments (40 rows) run, so that the
// time per row shows how it grows with the facades of the model; with blocking set, the points of the side windows
// lie 7 m out, 2 m behind the facade of the neighbouring compartment, which hides the lower part of the flame. Each
// case runs five times (one run each) and reports the mean, median and spread of them, of the wall time per row and
// of the CPU time per row of all threads (the calculation thread and the user-interface thread serving it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "calc/berekenbc.h"
#include "calc/calcbrand.h"
#include "check/outline.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/nprinvoer.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"
#include "model/normversie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace {

using namespace qv;

// The CPU time of all threads of the process, in seconds: less disturbed than the wall clock by other work on the
// machine.
double ProcesCpuScenarioRun() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

constexpr int kRekenRuimten = 10;

void SetRow(ui::StringGrid& grid, int row, const std::vector<std::string>& cells, int first) {
    if (grid.rowCount() < row + 2) grid.setRowCount(row + 2);
    for (std::size_t i = 0; i < cells.size(); ++i)
        grid.setCell(first + static_cast<int>(i), row, cells[i]);
}

std::string Num(double v) {
    return os::FormatFloat("0.0", v, '.');
}

// Compartment k (0-based) of n from x0 = 15 k: facades Rk_1..Rk_4, a 1.5 x 1.5 m window in the middle of each, and
// a scenario opposite each window, 5 m out, or 7 m for a side window facing a neighbour when blocking is set.
void Ruimte(int k, int n, bool blokkeren) {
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
        const bool buur = (f == 1 && k + 1 < n) || (f == 3 && k > 0);
        const std::string terug = blokkeren && buur ? "-7" : "-5";
        SetRow(Form1->StringGrid0, 4 * k + f + 1,
               {"S" + opening, naam, opening, "Tegenover", "0", "0", terug, "0", "NEN6068_2020"}, 0);
    }
    SetRow(inputform->StringGrid3, k + 1, {naam, "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ring}, 1);
}

// The model of n compartments typed into the grids.
void MaakModelScenarioRun(int ruimten, bool blokkeren) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    DestroyForms();
    CreateForms();
    InitDeclaratie();
    os::SetDecimalSeparator('.');
    SelectNormVersion("NEN6068_2020", false);
    for (int k = 0; k < ruimten; ++k)
        Ruimte(k, ruimten, blokkeren);
}

void BM_ScenarioRun(benchmark::State& state) {
    const int ruimten = static_cast<int>(state.range(0));
    const bool blokkeren = state.range(1) != 0;
    MaakModelScenarioRun(ruimten, blokkeren);
    const int rijen = 4 * std::min(kRekenRuimten, ruimten);
    std::chrono::steady_clock::duration rekentijd{};
    double cputijd = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        beginrij = 1;
        eindrij = rijen;
        gridrij = beginrij + Form1->StringGrid0.visibleRowCount();
        zoektolerantie = 0.01;
        rekensleutel.clear();
        nrfouten = 0;
        ernstfout = ernstbuitennorm = ernstwaarschuwing = false;
        for (int r = 1; r <= Form1->StringGrid0.rowCount() - 1; ++r)
            for (int c = 9; c <= 15; ++c)
                Form1->StringGrid0.setCell(c, r, "");
        GridToScenarios();
        GridsToModel();
        for (int c = 1; c <= nrbrandruimten; ++c)
            MaakPosarr(c);
        rekenstarttijd = ui::Clock::now();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpustart = ProcesCpuScenarioRun();

        auto* t = new calcbrand(&inputform->StringGrid3, &Form1->StringGrid0, &Form1->Edit12, &Form1->Edit0,
                                &NPR->veiligedit, &NPR->stralingedit, &NPR->statusedit, &Form1->Gauge1, &Form1->edTime);
        t->SetFreeOnTerminate(false);
        t->Start();
        t->WaitFor();
        rekentijd += std::chrono::steady_clock::now() - start;
        cputijd += ProcesCpuScenarioRun() - cpustart;
        state.counters["rebuilds"] = t->stand().herbouwingen;
        state.counters["strips"] = static_cast<double>(t->stand().straling.stralingsevaluaties);
        state.counters["samples"] = static_cast<double>(t->stand().straling.strookevaluaties);
        delete t;
    }
    if (Form1->StringGrid0.cell(9, rijen).empty()) state.SkipWithError("the last row got no result");
    state.counters["rows"] = rijen;
    state.counters["ms_per_row"] = 1e3 * std::chrono::duration<double>(rekentijd).count() / rijen;
    state.counters["cpu_ms_per_row"] = 1e3 * cputijd / rijen;
    state.SetLabel("row 1: " + Form1->StringGrid0.cell(9, 1) + " kW/m2 " + Form1->StringGrid0.cell(10, 1));
    DestroyForms();
}
BENCHMARK(BM_ScenarioRun)
    ->ArgNames({"compartments", "blocking"})
    ->Args({10, 0})
    ->Args({200, 0})
    ->Args({10, 1})
    ->Args({200, 1})
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The rebuilds of the run alone, on this thread: the compartment model rebuilt for the fire of each of the first ten
// compartments in turn, after one conversion of the grids, as a run rebuilds it once per fire. Reports the time per
// rebuild.
void BM_ScenarioRebuild(benchmark::State& state) {
    const int ruimten = static_cast<int>(state.range(0));
    MaakModelScenarioRun(ruimten, false);
    zoektolerantie = 0.01;
    ernstfout = ernstbuitennorm = ernstwaarschuwing = false;
    GridToScenarios();
    GridsToModel();
    for (int c = 1; c <= nrbrandruimten; ++c)
        MaakPosarr(c);
    const int branden = std::min(kRekenRuimten, ruimten);
    std::chrono::steady_clock::duration tijd{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < branden; ++k) {
            nrfouten = 0;
            ernstfout = ernstbuitennorm = ernstwaarschuwing = false;
            CheckEnBereken("R" + std::to_string(k), rekenopties.versie, rekenopties.semidicht);
        }
        tijd += std::chrono::steady_clock::now() - start;
    }
    if (ernstfout || ernstbuitennorm) state.SkipWithError("the rebuild reported an error");
    state.counters["ms_per_rebuild"] =
        1e3 * std::chrono::duration<double>(tijd).count() / (static_cast<double>(state.iterations()) * branden);
    DestroyForms();
}
BENCHMARK(BM_ScenarioRebuild)
    ->ArgNames({"compartments"})
    ->Arg(10)
    ->Arg(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
