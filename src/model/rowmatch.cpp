// Change detection between grid rows and model records: row texts, search and exchange of records, row matching
// before a conversion, and marking the whole model for rebuild.
#include "model/rowmatch.h"

#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/services.h"
#include "platform/ui/stringgrid.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

namespace {

// The row text into a buffer that keeps its capacity from row to row.
void GridRowTextInto(const ui::StringGrid& grid, int row, std::string& text) {
    text.clear();
    const int cols = grid.colCount();
    for (int c = 1; c < cols; ++c)
        text += grid.cell(c, row);
}

} // namespace

std::string GridRowText(const ui::StringGrid& grid, int row) {
    std::string text;
    GridRowTextInto(grid, row, text);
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

size_t TextHash(const std::string& text) {
    return std::hash<std::string_view>{}(text);
}

// The records' row texts by hash, so that "the first record holding this text" costs one probe instead of a scan
// from record 1. Each hash slot chains its positions in ascending order; records with an empty text are left out
// (a row text is never empty). Three allocations per matching, none per row.
class RowTextIndex {
public:
    explicit RowTextIndex(size_t positions) : next_(positions + 1, kUit), hash_(positions + 1, 0) {
        size_t slots = 16;
        while (slots < 2 * positions)
            slots *= 2;
        head_.assign(slots, 0);
        mask_ = slots - 1;
    }

    // Keeps each chain in ascending order; a position below every other of its slot costs one step.
    void Add(int pos, const std::string& text) {
        if (text.empty()) return;
        const size_t p = static_cast<size_t>(pos);
        if (p >= next_.size()) {
            next_.resize(p + 1, kUit);
            hash_.resize(p + 1, 0);
        }
        const size_t h = TextHash(text);
        hash_[p] = h;
        int* link = &head_[h & mask_];
        while (*link != 0 && *link < pos)
            link = &next_[static_cast<size_t>(*link)];
        next_[p] = *link;
        *link = pos;
    }

    void Remove(int pos) {
        const size_t p = static_cast<size_t>(pos);
        if (p >= next_.size() || next_[p] == kUit) return;
        int* link = &head_[hash_[p] & mask_];
        while (*link != pos)
            link = &next_[static_cast<size_t>(*link)];
        *link = next_[p];
        next_[p] = kUit;
    }

    // The lowest indexed position whose text, as `textAt` gives it, equals text; 0 when none.
    template <class TextAt> int First(const std::string& text, size_t h, TextAt textAt) const {
        for (int pos = head_[h & mask_]; pos != 0; pos = next_[static_cast<size_t>(pos)])
            if (hash_[static_cast<size_t>(pos)] == h && textAt(pos) == text) return pos;
        return 0;
    }

private:
    static constexpr int kUit = -1; // position not in the index
    std::vector<int> head_;
    std::vector<int> next_;
    std::vector<size_t> hash_;
    size_t mask_ = 0;
};

// The row matching of one grid and table: rows 1..lastRow whose column 1 is filled, in order, are the j-th
// counted rows; the first record 1..LaatsteIndex holding a row's text (searched as the table stands after the
// exchanges of the rows before) is moved to index j. The index follows every exchange, so the result is that of a
// search from record 1 for each row.
template <class Record, class A, class Release>
void MatchRows(const ui::StringGrid& grid, int lastRow, std::vector<Record, A>& table, int count, Release release,
               std::string Record::*textField) {
    const int current = LaatsteIndex(count, table);
    for (int i = 1; i <= current; ++i)
        table[static_cast<size_t>(i)].MemOk = false;
    const auto textAt = [&table, textField](int pos) -> const std::string& {
        return table[static_cast<size_t>(pos)].*textField;
    };
    RowTextIndex index(static_cast<size_t>(std::max(current, 0)));
    for (int i = current; i >= 1; --i) // from the back: each position goes to the head of its chain
        index.Add(i, textAt(i));
    // Positions past `current` that later come into the search range (a count above the table's length and a
    // table that grows) are new, empty records: nothing to index until an exchange brings a record there.
    std::string text;
    int j = 0;
    for (int r = 1; r <= lastRow; ++r) {
        if (grid.cell(1, r).empty()) continue;
        ++j;
        GridRowTextInto(grid, r, text);
        const int k =
            text.empty() ? FindByRowText(table, count, textField, text, 1) : index.First(text, TextHash(text), textAt);
        if (k <= 0) continue;
        // A grid with more filled rows than records: the table grows so that record j exists.
        if (static_cast<int>(table.size()) <= j) table.resize(static_cast<size_t>(j) + 1);
        if (k != j) {
            const int last = LaatsteIndex(count, table);
            const bool sameText = textAt(j) == textAt(k);
            if (!sameText) {
                index.Remove(k);
                if (j <= last) index.Remove(j);
            }
            SwapRecords(table, j, k);
            if (!sameText) {
                index.Add(k, textAt(k));
                if (j <= last) index.Add(j, textAt(j));
            }
        }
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
