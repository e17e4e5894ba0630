// Underlay figure and grid row look-ups by name, and free derived names.
#include "model/naamzoeken.h"

#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/ui/stringgrid.h"

#include <algorithm>

namespace qv {

// Finds names by scanning from 1: figures match exactly and give 0 for none, grid rows ignore case
// and give -1, and the free-name search counts up until the row scan finds nothing.
int ZoekFiguur3D(const std::string& naam) {
    const int n = std::min(nrfiguren, static_cast<int>(figuren.size()) - 1);
    for (int i = 1; i <= n; ++i)
        if (figuren[static_cast<size_t>(i)].naam == naam) return i;
    return 0;
}

int ZoekRijInGrid(const std::string& naam, const ui::StringGrid& grid) {
    for (int r = 1; r < grid.rowCount(); ++r)
        if (SameNameAz(grid.cell(1, r), naam)) return r;
    return -1;
}

void VrijeNaamInGrid(const std::string& naam, const std::string& scheiding, const ui::StringGrid& grid,
                     std::string& nieuw) {
    const size_t p = scheiding.empty() ? std::string::npos : naam.rfind(scheiding);
    // With "_" as scheiding, "K_3" and "K" both give the stem "K_"; if K_1 is taken, the result is
    // K_2.
    const std::string stam = p == std::string::npos ? naam + scheiding : naam.substr(0, p + scheiding.size());
    int i = 1;
    while (ZoekRijInGrid(stam + std::to_string(i), grid) > 0)
        ++i;
    nieuw = stam + std::to_string(i);
}

} // namespace qv
