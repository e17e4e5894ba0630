// Benchmark of pointer moves over the 3D view in the drawing modes, headless: 100 compartments of 20 x 10 m bounded
// by ten facades each (1,000 facades) with two windows per facade, the viewer 1920 x 1080 with the model centred.
// Every iteration is one move through the viewer's move handler, sweeping a raster of pixels over the whole viewer:
// in facade drawing mode with a started band and both snaps on, and in opening drawing mode hovering and dragging.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/createforms.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/normversie.h"
#include "platform/os/numformat.h"
#include "ruimteraster.h"
#include "view3d/picking.h"

namespace {

using namespace qv;

constexpr int kBreed = 1920; // viewer
constexpr int kHoog = 1080;
constexpr int kRaster = 24; // pixels between the points of the sweep

// The model typed into fresh windows, converted by the 3D update, and centred in a full-HD viewer.
void BouwModel() {
    qvbench::TypRuimteRaster(true);
    invoergewijzigd = true;
    visualform->updatebtn.click();
    visualform->GLSceneViewer1.viewer().setSize(kBreed, kHoog);
    visualform->btn_herstelpositieClick();
}

std::vector<std::pair<int, int>> Sweep() {
    std::vector<std::pair<int, int>> punten;
    for (int y = kRaster / 2; y < kHoog; y += kRaster)
        for (int x = kRaster / 2; x < kBreed; x += kRaster)
            punten.emplace_back(x, y);
    return punten;
}

// Runs the moves and reports how many of them were over a facade and over an opening.
void Beweeg(benchmark::State& state, const std::vector<std::pair<int, int>>& punten) {
    size_t i = 0;
    long gevel = 0, opening = 0, gegrepen = 0, n = 0;
    for (auto _ : state) {
        const auto& [x, y] = punten[i];
        visualform->GLSceneViewer1.mouseMove({ui::MouseButton::Left, 0, x, y});
        gevel += gekozengevel.empty() ? 0 : 1;
        opening += muisisopening ? 1 : 0;
        gegrepen += bewerkgevel > 0 && muisgevel == bewerkgevel ? 1 : 0;
        ++n;
        i = i + 1 == punten.size() ? 0 : i + 1;
    }
    if (nrgevels != qvbench::kRuimtenPerRij * qvbench::kRuimtenPerRij * 10 || nropeningen != 2 * nrgevels)
        state.SkipWithError("model not converted");
    state.counters["facades"] = nrgevels;
    state.counters["openings"] = nropeningen;
    state.counters["over_facade"] = n > 0 ? static_cast<double>(gevel) / static_cast<double>(n) : 0.0;
    state.counters["over_opening"] = n > 0 ? static_cast<double>(opening) / static_cast<double>(n) : 0.0;
    state.counters["over_grabbed_facade"] = n > 0 ? static_cast<double>(gegrepen) / static_cast<double>(n) : 0.0;
    DestroyForms();
}

void BM_FacadeModeMoves(benchmark::State& state) {
    BouwModel();
    tekenopties.geveltekenen = true;
    gridstap = 0.05;
    hoeksnap = 0.05;
    // A started band: its start point on the drawing plane in the middle of the model.
    tekenactief = 1;
    visualform->sel_line.setNode(0, {125.0, tekenniveau, 75.0});
    vorigerichting = {1.0, 0.0, 0.0};
    Beweeg(state, Sweep());
}
BENCHMARK(BM_FacadeModeMoves)->Unit(benchmark::kMicrosecond);

void BM_OpeningModeHoverMoves(benchmark::State& state) {
    BouwModel();
    tekenopties.ramentekenen = true;
    gridstap = 0.05;
    tekenactief = 0;
    Beweeg(state, Sweep());
}
BENCHMARK(BM_OpeningModeHoverMoves)->Unit(benchmark::kMicrosecond);

// The facade most often under the pointer in the full sweep, and the pixels of its box on the screen.
std::vector<std::pair<int, int>> MeestGeraakteGevelSweep(int& gevel) {
    std::vector<int> treffers(static_cast<size_t>(nrgevels) + 1, 0);
    for (const auto& [x, y] : Sweep()) {
        visualform->GLSceneViewer1.mouseMove({ui::MouseButton::Left, 0, x, y});
        ++treffers[static_cast<size_t>(muisgevel)];
    }
    treffers[0] = 0;
    gevel = static_cast<int>(std::max_element(treffers.begin(), treffers.end()) - treffers.begin());
    const Tgevel& g = gevels[static_cast<size_t>(gevel)];
    double x0 = kBreed, y0 = kHoog, x1 = 0, y1 = 0;
    for (const TVectorj& c : {g.a, g.b, g.c, g.d}) {
        const scene::Vec3 w = visualform->DummyCube1.worldMatrix().transformPoint({c.X, c.Y, c.Z});
        double px = 0, py = 0;
        if (!visualform->GLSceneViewer1.viewer().worldToScreen(w, px, py)) continue;
        x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
    std::vector<std::pair<int, int>> punten;
    for (int y = static_cast<int>(y0); y <= static_cast<int>(y1); y += 2)
        for (int x = static_cast<int>(x0); x <= static_cast<int>(x1); x += 2)
            punten.emplace_back(x, y);
    return punten.empty() ? Sweep() : punten;
}

// A move of a window under way, on the facade that lies under the pointer most often in the full sweep; this sweep
// covers that facade's box on the screen.
void BM_OpeningModeDragMoves(benchmark::State& state) {
    BouwModel();
    tekenopties.ramentekenen = true;
    gridstap = 0.05;
    const std::vector<std::pair<int, int>> punten = MeestGeraakteGevelSweep(bewerkgevel);
    for (int i = 1; i <= nropeningen && bewerkopening == 0; ++i)
        if (openingen[static_cast<size_t>(i)].g_index == bewerkgevel) bewerkopening = i;
    tekenactief = 1;
    muiszone = 5;
    Beweeg(state, punten);
}
BENCHMARK(BM_OpeningModeDragMoves)->Unit(benchmark::kMicrosecond);

// ---- a new opening on a bare facade (zone 6): hovering searches the 100 compartments for the one behind the pointer
// on every move over a bare facade; dragging snaps and limits the second corner and draws the preview. Both sweep the
// screen box of the facade that lies under the pointer most often, every other pixel.

void BM_NewOpeningHoverMoves(benchmark::State& state) {
    BouwModel();
    tekenopties.ramentekenen = true;
    tekenopties.hulplijnen = true;
    gridstap = 0.05;
    tekenactief = 0;
    int gevel = 0;
    const std::vector<std::pair<int, int>> punten = MeestGeraakteGevelSweep(gevel);
    long zone6 = 0, n = 0;
    for (const auto& [x, y] : punten) {
        visualform->GLSceneViewer1.mouseMove({ui::MouseButton::Left, 0, x, y});
        zone6 += muiszone == 6 ? 1 : 0;
        ++n;
    }
    state.counters["zone6"] = n > 0 ? static_cast<double>(zone6) / static_cast<double>(n) : 0.0;
    state.counters["compartments"] = nrbrandruimten;
    if (zone6 == 0) state.SkipWithError("no move over a bare facade");
    Beweeg(state, punten);
}
BENCHMARK(BM_NewOpeningHoverMoves)->Unit(benchmark::kMicrosecond);

// The second corner of a new opening started 1 m along and 1 m up the facade, in the compartment behind it.
void BM_NewOpeningDragMoves(benchmark::State& state) {
    BouwModel();
    tekenopties.ramentekenen = true;
    tekenopties.hulplijnen = true;
    gridstap = 0.05;
    int gevel = 0;
    const std::vector<std::pair<int, int>> punten = MeestGeraakteGevelSweep(gevel);
    tekenactief = 1;
    muiszone = 6;
    bewerkopening = 0;
    bewerkgevel = gevel;
    tekenbrandruimte = 0;
    for (int i = 1; i <= nrbrandruimten && tekenbrandruimte == 0; ++i)
        if ((" " + brandruimtes[static_cast<size_t>(i)].bloknaam + " ")
                .find(" " + gevels[static_cast<size_t>(gevel)].name + " ") != std::string::npos)
            tekenbrandruimte = i;
    visualform->eerstepunt_rechts = 1.0;
    visualform->eerstepunt_omhoog = 1.0;
    if (tekenbrandruimte == 0) state.SkipWithError("the facade lies in no compartment");
    Beweeg(state, punten);
}
BENCHMARK(BM_NewOpeningDragMoves)->Unit(benchmark::kMicrosecond);

} // namespace
