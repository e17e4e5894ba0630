// "Copieren XY" with openings of 1,000 selected facades in a model of 5,000 facades, 5,000 openings, 1,000
// compartments and 5,000 scenarios: the copy into the grids, up to the 3D update that follows it.
#include <benchmark/benchmark.h>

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

constexpr int kRuimten = 1000;
constexpr int kGevelsPerRuimte = 5;
constexpr int kGevels = kRuimten * kGevelsPerRuimte;
constexpr int kScenarios = 5000;

void Rij(ui::StringGrid& g, int r, const std::vector<std::string>& cellen, int eerste = 1) {
    for (size_t i = 0; i < cellen.size(); ++i)
        g.setCell(eerste + static_cast<int>(i), r, cellen[i]);
}

// Compartment R<k> is a 10 x 8 block (rings of five facades, one wall split in two) with an opening on each facade;
// a scenario per opening.
class Opzet {
public:
    Opzet() {
        char sjabloon[] = "/tmp/qv_copybenchXXXXXX";
        if (const char* m = ::mkdtemp(sjabloon)) map_ = m;
        ::setenv("XDG_DATA_HOME", map_.c_str(), 1);
        CreateForms();
        InitDeclaratie();
        ui::StringGrid& gevel = inputform->StringGrid2;
        ui::StringGrid& ruimte = inputform->StringGrid3;
        ui::StringGrid& opening = inputform->StringGrid1;
        ui::StringGrid& scenario = Form1->StringGrid0;
        gevel.setRowCount(kGevels + 2);
        opening.setRowCount(kGevels + 2);
        ruimte.setRowCount(kRuimten + 2);
        scenario.setRowCount(kScenarios + 2);
        for (int k = 0; k < kRuimten; ++k) {
            const double x = 12.0 * (k % 40);
            const double y = 10.0 * (k / 40);
            const double px[] = {x, x + 5, x + 10, x + 10, x, x};
            const double py[] = {y, y, y, y + 8, y + 8, y};
            const std::string naam = "R" + std::to_string(k + 1);
            std::string ring;
            for (int j = 0; j < kGevelsPerRuimte; ++j) {
                const int n = k * kGevelsPerRuimte + j + 1;
                const std::string g = "W" + std::to_string(n);
                Rij(gevel, n,
                    {g, std::to_string(px[j]), std::to_string(py[j]), std::to_string(px[j + 1]),
                     std::to_string(py[j + 1]), "3", "90", "0", ""});
                Rij(opening, n, {"O" + std::to_string(n), "1", "0.5", "1.5", "1.5", "nee", g, naam, "", ""});
                Rij(scenario, n, {"S" + std::to_string(n), naam, "O" + std::to_string(n), "midden"}, 0);
                ring += (j ? " " : "") + g;
            }
            Rij(ruimte, k + 1,
                {naam, "10", "8", "3", "nee", "0", "brandruimte", "60", "0", "A" + std::to_string(k % 50), ring});
        }
        GridsToModel();
        for (const ui::StringGrid* g : {&gevel, &ruimte, &opening})
            rijen_.push_back(g->rowCount());
        tellingen_ = {nrgevels, nrbrandruimten, nropeningen};
        // Every fifth facade: one facade of each compartment, with its opening.
        visualform->ListBox2.clear();
        for (int n = 1; n <= kGevels; n += kGevelsPerRuimte)
            visualform->ListBox2.add(IntToStrZeroPad(n, 5));
    }
    ~Opzet() {
        DestroyForms();
        std::error_code fout;
        std::filesystem::remove_all(map_, fout);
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
    std::string map_;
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
