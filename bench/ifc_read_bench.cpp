// Reading a generated IFC building of 2,000 walls and 4,000 windows: speed of the whole import reading (lines,
// classification, placements, properties and faces) and its peak memory against the file size.
#include "ifc_generator.h"
#include "procstatus.h"

#include "io/ifcbestand.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

const std::string& gebouwBestand() {
    static const std::string pad = [] {
        qvbench::IfcGebouw g;
        g.muren = 2000;
        g.ramen = 4000;
        const std::string p =
            (std::filesystem::path(qv::os::tempFolder()) / ("qv_bench_gebouw_" + std::to_string(::getpid()) + ".ifc"))
                .string();
        std::ofstream(p, std::ios::binary) << qvbench::MaakIfcGebouw(g);
        std::atexit([] { std::filesystem::remove(gebouwBestand()); });
        return p;
    }();
    return pad;
}

// Peak memory of one import in a process of its own, against the file size: the child resets its peak resident
// size, reads the file, and reports its peak minus the resident size it had before reading.
void BM_IfcReadPeakMemory(benchmark::State& state) {
    const std::string& pad = gebouwBestand();
    const auto grootte = static_cast<double>(std::filesystem::file_size(pad));
    double verhouding = 0, extra = 0;
    for (auto _ : state) {
        extra = qvbench::PiekExtraInKind([&] { qv::ReadIFCbestand(pad); });
        if (extra < 0) state.SkipWithError("no child process");
        verhouding = extra / grootte;
    }
    state.counters["peak_extra_MB"] = extra / 1e6;
    state.counters["peak_per_file_size"] = verhouding;
}
BENCHMARK(BM_IfcReadPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IfcRead(benchmark::State& state) {
    const std::string& pad = gebouwBestand();
    const auto grootte = static_cast<double>(std::filesystem::file_size(pad));
    for (auto _ : state) {
        if (!qv::ReadIFCbestand(pad)) state.SkipWithError("not read");
        benchmark::DoNotOptimize(qv::nrIFCObjects);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * grootte));
    state.counters["walls"] = 0;
    for (int i = 1; i <= qv::nrIFCObjects; ++i)
        state.counters["walls"] += qv::IFCObjects[static_cast<size_t>(i)].IFCObjectType == "ifcwall";
    state.counters["file_MB"] = grootte / 1e6;
    qv::InitIFC();
    qv::ui::Headless().reset();
}
BENCHMARK(BM_IfcRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
