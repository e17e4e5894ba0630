// An A0 underlay sheet of 5,000 lines (written with libharu) rendered at 150 dpi to a JPEG as the underlay import
// does it: the time, and the peak memory the render adds over what the process held before it.
#include <benchmark/benchmark.h>
#include <hpdf.h>

#include "procstatus.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/pdf/pdfpages.h"
#include "view3d/onderleggerimport.h"

namespace {

constexpr double kPt = 72.0 / 25.4;

// The A0 sheet with 5,000 thin lines, each a path of its own as CAD programs write them.
std::string A0Vel() {
    static const std::string bestand = [] {
        const auto map = std::filesystem::temp_directory_path() / "qv_bench_onderlegger";
        std::filesystem::create_directories(map);
        const std::string f = (map / "a0.pdf").string();
        HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
        HPDF_Page page = HPDF_AddPage(pdf);
        const double w = 841 * kPt, h = 1189 * kPt;
        HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(w));
        HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(h));
        HPDF_Page_SetLineWidth(page, 0.25);
        std::mt19937 rnd(7);
        std::uniform_real_distribution<double> x(0, w), y(0, h);
        for (int i = 0; i < 5000; ++i) {
            HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(x(rnd)), static_cast<HPDF_REAL>(y(rnd)));
            HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(x(rnd)), static_cast<HPDF_REAL>(y(rnd)));
            HPDF_Page_Stroke(page);
        }
        HPDF_SaveToFile(pdf, f.c_str());
        HPDF_Free(pdf);
        return f;
    }();
    return bestand;
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const std::string& key) {
    const double b = qvbench::StatusBytes(key);
    return b < 0 ? -1 : static_cast<long>(b / 1024.0);
}

// Resets the process's peak resident memory to what it holds now (Linux: clear_refs 5).
bool ResetPeak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    return static_cast<bool>(out.flush());
}

void BM_UnderlayA0To150DpiJpeg(benchmark::State& state) {
    const std::string pdf = A0Vel();
    const std::string jpeg = qv::OnderleggerJpegNaam(pdf);
    double extraMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool gereset = ResetPeak();
        const long voor = StatusKb("VmRSS");
        state.ResumeTiming();
        qv::pdf::PdfPages doc;
        std::string waarom;
        if (doc.open(pdf) != qv::pdf::OpenStatus::Opened ||
            !qv::OnderleggerPaginaNaarJpeg(doc, qv::OnderleggerResolutie(841, 1189, 150), jpeg, waarom)) {
            state.SkipWithError(("render failed: " + waarom).c_str());
            return;
        }
        state.PauseTiming();
        if (gereset) extraMb = std::max(extraMb, (StatusKb("VmHWM") - voor) / 1024.0);
        state.ResumeTiming();
    }
    // The RGBA picture of the page the goal is measured against: 4967 x 7022 pixels.
    state.counters["peak_extra_MB"] = extraMb;
    state.counters["rgba_picture_MB"] = 4967.0 * 7022.0 * 4 / (1024.0 * 1024.0);
}
BENCHMARK(BM_UnderlayA0To150DpiJpeg)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
