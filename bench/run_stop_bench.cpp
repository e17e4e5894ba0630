// Benchmark of Stop during the long steps of a run, for the program's goal that Stop gives the window back within
// half a second: a row of 2,000 separate 10 x 10 x 3 m compartments, each of whose scenario rows rebuilds all of them,
// started as the main window starts a run and stopped as its Stop button stops it. Two cases: Stop while the thread
// rebuilds the first row's compartments, and Stop during the checks before the thread (clicked from the window's
// messages once the scenario check has run). Reports the time from the click to the window taking input again, its
// largest of the repetitions, and whether that stays within the half second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/normversie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/thread.h"

namespace {

using namespace qv;
using KlokStop = std::chrono::steady_clock;

constexpr double kDoelMs = 500.0; // Stop gives the window back within half a second
constexpr int kRuimtenStop = 2000;
constexpr int kRijenStop = 6;

void ZetRijStop(ui::StringGrid& grid, int row, const std::vector<std::string>& cells, int first) {
    if (grid.rowCount() < row + 2) grid.setRowCount(row + 2);
    for (std::size_t i = 0; i < cells.size(); ++i)
        grid.setCell(first + static_cast<int>(i), row, cells[i]);
}

// Compartment k ("K<k>_", facades "K<k>_1".."K<k>_4") at x0 + 20 k; only the compartments of the scenario rows have
// a window, so that the opening checks, which compare openings, take no part in the time.
void RuimteStop(int k, double x0) {
    const std::string naam = "K" + std::to_string(k) + "_";
    const auto s = [](double v) { return std::to_string(v); };
    const double x = x0 + 20.0 * k;
    const double hoeken[5][2] = {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}, {x, 0}};
    std::string ring;
    for (int f = 0; f < 4; ++f) {
        const std::string gevel = naam + std::to_string(f + 1);
        ZetRijStop(
            inputform->StringGrid2, 4 * (k - 1) + f + 1,
            {gevel, s(hoeken[f][0]), s(hoeken[f][1]), s(hoeken[f + 1][0]), s(hoeken[f + 1][1]), "3", "90", "0", ""}, 1);
        ring += (f > 0 ? " " : "") + gevel;
    }
    ZetRijStop(inputform->StringGrid3, k, {naam, "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ring}, 1);
    if (k <= kRijenStop) {
        ZetRijStop(inputform->StringGrid1, k, {"O" + naam, "2", "0.5", "2", "1.5", "nee", naam + "1", naam, "", ""}, 1);
        ZetRijStop(Form1->StringGrid0, k,
                   {"S" + std::to_string(k), naam, "O" + naam, "Tegenover", "0", "0", "-5", "0", "NEN6068_2020"}, 0);
    }
}

void MaakModelStop(double x0) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    DestroyForms();
    CreateForms();
    InitDeclaratie();
    ui::Application::Reset();
    os::SetDecimalSeparator('.');
    SelectNormVersion("NEN6068_2020", false);
    if (Form1->mainMenu().count() == 0) Form1->mainMenu().add("Rekenen");
    ui::Headless().reset();
    for (ui::StringGrid* g :
         {&inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3, &Form1->StringGrid0})
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = g == &Form1->StringGrid0 ? 0 : 1; c < g->colCount(); ++c)
                g->setCell(c, r, {});
    for (int k = 1; k <= kRuimtenStop; ++k)
        RuimteStop(k, x0);
}

void LeegResultaten() {
    for (int r = 1; r <= kRijenStop; ++r)
        for (int c = 9; c <= 15; ++c)
            Form1->StringGrid0.setCell(c, r, "");
    ernstfout = ernstbuitennorm = ernstwaarschuwing = false;
    nrfouten = 0;
    if (foutform != nullptr) foutform->ListBox1.clear();
}

double MsSinds(KlokStop::time_point t) {
    return std::chrono::duration<double, std::milli>(KlokStop::now() - t).count();
}

void Rapporteer(benchmark::State& state, double somMs, double grootsteMs, int stops) {
    state.counters["ms_to_window"] = stops > 0 ? somMs / stops : 0.0;
    state.counters["max_ms_to_window"] = grootsteMs;
    state.counters["goal_ms"] = kDoelMs;
    state.SetLabel(grootsteMs <= kDoelMs ? "within half a second" : "over half a second");
}

// Stop while the thread rebuilds the first row's compartment model (the rebuild alone takes about half a second).
void BM_StopDuringTheRebuild(benchmark::State& state) {
    MaakModelStop(0.0);
    double som = 0.0, grootste = 0.0;
    int stops = 0;
    for (auto _ : state) {
        LeegResultaten();
        Form1->Berekenallescenarios1Click();
        if (!rekenthreadactief) {
            const ui::MessageRequest* m = ui::Headless().lastMessage();
            const std::string fout = foutform != nullptr && !foutform->ListBox1.items().empty()
                                         ? foutform->ListBox1.items().front()
                                         : (m != nullptr ? m->text : std::string());
            state.SkipWithError(("the run did not start its thread: " + fout).c_str());
            break;
        }
        const KlokStop::time_point klik = KlokStop::now();
        Form1->Button6Click();
        if (!ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000)) {
            state.SkipWithError("the run did not stop");
            break;
        }
        const double ms = MsSinds(klik);
        state.SetIterationTime(ms / 1e3);
        som += ms;
        grootste = std::max(grootste, ms);
        ++stops;
        if (!Form1->StringGrid0.cell(9, 1).empty()) state.SkipWithError("the stopped run wrote a result");
        ui::Application::ProcessUntil([] { return ui::Thread::Alive() == 0; }, 60000);
    }
    Rapporteer(state, som, grootste, stops);
    DestroyForms();
}
BENCHMARK(BM_StopDuringTheRebuild)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Stop during the checks before the thread, clicked from the window's messages once the scenario check has run: no
// thread starts. 20,000 compartments, so that the checks after the scenario check take well over the time between
// two looks at the messages.
void BM_StopDuringTheChecks(benchmark::State& state) {
    MaakModelStop(3.0);
    for (int k = kRuimtenStop + 1; k <= 10 * kRuimtenStop; ++k)
        RuimteStop(k, 3.0);
    double som = 0.0, grootste = 0.0;
    int stops = 0;
    for (auto _ : state) {
        LeegResultaten();
        for (int r = 1; r <= kRijenStop; ++r)
            Form1->StringGrid0.setCell(9, r, "x");
        KlokStop::time_point klik{};
        std::function<void()> stop;
        stop = [&] {
            if (foutbron != "invoerfout") {
                ui::Application::Queue(stop);
                return;
            }
            klik = KlokStop::now();
            Form1->Button6Click();
        };
        ui::Application::Queue(stop);
        Form1->Berekenallescenarios1Click();
        if (klik == KlokStop::time_point{} || ui::Thread::Alive() != 0) {
            state.SkipWithError("Stop did not come during the checks");
            break;
        }
        const double ms = MsSinds(klik);
        state.SetIterationTime(ms / 1e3);
        som += ms;
        grootste = std::max(grootste, ms);
        ++stops;
    }
    Rapporteer(state, som, grootste, stops);
    DestroyForms();
}
BENCHMARK(BM_StopDuringTheChecks)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
