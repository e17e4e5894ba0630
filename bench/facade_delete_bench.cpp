// "Verwijderen" of 1,000 selected facades in a model of 5,000 facades, 5,000 openings, 1,000 compartments and
// 5,000 scenarios: the deletion in the grids, up to the 3D update that follows it.
#include <benchmark/benchmark.h>

#include "facade_model.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "input/gevelverwijderen.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"

namespace {

using namespace qv;
using namespace qvbench;

using Inhoud = std::vector<std::vector<std::string>>;

Inhoud Lees(const ui::StringGrid& g) {
    Inhoud c(static_cast<size_t>(g.rowCount()));
    for (int r = 0; r < g.rowCount(); ++r)
        for (int k = 0; k < g.colCount(); ++k)
            c[static_cast<size_t>(r)].push_back(g.cell(k, r));
    return c;
}

void Schrijf(ui::StringGrid& g, const Inhoud& c) {
    g.setRowCount(static_cast<int>(c.size()));
    for (int r = 0; r < g.rowCount(); ++r)
        for (int k = 0; k < g.colCount(); ++k)
            if (g.cell(k, r) != c[static_cast<size_t>(r)][static_cast<size_t>(k)])
                g.setCell(k, r, c[static_cast<size_t>(r)][static_cast<size_t>(k)]);
}

// Compartment R<k> is a 10 x 8 block with a ring of five facades and an opening on each facade; a scenario per
// opening. Every fifth facade is selected: one of each compartment.
class Opzet {
public:
    Opzet() {
        GridsToModel();
        GridToScenarios();
        for (int n = 1; n <= kGevels; n += kGevelsPerRuimte)
            klik_.selectie.push_back(n);
        klik_.eerste = 1;
        klik_.eersteRij = gevels[1].gridindex;
        for (const ui::StringGrid* g : Grids())
            inhoud_.push_back(Lees(*g));
        for (int b = 1; b <= nrbrandruimten; ++b)
            ringen_.push_back(brandruimtes[b].bloknaam);
    }
    GevelKlik& Klik() { return klik_; }
    // The grids and rings as before the deletion.
    void Terug() {
        const auto grids = Grids();
        for (size_t i = 0; i < grids.size(); ++i)
            Schrijf(*grids[i], inhoud_[i]);
        for (int b = 1; b <= nrbrandruimten; ++b)
            brandruimtes[b].bloknaam = ringen_[static_cast<size_t>(b - 1)];
        klik_.wijziging.clear();
    }
    bool Klopt() const {
        return inputform->StringGrid2.cell(1, 1).empty() && inputform->StringGrid1.cell(1, 1).empty() &&
               Form1->StringGrid0.cell(0, 1).empty() && inputform->StringGrid3.cell(11, 1) == "W2 W3 W4 W5" &&
               Form1->StringGrid0.cell(0, 2) == "S2";
    }

private:
    static std::vector<ui::StringGrid*> Grids() {
        return {&inputform->StringGrid2, &inputform->StringGrid3, &inputform->StringGrid1, &Form1->StringGrid0};
    }
    GevelModel model_{"qv_deletebench", false};
    GevelKlik klik_;
    std::vector<Inhoud> inhoud_;
    std::vector<std::string> ringen_;
};

void BM_Delete1000Of5000(benchmark::State& state) {
    Opzet opzet;
    for (auto _ : state) {
        const bool klaar = GevelsVerwijderen(opzet.Klik());
        state.PauseTiming();
        if (!klaar || !opzet.Klopt()) state.SkipWithError("deletion incomplete");
        opzet.Terug();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRuimten);
}
BENCHMARK(BM_Delete1000Of5000)->Unit(benchmark::kMillisecond);

} // namespace
