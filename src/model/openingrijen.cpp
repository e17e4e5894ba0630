// Target row and free name of a new opening row, and the roof opening row.
#include "model/openingrijen.h"

#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace qv {

namespace {

constexpr int kMaxNummer = 100000;

} // namespace

// Searches back from the last row, so an unnamed row between named ones is not reused: with names
// in rows 1 and 3 of a 10-row grid, w stops at 3 and row 4 is returned. Row 0 ends the walk even
// when blank, so the result is at least 1.
int NieuweOpeningRij(ui::StringGrid& grid) {
    if (!grid.cell(1, grid.rowCount() - 1).empty()) grid.setRowCount(grid.rowCount() + 1);
    int w = grid.rowCount() - 1;
    while (w > 0 && grid.cell(1, w).empty())
        --w;
    ++w;
    if (w > grid.rowCount() - 1) grid.setRowCount(w + 25);
    return w;
}

std::string VrijeOpeningNaam(const ui::StringGrid& grid) {
    // The names in use are gathered once: the search then tests each number without walking the tables.
    std::unordered_set<std::string> bezet;
    const int n = std::max(0, LaatsteIndex(nropeningen, openingen));
    for (int i = 1; i <= n; ++i)
        bezet.insert(NameKeyAz(openingen[static_cast<size_t>(i)].name));
    // AddOpeningRow and AddRoofOpeningRow write to the grid and not to openingen, so without this
    // pass two additions in a row could get the same name.
    for (int r = 1; r < grid.rowCount(); ++r)
        bezet.insert(NameKeyAz(grid.cell(1, r)));
    // The lookup relies on NameKeyAz giving capitals; with another key form no "to_" name would be
    // seen as taken.
    for (int k = 0; k <= kMaxNummer; ++k)
        if (bezet.count("TO_" + std::to_string(k)) == 0) return "to_" + std::to_string(k);
    ui::ShowMessage(" geen correcte openingnaam meer beschikbaar to_xxxx");
    return "to_" + std::to_string(kMaxNummer + 1);
}

bool AddOpeningRow(int gevel, int brandruimte, double rechts, double omhoog, double breed, double hoogte) {
    const Tgevel& g = gevels[static_cast<size_t>(gevel)];
    const Tbrandruimte& b = brandruimtes[static_cast<size_t>(brandruimte)];
    // The level difference is vertical while omhoog runs along the facade, hence the division by
    // the cosine: a floor 3 above the facade's bottom edge takes 3 off at alfa 0 and 6 at 60
    // degrees (alfa itself in radians).
    omhoog -= (b.nivo - g.omhoog) / std::cos(g.alfa);
    ui::StringGrid& grid = inputform->StringGrid1;
    const int w = NieuweOpeningRij(grid);
    bool viaAlias = false;
    const int m = FindBrandruimteByName(GetCharSeparatedField(b.naam, 1, '#'), viaAlias);
    grid.setCell(1, w, VrijeOpeningNaam(grid));
    grid.setCell(2, w, os::FormatFloat("0.000", rechts));
    grid.setCell(3, w, os::FormatFloat("0.000", omhoog));
    grid.setCell(4, w, os::FormatFloat("0.000", breed));
    grid.setCell(5, w, os::FormatFloat("0.000", hoogte));
    grid.setCell(6, w, "ja");
    grid.setCell(7, w, g.name);
    grid.setCell(8, w, m > 0 ? brandruimtes[static_cast<size_t>(m)].naam : std::string());
    grid.setCell(9, w, "0.000");
    grid.setCell(10, w, "0.000");
    return true;
}

// Unlike in AddOpeningRow the values go in as text, without converting omhoog or looking up the
// main compartment.
bool AddRoofOpeningRow(const std::string& gevel, const std::string& brandruimte, const std::string& rechts,
                       const std::string& omhoog, const std::string& breed, const std::string& hoogte) {
    ui::StringGrid& grid = inputform->StringGrid1;
    const int w = NieuweOpeningRij(grid);
    grid.setCell(1, w, VrijeOpeningNaam(grid));
    grid.setCell(2, w, rechts);
    grid.setCell(3, w, omhoog);
    grid.setCell(4, w, breed);
    grid.setCell(5, w, hoogte);
    grid.setCell(6, w, "dakopening");
    grid.setCell(7, w, gevel);
    grid.setCell(8, w, brandruimte);
    grid.setCell(9, w, "S0.00");
    grid.setCell(10, w, "0.000");
    return true;
}

} // namespace qv
