// The bulk editing window's "Ok" on 5,000 selected openings (five on each of 1,000 facades, 5,000 facades and 5,000
// scenarios in all): "Verschuiven" and "Copie+verschuiven" with the overlap check, up to the 3D update, and the whole
// "Ok" with its rebuild.
#include <benchmark/benchmark.h>

#include "facade_model.h"

#include <string>

#include "forms/inputfrm.h"
#include "forms/selecteditfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "view3d/selection.h"

namespace {

using namespace qv;
using namespace qvbench;

class Opzet {
public:
    Opzet() {
        GridsToModel();
        rijen_ = inputform->StringGrid1.rowCount();
        aantal_ = nropeningen;
        Selecteer();
    }
    // Every opening of the model is selected.
    void Selecteer() {
        ui::ListBox& lijst = visualform->ListBox1;
        lijst.beginUpdate();
        lijst.clear();
        for (int i = 1; i <= aantal_; ++i) {
            lijst.add(SelectieItem(i));
            openingen[static_cast<size_t>(i)].selected = true;
        }
        lijst.endUpdate();
    }
    // The opening grid and table as before a copy, the originals selected again.
    void Terug() {
        ui::StringGrid& g = inputform->StringGrid1;
        for (int r = aantal_ + 1; r < g.rowCount(); ++r)
            g.clearRow(r);
        g.setRowCount(rijen_);
        GridsToModel();
        Selecteer();
    }
    int aantal() const { return aantal_; }

private:
    GevelModel model_{"qv_bulkbench", false, true};
    int rijen_ = 0;
    int aantal_ = 0;
};

// The 3D update stands aside: the model is rebuilt from the grids outside the timing, so that the overlap check that
// follows it sees the edit, as after the real update.
void ZonderDrieD(benchmark::State& state) {
    visualform->updatebtn.onClick = [&state] {
        state.PauseTiming();
        GridsToModel();
        state.ResumeTiming();
    };
}

void BM_BulkMove5000(benchmark::State& state) {
    Opzet opzet;
    ZonderDrieD(state);
    Tselecteditform& e = *selecteditform;
    e.RadioButton5.setChecked(true);
    e.Edit3.setText("0");
    double teken = 1.0;
    for (auto _ : state) {
        e.Edit1.setText(teken > 0 ? "0.01" : "-0.01");
        teken = -teken;
        e.Button1.click();
    }
    if (nropeningen != opzet.aantal() || visualform->ListBox1.count() != opzet.aantal())
        state.SkipWithError("move incomplete");
    state.SetItemsProcessed(state.iterations() * opzet.aantal());
}
BENCHMARK(BM_BulkMove5000)->Unit(benchmark::kMillisecond);

void BM_BulkCopy5000WithOverlapCheck(benchmark::State& state) {
    Opzet opzet;
    ZonderDrieD(state);
    Tselecteditform& e = *selecteditform;
    e.RadioButton3.setChecked(true);
    e.Edit1.setText("0");
    e.Edit3.setText("3");
    e.ed_aantal.setText("1");
    for (auto _ : state) {
        e.Button1.click();
        state.PauseTiming();
        if (nropeningen != 2 * opzet.aantal() || visualform->ListBox1.count() != opzet.aantal())
            state.SkipWithError("copy incomplete");
        opzet.Terug();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * opzet.aantal());
}
BENCHMARK(BM_BulkCopy5000WithOverlapCheck)->Unit(benchmark::kMillisecond);

// The whole "Ok" of a move, with the 3D rebuild.
void BM_BulkMove5000WithRebuild(benchmark::State& state) {
    Opzet opzet;
    Tselecteditform& e = *selecteditform;
    e.RadioButton5.setChecked(true);
    e.Edit3.setText("0");
    double teken = 1.0;
    for (auto _ : state) {
        e.Edit1.setText(teken > 0 ? "0.01" : "-0.01");
        teken = -teken;
        e.Button1.click();
    }
    if (nropeningen != opzet.aantal()) state.SkipWithError("move incomplete");
    state.SetItemsProcessed(state.iterations() * opzet.aantal());
}
BENCHMARK(BM_BulkMove5000WithRebuild)->Unit(benchmark::kMillisecond);

// The parts of those figures: the conversion from the grids that "Ok" starts with, and the overlap check of 5,000
// selected openings against the others of their facades.
void BM_BulkStartConversion5000(benchmark::State& state) {
    Opzet opzet;
    for (auto _ : state)
        GridsToModel();
}
BENCHMARK(BM_BulkStartConversion5000)->Unit(benchmark::kMillisecond);

void BM_BulkOverlapCheck5000(benchmark::State& state) {
    Opzet opzet;
    for (auto _ : state)
        selecteditform->OverlapControle();
    if (ernstbuitennorm) state.SkipWithError("overlap where none is");
    state.SetItemsProcessed(state.iterations() * opzet.aantal());
}
BENCHMARK(BM_BulkOverlapCheck5000)->Unit(benchmark::kMillisecond);

} // namespace
