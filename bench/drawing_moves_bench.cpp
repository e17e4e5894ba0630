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
#include "view3d/picking.h"

namespace {

using namespace qv;

constexpr int kRij = 10;     // compartments per row and per column
constexpr int kBreed = 1920; // viewer
constexpr int kHoog = 1080;
constexpr int kRaster = 24; // pixels between the points of the sweep

void SetRow(ui::StringGrid& grid, int row, const std::vector<std::string>& cells) {
    if (grid.rowCount() < row + 2) grid.setRowCount(row + 2);
    for (std::size_t i = 0; i < cells.size(); ++i)
        grid.setCell(1 + static_cast<int>(i), row, cells[i]);
}

std::string Num(double v) {
    return os::FormatFloat("0.0", v, '.');
}

// Compartment k: its ten facades counter-clockwise from its corner, two windows on each, then its compartment row.
void Ruimte(int k, int& gevelrij, int& openingrij) {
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
        for (const char* re : {"0.5", "2.5"})
            SetRow(inputform->StringGrid1, openingrij++,
                   {gevel + "_O" + re, re, "0.5", "1.5", "1.5", "nee", gevel, naam, "", ""});
        ring += (f > 0 ? " " : "") + gevel;
    }
    SetRow(inputform->StringGrid3, k + 1, {naam, "20", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ring});
}

// The model typed into fresh windows, converted by the 3D update, and centred in a full-HD viewer.
void BouwModel() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    DestroyForms();
    CreateForms();
    InitDeclaratie();
    os::SetDecimalSeparator('.');
    SelectNormVersion("NEN6068_2020", false);
    int gevelrij = 1, openingrij = 1;
    for (int k = 0; k < kRij * kRij; ++k)
        Ruimte(k, gevelrij, openingrij);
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
    if (nrgevels != kRij * kRij * 10 || nropeningen != 2 * nrgevels) state.SkipWithError("model not converted");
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

// A move of a window under way, on the facade that lies under the pointer most often in the full sweep; this sweep
// covers that facade's box on the screen.
void BM_OpeningModeDragMoves(benchmark::State& state) {
    BouwModel();
    tekenopties.ramentekenen = true;
    gridstap = 0.05;
    std::vector<int> treffers(static_cast<size_t>(nrgevels) + 1, 0);
    for (const auto& [x, y] : Sweep()) {
        visualform->GLSceneViewer1.mouseMove({ui::MouseButton::Left, 0, x, y});
        ++treffers[static_cast<size_t>(muisgevel)];
    }
    treffers[0] = 0;
    bewerkgevel = static_cast<int>(std::max_element(treffers.begin(), treffers.end()) - treffers.begin());
    for (int i = 1; i <= nropeningen && bewerkopening == 0; ++i)
        if (openingen[static_cast<size_t>(i)].g_index == bewerkgevel) bewerkopening = i;
    tekenactief = 1;
    muiszone = 5;
    // The sweep over the grabbed facade's box on the screen, every other pixel.
    const Tgevel& g = gevels[static_cast<size_t>(bewerkgevel)];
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
    if (punten.empty()) punten = Sweep();
    Beweeg(state, punten);
}
BENCHMARK(BM_OpeningModeDragMoves)->Unit(benchmark::kMicrosecond);

} // namespace
