// The compartment-grid import: reading the ";"-separated lines and writing them into the rows of the compartments
// they name.
#include "io/ruimteimport.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/ui/stringgrid.h"

namespace qv {

namespace {

// Columns of the compartment grid that the import fills.
constexpr int kNaamRuimteimport = 1;
constexpr int kBreed = 2;
constexpr int kDiep = 3;
constexpr int kSamenstelling = 10;
// The grid is made at least this many rows long before it is written.
constexpr int kMinRijen = 500;

} // namespace

std::vector<RuimteImportRegel> LeesRuimteImport(const std::vector<std::string>& regels) {
    std::vector<RuimteImportRegel> uit;
    for (size_t i = 1; i < regels.size(); ++i) {
        const std::string& r = regels[i];
        uit.push_back(
            {GetSemicolonField(r, 1), GetSemicolonField(r, 3), GetSemicolonField(r, 4), GetSemicolonField(r, 5)});
    }
    return uit;
}

int ZetRuimteImport(ui::StringGrid& grid, const std::vector<RuimteImportRegel>& import) {
    // The compartment of each name, by its key (NameKeyAz: a line may name it in another case); the first
    // compartment of a name counts, as a search from the start finds it.
    std::unordered_map<std::string, int> rijen;
    const int laatste = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int i = 1; i <= laatste; ++i) {
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        if (b.gridindex >= 1) rijen.emplace(NameKeyAz(b.naam), i);
    }
    const int rijenNa = std::max(grid.rowCount(), kMinRijen);
    // The cells as the import leaves them; a later line for the same compartment wins.
    std::map<std::pair<int, int>, std::string> cellen;
    for (const RuimteImportRegel& r : import) {
        const auto gevonden = rijen.find(NameKeyAz(r.naam));
        if (r.naam.empty() || gevonden == rijen.end()) continue;
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(gevonden->second)];
        const int rij = b.gridindex;
        if (rij >= rijenNa) continue;
        // The compartment keeps its name as the model spells it.
        cellen[{kNaamRuimteimport, rij}] = b.naam;
        cellen[{kBreed, rij}] = r.breed;
        cellen[{kDiep, rij}] = r.diep;
        cellen[{kSamenstelling, rij}] = r.samenstelling;
    }
    std::erase_if(cellen, [&grid](const auto& c) { return grid.cell(c.first.first, c.first.second) == c.second; });
    if (cellen.empty()) return 0;
    if (grid.rowCount() < rijenNa) grid.setRowCount(rijenNa);
    for (const auto& [plek, tekst] : cellen)
        grid.setCell(plek.first, plek.second, tekst);
    return static_cast<int>(cellen.size());
}

} // namespace qv
