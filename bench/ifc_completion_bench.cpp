// Completion of a generated IFC import of 6,000 walls and 12,000 windows in rooms joined by path connections (corners
// and T-junctions), every other wall clipped: facades moved to the wall faces, joins, every window made an opening,
// and the model rebuilt, as one click of "Afronden IFC import".
#include "ifc_generator.h"

#include "app/createforms.h"
#include "forms/inputfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifcwanden.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Rijen = std::vector<std::vector<std::string>>;

Rijen Bewaar(const qv::ui::StringGrid& g) {
    Rijen r;
    for (int i = 0; i < g.rowCount(); ++i)
        r.push_back(g.rowCells(i));
    return r;
}

void Herstel(qv::ui::StringGrid& g, const Rijen& r) {
    g.setRowCount(static_cast<int>(r.size()));
    for (std::size_t i = 0; i < r.size(); ++i)
        g.setRowCells(static_cast<int>(i), r[i]);
}

// The generated building read and its walls converted into facade rows and the compartment that links them.
class Import {
public:
    Import() {
        std::string sjabloon = (std::filesystem::path(qv::os::tempFolder()) / "qv_ifcafronden_XXXXXX").string();
        if (const char* m = ::mkdtemp(sjabloon.data())) map_ = m;
        ::setenv("XDG_DATA_HOME", map_.c_str(), 1);
        qv::CreateForms();
        qv::InitDeclaratie();
        for (auto* grid : {&qv::inputform->StringGrid1, &qv::inputform->StringGrid2, &qv::inputform->StringGrid3})
            grid->clearCells(); // creation fills them with the example model
        qvbench::IfcGebouw g;
        g.muren = 6000;
        g.ramen = 12000;
        g.standaard = true; // standard-case walls with axis and body, windows filling openings
        g.verbonden = true; // rooms joined at corners and T-junctions by path connections
        g.geklipt = true;   // every other wall under a sloping clip
        const std::string pad = map_ + "/gebouw.ifc";
        std::ofstream(pad, std::ios::binary) << qvbench::MaakIfcGebouw(g);
        bestandsgrootte = static_cast<double>(std::filesystem::file_size(pad));
        if (qv::ReadIFCbestand(pad)) qv::AnalyseIFCbestand();
        qv::ui::StringGrid& gevels = qv::inputform->StringGrid2;
        qv::ui::StringGrid& ruimten = qv::inputform->StringGrid3;
        uitkomst = qv::IfcWandenNaarRijen(gevels, ruimten, false);
        for (auto* grid : {&qv::inputform->StringGrid1, &gevels, &ruimten})
            rijen.push_back(Bewaar(*grid));
    }
    ~Import() {
        qv::DestroyForms();
        std::error_code fout;
        std::filesystem::remove_all(map_, fout);
    }
    void Terug() {
        int i = 0;
        for (auto* grid : {&qv::inputform->StringGrid1, &qv::inputform->StringGrid2, &qv::inputform->StringGrid3})
            Herstel(*grid, rijen[static_cast<std::size_t>(i++)]);
        qv::GridsToModel();
    }
    qv::IfcWandenUitkomst uitkomst;
    std::vector<Rijen> rijen;
    double bestandsgrootte = 0;

private:
    std::string map_;
};

void BM_IfcCompletion(benchmark::State& state) {
    static Import import;
    int openingen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        import.Terug();
        state.ResumeTiming();
        qv::IfcImportAfronden(import.uitkomst, qv::inputform->StringGrid2, qv::inputform->StringGrid1);
        openingen = qv::nropeningen;
    }
    state.counters["walls"] = import.uitkomst.gevelrijen;
    state.counters["openings"] = openingen;
    state.counters["file_MB"] = import.bestandsgrootte / 1e6;
}
BENCHMARK(BM_IfcCompletion)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
