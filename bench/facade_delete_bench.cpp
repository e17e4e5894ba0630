// "Verwijderen" of 1,000 selected facades in a model of 5,000 facades, 5,000 openings, 1,000 compartments and
// 5,000 scenarios: the deletion in the grids, up to the 3D update that follows it.
#include <benchmark/benchmark.h>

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

constexpr int kRuimten = 1000;
constexpr int kGevelsPerRuimte = 5;
constexpr int kGevels = kRuimten * kGevelsPerRuimte;

void Rij(ui::StringGrid& g, int r, const std::vector<std::string>& cellen, int eerste = 1) {
    for (size_t i = 0; i < cellen.size(); ++i)
        g.setCell(eerste + static_cast<int>(i), r, cellen[i]);
}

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
        char sjabloon[] = "/tmp/qv_deletebenchXXXXXX";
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
        scenario.setRowCount(kGevels + 2);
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
            Rij(ruimte, k + 1, {naam, "10", "8", "3", "nee", "0", "brandruimte", "60", "0", "", ring});
        }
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
    ~Opzet() {
        DestroyForms();
        std::error_code fout;
        std::filesystem::remove_all(map_, fout);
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
    std::string map_;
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
