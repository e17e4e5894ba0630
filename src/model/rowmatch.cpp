// Change detection between grid rows and model records: row texts, search and exchange of records, row matching
// before a conversion, and marking the whole model for rebuild.
#include "model/rowmatch.h"

#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/services.h"
#include "platform/ui/stringgrid.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qv {

std::string GridRowText(const ui::StringGrid& grid, int row) {
    std::string text;
    const int cols = grid.colCount();
    for (int c = 1; c < cols; ++c)
        text += grid.cell(c, row);
    return text;
}

namespace {

template <class Record, class A>
int FindByRowText(const std::vector<Record, A>& table, int count, std::string Record::*field, const std::string& text,
                  int first) {
    const int last = LaatsteIndex(count, table);
    for (int i = std::max(first, 1); i <= last; ++i)
        if (table[static_cast<size_t>(i)].*field == text) return i;
    return 0;
}

template <class Record, class A> void SwapRecords(std::vector<Record, A>& table, int i, int j) {
    if (i == j || i < 0 || j < 0) return;
    const size_t need = static_cast<size_t>(std::max(i, j)) + 1;
    if (table.size() < need) table.resize(need);
    std::swap(table[static_cast<size_t>(i)], table[static_cast<size_t>(j)]);
}

// The row matching of one grid and table: rows 1..lastRow whose column 1 is filled, in order, are the j-th
// counted rows; the first record holding a row's text is moved to index j.
template <class Record, class A, class Release>
void MatchRows(const ui::StringGrid& grid, int lastRow, std::vector<Record, A>& table, int count, Release release,
               std::string Record::*textField) {
    const int current = LaatsteIndex(count, table);
    for (int i = 1; i <= current; ++i)
        table[static_cast<size_t>(i)].MemOk = false;
    int j = 0;
    for (int r = 1; r <= lastRow; ++r) {
        if (grid.cell(1, r).empty()) continue;
        ++j;
        const int k = FindByRowText(table, count, textField, GridRowText(grid, r), 1);
        if (k <= 0) continue;
        // A grid with more filled rows than records: the table grows so that record j exists.
        if (static_cast<int>(table.size()) <= j) table.resize(static_cast<size_t>(j) + 1);
        if (k != j) SwapRecords(table, j, k);
        table[static_cast<size_t>(j)].MemOk = true;
    }
    for (int i = 1; i <= current; ++i) {
        if (table[static_cast<size_t>(i)].MemOk) continue;
        release(i);
        (table[static_cast<size_t>(i)].*textField).clear();
    }
}

} // namespace

int FindFacadeByRowText(const std::string& text, int first) {
    return FindByRowText(gevels, nrgevels, &Tgevel::MemGridTekst, text, first);
}

int FindOpeningByRowText(const std::string& text, int first) {
    return FindByRowText(openingen, nropeningen, &TOpening::MemGridTekst, text, first);
}

int FindRoomByRowText(const std::string& text, int first) {
    return FindByRowText(brandruimtes, nrbrandruimten, &Tbrandruimte::MemGridtekst, text, first);
}

void SwapFacades(int i, int j) {
    SwapRecords(gevels, i, j);
}

void SwapOpenings(int i, int j) {
    SwapRecords(openingen, i, j);
}

void SwapRooms(int i, int j) {
    SwapRecords(brandruimtes, i, j);
}

void ReverseFacades() {
    for (int i = 1; i <= nrgevels / 2; ++i)
        SwapFacades(i, nrgevels + 1 - i);
}

void MatchFacadeRows() {
    const ui::StringGrid& grid = inputform->StringGrid2;
    MatchRows(grid, grid.rowCount() - 2, gevels, nrgevels, ReleaseFacadeScene, &Tgevel::MemGridTekst);
}

void MatchOpeningRows() {
    const ui::StringGrid& grid = inputform->StringGrid1;
    MatchRows(grid, grid.rowCount() - 1, openingen, nropeningen, ReleaseOpeningScene, &TOpening::MemGridTekst);
}

void MatchRoomRows() {
    const ui::StringGrid& grid = inputform->StringGrid3;
    MatchRows(grid, grid.rowCount() - 1, brandruimtes, nrbrandruimten, ReleaseRoomScene, &Tbrandruimte::MemGridtekst);
}

void InvalidateGeometry() {
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i) {
        ReleaseFacadeScene(i);
        Tgevel& g = gevels[static_cast<size_t>(i)];
        g.changed = true;
        g.onzichtbaar = false;
    }
    for (int i = 1; i <= nropeningen && i < static_cast<int>(openingen.size()); ++i) {
        ReleaseOpeningScene(i);
        TOpening& o = openingen[static_cast<size_t>(i)];
        o.changed = true;
        o.onzichtbaar = false; // the release above already dropped every flame facet's scene object
    }
    for (int i = 1; i <= nrbrandruimten && i < static_cast<int>(brandruimtes.size()); ++i) {
        ReleaseRoomScene(i);
        brandruimtes[static_cast<size_t>(i)].changed = true;
    }
    for (int i = 1; i <= nrscenarios && i < static_cast<int>(scenarios.size()); ++i) {
        ReleaseScenarioScene(i);
        scenarios[static_cast<size_t>(i)].changed = true;
    }
}

} // namespace qv
