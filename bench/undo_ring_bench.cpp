// The undo ring on a compartment grid of 5,000 rows: 100 steps with one cell changed per step, and undo. Besides the
// time, the counters give the memory the ring holds after the 100 steps (rows shared between steps counted once)
// and what 100 full copies of the grid would take.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_set>

#include "app/createforms.h"
#include "forms/inputfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"

namespace {

using namespace qv;

constexpr int kRijen = 5000;
constexpr int kStappen = 100;

// Heap bytes of one stored row: the vector, its strings and their text beyond the short-string buffer.
size_t RijBytes(const tgridundo& rij) {
    size_t n = sizeof(tgridundo) + rij.capacity() * sizeof(std::string) + 16; // + the shared control block
    for (const std::string& s : rij)
        if (s.capacity() > 15) n += s.capacity() + 1;
    return n;
}

// Bytes the four rings hold: every distinct row once, plus each slot's table of row pointers.
size_t RingBytes() {
    std::unordered_set<const tgridundo*> gezien;
    size_t n = 0;
    for (const auto* ring : {&undoscenariogrid, &undoopeninggrid, &undogevelgrid, &undobrandruimtegrid})
        for (const Tgridsnapshot& slot : *ring)
            for (size_t i = 0; i < slot.size(); ++i) {
                n += sizeof(Tgridsnapshot::Row);
                if (gezien.insert(slot.row(i).get()).second) n += RijBytes(slot[i]);
            }
    return n;
}

// The program's windows with a compartment grid of 5,000 rows in the user data folder of this run.
class Opzet {
public:
    Opzet() {
        char sjabloon[] = "/tmp/qv_undobenchXXXXXX";
        if (const char* m = ::mkdtemp(sjabloon)) map_ = m;
        ::setenv("XDG_DATA_HOME", map_.c_str(), 1);
        CreateForms();
        InitDeclaratie();
        ui::StringGrid& g = inputform->StringGrid3;
        g.setRowCount(kRijen);
        for (int r = 1; r < kRijen; ++r) {
            const std::string n = std::to_string(r);
            const std::string cellen[] = {"Ruimte_" + n,
                                          "10",
                                          "8",
                                          "3.5",
                                          "nee",
                                          std::to_string(r % 7 * 3),
                                          "brandruimte",
                                          "60",
                                          "0.25",
                                          "",
                                          "G" + n + "a G" + n + "b G" + n + "c"};
            for (int c = 1; c <= 11; ++c)
                g.setCell(c, r, cellen[c - 1]);
        }
        undopositie = undooudste = undonieuwste = 1;
        BewaarInvoerStap(false);
    }
    ~Opzet() {
        DestroyForms();
        std::error_code fout;
        std::filesystem::remove_all(map_, fout);
    }
    static void Stappen(int eerste) {
        ui::StringGrid& g = inputform->StringGrid3;
        for (int i = 0; i < kStappen; ++i) {
            const int k = eerste + i;
            g.setCell(4, 1 + (k * 37) % (kRijen - 1), std::to_string(k));
            BewaarInvoerStap(true);
        }
    }

private:
    std::string map_;
};

void BM_UndoStepOn5000Rows(benchmark::State& state) {
    Opzet opzet;
    int eerste = 0;
    for (auto _ : state) {
        Opzet::Stappen(eerste);
        eerste += kStappen;
    }
    state.SetItemsProcessed(state.iterations() * kStappen);
    state.counters["ring_MB"] = static_cast<double>(RingBytes()) / 1e6;
    const Tgridsnapshot& een = undobrandruimtegrid[static_cast<size_t>(undopositie)];
    size_t volledig = 0;
    for (size_t i = 0; i < een.size(); ++i)
        volledig += sizeof(Tgridsnapshot::Row) + RijBytes(een[i]);
    state.counters["full_copies_MB"] = static_cast<double>(volledig) * kStappen / 1e6;
}
BENCHMARK(BM_UndoStepOn5000Rows)->Unit(benchmark::kMillisecond);

void BM_UndoOn5000Rows(benchmark::State& state) {
    Opzet opzet;
    Opzet::Stappen(0);
    for (auto _ : state) {
        HerstelInvoerStap();
        if (undopositie == undooudste) {
            state.PauseTiming();
            undopositie = undonieuwste;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UndoOn5000Rows)->Unit(benchmark::kMillisecond);

} // namespace
