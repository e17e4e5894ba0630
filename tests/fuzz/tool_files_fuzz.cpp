// libFuzzer target of the input screen's tool files: each input is read as a steel element file, then as a
// temperature and a result file into the same tables, and as a compartment-grid import into a small compartment
// grid. The target aborts when a count or a grid leaves its bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "io/ruimteimport.h"
#include "io/staalbestanden.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/os/textfile.h"
#include "platform/ui/stringgrid.h"

namespace {

std::unique_ptr<qv::StaalTabellen> tabellen;
std::unique_ptr<qv::ui::StringGrid> ruimtegrid;

// Compartments K and L in grid rows 1 and 2, one whose row lies far outside the grid and one without a row.
void MaakRuimten() {
    qv::brandruimtes.assign(5, {});
    qv::nrbrandruimten = 4;
    const char* namen[] = {"", "K", "L", "ver", "geen"};
    const int rijen[] = {0, 1, 2, 100000, 0};
    for (std::size_t i = 1; i < 5; ++i) {
        qv::brandruimtes[i].naam = namen[i];
        qv::brandruimtes[i].gridindex = rijen[i];
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The user's separator is the comma: the readers must read "." without it.
    qv::os::SetDecimalSeparator(',');
    tabellen = std::make_unique<qv::StaalTabellen>();
    ruimtegrid = std::make_unique<qv::ui::StringGrid>();
    MaakRuimten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> regels =
        qv::os::DecodeTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    const int aantal = static_cast<int>(regels.size());

    qv::StaalTabellen& t = *tabellen;
    qv::LeesStaalElementen(regels, t);
    if (t.nrknopen < 0 || t.nrknopen > aantal || t.nrregels < 0 || t.nrregels > aantal) std::abort();
    int fout = 0;
    qv::LeesStaalTemperaturen(regels, t, [&fout](int) { ++fout; });
    qv::LeesStaalResultaten(regels, t, [&fout](int) { ++fout; });
    if (fout > 2 * aantal) std::abort();

    qv::ui::StringGrid& grid = *ruimtegrid;
    grid.setColCount(12);
    grid.setRowCount(10);
    for (int r = 1; r < 10; ++r)
        for (int c = 1; c < 12; ++c)
            grid.setCell(c, r, {});
    const int cellen = qv::ZetRuimteImport(grid, qv::LeesRuimteImport(regels));
    if (cellen < 0 || cellen > 8 || grid.rowCount() > 500 || (cellen > 0) != (grid.rowCount() == 500)) std::abort();
    if (qv::os::DecimalSeparator() != ',') std::abort();
    return 0;
}
