// "Copieren XY" with openings of 1,000 selected facades in a model of 5,000 facades, 5,000 openings, 1,000
// compartments and 5,000 scenarios: the copy into the grids, up to the 3D update that follows it.
#include <benchmark/benchmark.h>

#include "facade_model.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/gevelskopieren.h"
#include "model/gridstomodel.h"
#include "model/texthelpers.h"

namespace {

using namespace qv;
using namespace qvbench;

class Opzet {
public:
    Opzet() {
        ui::StringGrid& gevel = inputform->StringGrid2;
        ui::StringGrid& ruimte = inputform->StringGrid3;
        ui::StringGrid& opening = inputform->StringGrid1;
        GridsToModel();
        for (const ui::StringGrid* g : {&gevel, &ruimte, &opening})
            rijen_.push_back(g->rowCount());
        tellingen_ = {nrgevels, nrbrandruimten, nropeningen};
        // Every fifth facade: one facade of each compartment, with its opening.
        visualform->ListBox2.clear();
        for (int n = 1; n <= kGevels; n += kGevelsPerRuimte)
            visualform->ListBox2.add(IntToStrZeroPad(n, 5));
    }
    // The grids and tables as before the copy.
    void Terug() {
        ui::StringGrid* grids[] = {&inputform->StringGrid2, &inputform->StringGrid3, &inputform->StringGrid1};
        for (int i = 0; i < 3; ++i)
            grids[i]->setRowCount(rijen_[static_cast<size_t>(i)]);
        for (int i = 0; i < 3; ++i)
            for (int r = tellingen_[static_cast<size_t>(i)] + 1; r < grids[i]->rowCount(); ++r)
                grids[i]->clearRow(r);
        nrgevels = tellingen_[0];
        nrbrandruimten = tellingen_[1];
        nropeningen = tellingen_[2];
    }
    bool Klopt() const {
        return nrgevels == 2 * kGevels / kGevelsPerRuimte + kGevels - kGevels / kGevelsPerRuimte &&
               nrbrandruimten == 2 * kRuimten && nropeningen == kGevels + kRuimten;
    }

private:
    GevelModel model_{"qv_copybench", true};
    std::vector<int> rijen_;
    std::vector<int> tellingen_;
};

void BM_CopyXyWithOpenings1000Of5000(benchmark::State& state) {
    Opzet opzet;
    for (auto _ : state) {
        const int klaar = GevelsKopieren({0.0, 0.0, -200.0}, {}, 0, true, false);
        state.PauseTiming();
        if (klaar != 1 || !opzet.Klopt()) state.SkipWithError("copy incomplete");
        opzet.Terug();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kGevels / kGevelsPerRuimte);
}
BENCHMARK(BM_CopyXyWithOpenings1000Of5000)->Unit(benchmark::kMillisecond);

} // namespace
