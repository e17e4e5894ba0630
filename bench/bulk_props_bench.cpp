// The bulk editing window on 5,000 selected openings that stand five to a facade on 1,000 facades (of a model with
// 5,000 facades, 1,000 compartments and 5,000 scenarios): "Instellen", and deleting their observation points, each
// with its undo step, up to the 3D update that follows.
#include <benchmark/benchmark.h>

#include "facade_model.h"

#include <string>
#include <vector>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/selecteditfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"
#include "view3d/scenariocones.h"

namespace {

using namespace qv;
using namespace qvbench;

class Opzet {
public:
    Opzet() {
        // Five openings side by side on the first facade (5 m wide) of each compartment.
        ui::StringGrid& opening = inputform->StringGrid1;
        for (int n = 1; n <= kGevels; ++n) {
            const int eerste = ((n - 1) / kGevelsPerRuimte) * kGevelsPerRuimte + 1;
            const int j = (n - 1) % kGevelsPerRuimte;
            Rij(opening, n, {std::to_string(0.1 + j), "0.5", "0.8", "1.5"}, 2);
            opening.setCell(7, n, "W" + std::to_string(eerste));
        }
        GridsToModel();
        GridToScenarios();
        visualform->teken_cones();
        kleur_cones();
        BewaarInvoerStap(true);
        visualform->ListBox1.clear();
        for (int n = 1; n <= nropeningen; ++n)
            visualform->ListBox1.add(std::to_string(n));
        for (int r = 0; r < Form1->StringGrid0.rowCount(); ++r)
            scenariorijen_.push_back(Form1->StringGrid0.rowCells(r));
    }
    bool Klopt() const { return nropeningen == kGevels && nrscenarios == kGevels; }
    // The scenario grid and its scenarios as before the deletion.
    void ScenariosTerug() {
        ui::StringGrid& g = Form1->StringGrid0;
        for (int r = 0; r < g.rowCount(); ++r)
            g.setRowCells(r, scenariorijen_[static_cast<size_t>(r)]);
        GridToScenarios();
        visualform->teken_cones();
        kleur_cones();
    }

private:
    GevelModel model_{"qv_bulkpropsbench", false};
    std::vector<std::vector<std::string>> scenariorijen_;
};

void BM_Instellen5000(benchmark::State& state) {
    Opzet opzet;
    if (!opzet.Klopt()) state.SkipWithError("model incomplete");
    Tselecteditform& w = *selecteditform;
    w.ed_omhoog.setText("0.6");
    w.ed_hoogte.setText("1.4");
    w.ed_brandwerend.setText("#R0.5");
    w.ed_balkon.setText("1");
    w.ed_overstek.clear();
    w.opgaand_combo.setText("nee");
    bool om = false;
    for (auto _ : state) {
        // Another width each pass, so that every row changes and the undo step stores it.
        w.ed_breedte.setText((om = !om) ? "0.7" : "0.8");
        std::vector<int> sel;
        if (!w.LeesSelectie(sel) || !w.ControleerInstellen(sel)) state.SkipWithError("refused");
        geenundo = true;
        w.InstellenToepassen(sel);
        geenundo = false;
        BewaarInvoerStap(true);
    }
    state.SetItemsProcessed(state.iterations() * kGevels);
}
BENCHMARK(BM_Instellen5000)->Unit(benchmark::kMillisecond);

void BM_ObservatiepuntenVerwijderen5000(benchmark::State& state) {
    Opzet opzet;
    if (!opzet.Klopt()) state.SkipWithError("model incomplete");
    Tselecteditform& w = *selecteditform;
    visualform->vfBrandcombo.setText("geblust");
    for (auto _ : state) {
        std::vector<int> sel;
        if (!w.LeesSelectie(sel)) state.SkipWithError("refused");
        geenundo = true;
        w.ObservatiepuntenVerwijderen(sel);
        GridToScenarios();
        visualform->teken_cones();
        kleur_cones();
        geenundo = false;
        BewaarInvoerStap(true);
        state.PauseTiming();
        if (nrscenarios != 0) state.SkipWithError("deletion incomplete");
        opzet.ScenariosTerug();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kGevels);
}
BENCHMARK(BM_ObservatiepuntenVerwijderen5000)->Unit(benchmark::kMillisecond);

} // namespace
