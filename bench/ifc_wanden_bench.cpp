// Reading a generated IFC building of 6,000 standard-case walls (axis, extruded body, every other one clipped,
// material layers) in rooms joined by path connections and 12,000 windows filling openings, and converting its walls
// into facade rows: speed on one core and peak memory against the file size.
#include "ifc_generator.h"
#include "ifc_import.h"
#include "procstatus.h"

#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifcwanden.h"
#include "model/declaratie.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

const std::string& standaardBestand() {
    static const std::string pad = [] {
        qvbench::IfcGebouw g;
        g.muren = 6000;
        g.ramen = 12000;
        g.standaard = true;
        g.verbonden = true; // rooms joined at corners and T-junctions by path connections
        g.geklipt = true;   // every other wall under a sloping clip
        const std::string p = (std::filesystem::path(qv::os::tempFolder()) /
                               ("qv_bench_standaard_" + std::to_string(::getpid()) + ".ifc"))
                                  .string();
        std::ofstream(p, std::ios::binary) << qvbench::MaakIfcGebouw(g);
        std::atexit([] { std::filesystem::remove(standaardBestand()); });
        return p;
    }();
    return pad;
}

// Reads the file and writes its walls into fresh grids; the number of facade rows written.
int leesEnZet(const std::string& pad) {
    const std::optional<qv::IfcWandenUitkomst> u = qvbench::LeesIfcWanden(pad);
    return u ? u->gevelrijen : -1;
}

// Peak memory of one read and conversion in a process of its own, against the file size.
void BM_IfcWandenPeakMemory(benchmark::State& state) {
    const std::string& pad = standaardBestand();
    const auto grootte = static_cast<double>(std::filesystem::file_size(pad));
    double extra = 0;
    for (auto _ : state) {
        extra = qvbench::PiekExtraInKind([] { qv::InitDeclaratie(); }, [&] { leesEnZet(pad); });
        if (extra < 0) state.SkipWithError("no child process");
    }
    state.counters["file_MB"] = grootte / 1e6;
    state.counters["peak_extra_MB"] = extra / 1e6;
    state.counters["peak_per_file_size"] = extra / grootte;
}
BENCHMARK(BM_IfcWandenPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Reading plus the conversion of the walls into facade rows and the compartment row.
void BM_IfcWandenLezenEnRijen(benchmark::State& state) {
    const std::string& pad = standaardBestand();
    const auto grootte = static_cast<double>(std::filesystem::file_size(pad));
    qv::InitDeclaratie();
    int rijen = 0;
    for (auto _ : state) {
        rijen = leesEnZet(pad);
        if (rijen < 0) state.SkipWithError("not read");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * grootte));
    state.counters["facade_rows"] = rijen;
    int ramen = 0;
    for (int i = 1; i <= qv::nrIFCObjects; ++i)
        ramen += qv::IFCObjects[static_cast<size_t>(i)].nrOpeningHoeken == 8;
    state.counters["windows_in_openings"] = ramen;
    state.counters["file_MB"] = grootte / 1e6;
    qv::InitIFC();
    qv::ui::Headless().reset();
}
BENCHMARK(BM_IfcWandenLezenEnRijen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
