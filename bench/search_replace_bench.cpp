// Replace-all through the search window over the whole opening grid of 5,000 openings on 1,000 facades, with the
// undo step it stores.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/createforms.h"
#include "forms/inputfrm.h"
#include "forms/zoekfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"

namespace {

using namespace qv;

constexpr int kOpeningen = 5000;

// The program's windows with an opening grid of 5,000 rows in the user data folder of this run.
class Opzet {
public:
    Opzet() {
        char sjabloon[] = "/tmp/qv_zoekbenchXXXXXX";
        if (const char* m = ::mkdtemp(sjabloon)) map_ = m;
        ::setenv("XDG_DATA_HOME", map_.c_str(), 1);
        CreateForms();
        InitDeclaratie();
        ui::StringGrid& g = inputform->StringGrid1;
        g.setRowCount(kOpeningen + 1);
        for (int r = 1; r <= kOpeningen; ++r) {
            const std::string gevel = "gevel" + std::to_string((r - 1) / 5 + 1);
            const std::string cellen[] = {"O" + std::to_string(r),
                                          std::to_string(r % 5 * 2),
                                          "1",
                                          "1.5",
                                          "2",
                                          "ja",
                                          gevel,
                                          "BC" + std::to_string((r - 1) / 20 + 1),
                                          "0",
                                          ""};
            for (int c = 1; c <= 10; ++c)
                g.setCell(c, r, cellen[c - 1]);
        }
        undopositie = undooudste = undonieuwste = 1;
        BewaarInvoerStap(false);
        inputform->show();
        inputform->activate();
    }
    ~Opzet() {
        DestroyForms();
        std::error_code fout;
        std::filesystem::remove_all(map_, fout);
    }
    // Selects every data cell of the opening grid and replaces oud by nieuw in all of them.
    static void VervangAlles(const std::string& oud, const std::string& nieuw) {
        ui::StringGrid& g = inputform->StringGrid1;
        g.setFocus();
        g.setSelection({1, 1, g.colCount() - 1, g.rowCount() - 1});
        zoekform->show();
        zoekform->ComboBox1.userEditText("vervangen");
        zoekform->Edit1.setText(oud);
        zoekform->Edit2.setText(nieuw);
        zoekform->CheckBox1.setChecked(false);
        zoekform->Button1.click();
    }

private:
    std::string map_;
};

void BM_ReplaceAllIn5000Openings(benchmark::State& state) {
    Opzet opzet;
    bool heen = true;
    for (auto _ : state) {
        // Every facade name changes: 5,000 cells, one undo step.
        heen ? Opzet::VervangAlles("gevel", "facade") : Opzet::VervangAlles("facade", "gevel");
        heen = !heen;
    }
    // The last run's text must be in the grid, or nothing was measured.
    const std::string verwacht = heen ? "gevel1" : "facade1";
    if (inputform->StringGrid1.cell(7, 1) != verwacht) state.SkipWithError("the replace did not change the grid");
    state.SetItemsProcessed(state.iterations() * kOpeningen);
}
BENCHMARK(BM_ReplaceAllIn5000Openings)->Unit(benchmark::kMillisecond);

} // namespace
