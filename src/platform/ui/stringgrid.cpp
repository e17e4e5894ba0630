// String grid: cell storage, counts, sizes, current cell and selection, scrolling, editing state, drawing style.
#include "platform/ui/stringgrid.h"

#include <algorithm>

namespace qv::ui {

namespace {
// cell() returns a reference, so a read outside the grid needs a string that outlives the call.
const std::string kEmpty;
constexpr int kGridLine = 1; // pixels between cells
} // namespace

StringGrid::StringGrid(Form* owner, std::string name) : Control(owner, std::move(name)) {
    // Cells are stored row first, cells_[row][col], although the methods take the column first.
    // Range checks elsewhere test rowCount_ and colCount_, not the vectors, so the three tables
    // must always have matching sizes.
    cells_.assign(static_cast<size_t>(rowCount_), std::vector<std::string>(static_cast<size_t>(colCount_)));
    colWidths_.assign(static_cast<size_t>(colCount_), defaultColWidth_);
    rowHeights_.assign(static_cast<size_t>(rowCount_), defaultRowHeight_);
    setBounds(0, 0, 320, 120);
}

// ---- cells ----

const std::string& StringGrid::cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return kEmpty;
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void StringGrid::setCell(int col, int row, std::string text) {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return;
    std::string& c = cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
    if (c == text) return;
    c = std::move(text);
    cellsChanged(col, row);
}

// A column or row of -1 means the change is not limited to one. While an update is open, the
// position is dropped and only a flag remains, so many edits end in one notification for the whole
// grid.
void StringGrid::cellsChanged(int col, int row) {
    if (updateDepth_ > 0) {
        pendingCells_ = true;
        return;
    }
    notify(Prop::Cells, col, row);
}

void StringGrid::endUpdate() {
    // Only the outermost endUpdate notifies, and a surplus call at depth 0 does nothing. The flag
    // is cleared first, so changes made by an observer are not mixed up with the ones just
    // reported.
    if (updateDepth_ > 0 && --updateDepth_ == 0 && pendingCells_) {
        pendingCells_ = false;
        notify(Prop::Cells);
    }
}

void StringGrid::clearCells() {
    for (auto& r : cells_)
        for (auto& c : r)
            c.clear();
    cellsChanged(-1, -1);
}

std::vector<std::string> StringGrid::rowCells(int row) const {
    if (row < 0 || row >= rowCount_) return {};
    return cells_[static_cast<size_t>(row)];
}

void StringGrid::setRowCells(int row, const std::vector<std::string>& cells) {
    if (row < 0 || row >= rowCount_) return;
    auto& r = cells_[static_cast<size_t>(row)];
    // The row keeps its column count: with three columns, a list of one text fills the first cell
    // and blanks the other two, while a fourth text would be dropped.
    for (size_t c = 0; c < r.size(); ++c)
        r[c] = c < cells.size() ? cells[c] : std::string();
    cellsChanged(-1, row);
}

// Replaces the rows from first on by moving the texts, and leaves the caller's vector empty. Rows
// before first stay, so first = 2 with 5 new rows gives 7 rows. At least one row remains even when
// nothing is passed.
void StringGrid::setRowsFrom(int first, std::vector<std::vector<std::string>>&& rows) {
    const size_t begin = static_cast<size_t>(std::max(first, 0));
    const size_t n = std::max<size_t>(1, begin + rows.size());
    const size_t width = static_cast<size_t>(colCount_);
    // Old rows from begin on are dropped. If the grid was shorter, the loop below fills the gap:
    // with 3 rows and first = 5, rows 3 and 4 are added blank.
    cells_.resize(std::min(begin, cells_.size()));
    cells_.reserve(n);
    while (cells_.size() < begin)
        cells_.emplace_back(width);
    for (std::vector<std::string>& r : rows) {
        // Each row must be exactly colCount_ wide, since cell() indexes it after checking only the
        // counts.
        r.resize(width);
        cells_.push_back(std::move(r));
    }
    while (cells_.size() < n)
        cells_.emplace_back(width);
    // Swapping with a temporary releases the vector's memory; clear() would keep its capacity.
    std::vector<std::vector<std::string>>().swap(rows);
    const int count = static_cast<int>(n);
    // The fixed rows shrink before the clamps below, because std::clamp needs its lower bound not
    // to exceed the upper one.
    if (fixedRows_ >= count) fixedRows_ = count - 1;
    rowCount_ = count;
    rowHeights_.resize(n, defaultRowHeight_);
    row_ = std::clamp(row_, fixedRows_, count - 1);
    anchorRow_ = std::clamp(anchorRow_, fixedRows_, count - 1);
    clampScroll();
    // The new size is announced before the cell change, and at once even inside an open update,
    // while the cell change may wait for endUpdate.
    notify(Prop::GridSize);
    cellsChanged(-1, -1);
}

void StringGrid::clearRow(int row) {
    if (row < 0 || row >= rowCount_) return;
    for (auto& c : cells_[static_cast<size_t>(row)])
        c.clear();
    cellsChanged(-1, row);
}

// ---- counts ----

void StringGrid::setRowCount(int n) {
    n = std::max(1, n);
    if (n == rowCount_) return;
    // At least one row stays scrollable: going from 5 rows with 2 fixed down to 1 row leaves 0
    // fixed.
    if (fixedRows_ >= n) fixedRows_ = n - 1;
    rowCount_ = n;
    cells_.resize(static_cast<size_t>(n), std::vector<std::string>(static_cast<size_t>(colCount_)));
    rowHeights_.resize(static_cast<size_t>(n), defaultRowHeight_);
    row_ = std::clamp(row_, fixedRows_, n - 1);
    anchorRow_ = std::clamp(anchorRow_, fixedRows_, n - 1);
    // This must follow the resizing of rowHeights_, which scrollTo reads up to the new last row.
    clampScroll();
    notify(Prop::GridSize);
}

void StringGrid::setColCount(int n) {
    n = std::max(1, n);
    if (n == colCount_) return;
    if (fixedCols_ >= n) fixedCols_ = n - 1;
    colCount_ = n;
    // The width is held by each row separately, so each one is resized; texts in columns cut off
    // here are lost.
    for (auto& r : cells_)
        r.resize(static_cast<size_t>(n));
    colWidths_.resize(static_cast<size_t>(n), defaultColWidth_);
    col_ = std::clamp(col_, fixedCols_, n - 1);
    anchorCol_ = std::clamp(anchorCol_, fixedCols_, n - 1);
    clampScroll();
    notify(Prop::GridSize);
}

void StringGrid::setFixedRows(int n) {
    n = std::clamp(n, 0, rowCount_ - 1);
    if (n == fixedRows_) return;
    fixedRows_ = n;
    // The current cell and the anchor may not lie in the fixed area, so both are pushed out of it.
    // onSelectCell is not asked about this move.
    row_ = std::max(row_, n);
    anchorRow_ = std::max(anchorRow_, n);
    clampScroll();
    notify(Prop::GridSize);
}

void StringGrid::setFixedCols(int n) {
    n = std::clamp(n, 0, colCount_ - 1);
    if (n == fixedCols_) return;
    fixedCols_ = n;
    col_ = std::max(col_, n);
    anchorCol_ = std::max(anchorCol_, n);
    clampScroll();
    notify(Prop::GridSize);
}

// ---- sizes ----

void StringGrid::setDefaultColWidth(int w) {
    defaultColWidth_ = w;
    // Widths set for single columns are overwritten. A negative width hides columns, whereas
    // setDefaultRowHeight raises a negative height to 0.
    std::fill(colWidths_.begin(), colWidths_.end(), w);
    clampScroll();
    notify(Prop::ColWidths);
}

void StringGrid::setDefaultRowHeight(int h) {
    defaultRowHeight_ = std::max(0, h);
    std::fill(rowHeights_.begin(), rowHeights_.end(), defaultRowHeight_);
    clampScroll();
    notify(Prop::ColWidths);
}

int StringGrid::colWidth(int col) const {
    return col >= 0 && col < colCount_ ? colWidths_[static_cast<size_t>(col)] : defaultColWidth_;
}

void StringGrid::setColWidth(int col, int w) {
    if (col < 0 || col >= colCount_ || colWidths_[static_cast<size_t>(col)] == w) return;
    colWidths_[static_cast<size_t>(col)] = w;
    notify(Prop::ColWidths, col);
}

int StringGrid::rowHeight(int row) const {
    return row >= 0 && row < rowCount_ ? rowHeights_[static_cast<size_t>(row)] : defaultRowHeight_;
}

void StringGrid::setRowHeight(int row, int h) {
    if (row < 0 || row >= rowCount_ || rowHeights_[static_cast<size_t>(row)] == h) return;
    rowHeights_[static_cast<size_t>(row)] = h;
    notify(Prop::ColWidths, -1, row);
}

void StringGrid::setOptions(GridOptions o) {
    if (o == options_) return;
    options_ = o;
    // The editor cannot stay open without goEditing. Observers hear of it through the Options
    // notification alone.
    if (!(o & goEditing)) editorMode_ = false;
    notify(Prop::Options);
}

// ---- current cell and selection ----

bool StringGrid::moveCurrent(int col, int row, bool moveAnchor, bool askSelect) {
    if (col < fixedCols_ || col >= colCount_ || row < fixedRows_ || row >= rowCount_) return false;
    if (askSelect && onSelectCell) {
        // Starting from true lets a handler that leaves the flag alone accept the cell.
        bool canSelect = true;
        onSelectCell(col, row, canSelect);
        if (!canSelect) return false;
    }
    const bool moved = col != col_ || row != row_;
    col_ = col;
    row_ = row;
    if (moveAnchor) {
        anchorCol_ = col;
        anchorRow_ = row;
    }
    // An open editor belongs to the cell being left, so it closes on a real move unless
    // goAlwaysShowEditor keeps it.
    if (moved && editorMode_ && !hasOption(goAlwaysShowEditor)) {
        editorMode_ = false;
        notify(Prop::EditorMode);
    }
    // Scrolling comes first, so observers of the selection find the current cell already in view.
    clampInView();
    notify(Prop::Selection);
    return true;
}

void StringGrid::setRow(int r) {
    // Setting the same row does nothing and so keeps a selected range, while focusCell on the
    // current cell collapses the range to it.
    if (r != row_) moveCurrent(col_, r, true, true);
}

void StringGrid::setCol(int c) {
    if (c != col_) moveCurrent(c, row_, true, true);
}

bool StringGrid::focusCell(int col, int row) {
    return moveCurrent(col, row, true, true);
}

GridRect StringGrid::selection() const {
    // The anchor may lie on any side of the current cell. Anchor (4, 5) with current cell (2, 7)
    // gives columns 2 to 4 and rows 5 to 7, both ends included.
    GridRect r{std::min(anchorCol_, col_), std::min(anchorRow_, row_), std::max(anchorCol_, col_),
               std::max(anchorRow_, row_)};
    if (hasOption(goRowSelect)) {
        r.left = fixedCols_;
        r.right = colCount_ - 1;
    }
    return r;
}

// The right and bottom edges become the current cell, the left and top ones the anchor. Values are
// clamped out of the fixed area; onSelectCell is not asked and the view does not scroll.
void StringGrid::setSelection(const GridRect& r) {
    anchorCol_ = std::clamp(r.left, fixedCols_, colCount_ - 1);
    anchorRow_ = std::clamp(r.top, fixedRows_, rowCount_ - 1);
    col_ = std::clamp(r.right, fixedCols_, colCount_ - 1);
    row_ = std::clamp(r.bottom, fixedRows_, rowCount_ - 1);
    notify(Prop::Selection);
}

// ---- scrolling ----

namespace {
// First index such that the items first..last fit into `avail` pixels (each size plus a grid line; hidden items
// with negative size take no room). Never less than `lowest`.
int FirstFitting(const std::vector<int>& sizes, int lowest, int last, int avail) {
    // Walks back from last. With sizes of 17, last = 9 and avail = 60, each item needs 18: items
    // 9, 8 and 7 use 54, item 6 would make 72, so the result is 7.
    int first = last;
    int used = 0;
    for (int i = last; i >= lowest; --i) {
        const int s = sizes[static_cast<size_t>(i)];
        const int need = s < 0 ? 0 : s + kGridLine;
        // The last item is accepted even when it is too large for the view, so there is still an
        // index to scroll to.
        if (used + need > avail && i != last) break;
        used += need;
        first = i;
    }
    return std::max(first, lowest);
}

// Pixels taken by the first `fixed` items with their grid lines: two rows of 17 take 36.
int FixedExtent(const std::vector<int>& sizes, int fixed) {
    int sum = 0;
    for (int i = 0; i < fixed; ++i)
        sum += std::max(0, sizes[static_cast<size_t>(i)]) + kGridLine;
    return sum;
}

// How many items from `first` on fit whole into `avail` pixels (hidden items take no room).
int FittingCount(const std::vector<int>& sizes, int first, int avail) {
    int n = 0;
    for (size_t i = static_cast<size_t>(first); i < sizes.size(); ++i) {
        const int s = sizes[i];
        const int need = s < 0 ? 0 : s + kGridLine;
        // An item that fits only in part ends the count: 60 pixels hold three items of 17 plus
        // line, and the remaining 6 are ignored. Hidden items in between are counted although they
        // take no room.
        if (need > avail) break;
        avail -= need;
        ++n;
    }
    return n;
}
} // namespace

// Scrolls to (top, left) kept in range: not into the fixed area, and no further than the last row and column
// filling the view. Observers and onTopLeftChanged hear of a change once.
void StringGrid::scrollTo(int top, int left) {
    // Fixed rows take their room first. Ten rows of 17, one of them fixed, in an area of 78 leave
    // 60 pixels for three rows, so the highest top row is 7 and a request for 9 ends there.
    const int maxTop =
        FirstFitting(rowHeights_, fixedRows_, rowCount_ - 1, cellAreaHeight() - FixedExtent(rowHeights_, fixedRows_));
    const int maxLeft =
        FirstFitting(colWidths_, fixedCols_, colCount_ - 1, cellAreaWidth() - FixedExtent(colWidths_, fixedCols_));
    top = std::clamp(top, fixedRows_, std::max(fixedRows_, maxTop));
    left = std::clamp(left, fixedCols_, std::max(fixedCols_, maxLeft));
    // Both fields are stored before anyone is told, so a handler that asks for the same position
    // again returns here instead of looping.
    if (top == topRow_ && left == leftCol_) return;
    topRow_ = top;
    leftCol_ = left;
    notify(Prop::TopRow);
    if (onTopLeftChanged) onTopLeftChanged();
}

void StringGrid::clampScroll() {
    // Reapplies the current position after counts, sizes or the area changed, which pulls it back
    // when the old one is now too far.
    scrollTo(topRow_, leftCol_);
}

void StringGrid::clampInView() {
    // Moves the view no more than needed. With room for three rows and top row 2, going to row 8
    // gives 6, going to row 1 gives 1, and going to row 4 changes nothing.
    int top = std::min(topRow_, row_);
    top = std::max(top, FirstFitting(rowHeights_, fixedRows_, row_, cellAreaHeight() - FixedExtent(rowHeights_, fixedRows_)));
    int left = std::min(leftCol_, col_);
    left = std::max(left, FirstFitting(colWidths_, fixedCols_, col_, cellAreaWidth() - FixedExtent(colWidths_, fixedCols_)));
    scrollTo(top, left);
}

void StringGrid::setTopRow(int r) {
    scrollTo(r, leftCol_);
}

void StringGrid::setLeftCol(int c) {
    scrollTo(topRow_, c);
}

void StringGrid::setCellArea(int w, int h) {
    if (w == cellAreaWidth_ && h == cellAreaHeight_) return;
    cellAreaWidth_ = w;
    cellAreaHeight_ = h;
    clampScroll();
}

int StringGrid::visibleRowCount() const {
    return FittingCount(rowHeights_, topRow_, cellAreaHeight() - FixedExtent(rowHeights_, fixedRows_));
}

int StringGrid::visibleColCount() const {
    return FittingCount(colWidths_, leftCol_, cellAreaWidth() - FixedExtent(colWidths_, fixedCols_));
}

// ---- editing ----

bool StringGrid::canEditCell(int col, int row) const {
    return hasOption(goEditing) && col >= fixedCols_ && col < colCount_ && row >= fixedRows_ && row < rowCount_;
}

void StringGrid::setEditorMode(bool on) {
    // A request to open the editor on a cell that cannot be edited becomes a request to close it.
    if (on && !canEditCell(col_, row_)) on = false;
    if (on == editorMode_) return;
    editorMode_ = on;
    notify(Prop::EditorMode);
}

// ---- geometry ----

namespace {
// Pixel start of item i: the fixed items, then the scrolled items from `first`; -1 when scrolled out.
int ItemStart(const std::vector<int>& sizes, int fixed, int first, int i) {
    // With one fixed item, sizes of 17 and first = 5, item 0 starts at 0, item 5 at 18 and item 6
    // at 36, while item 3 is scrolled out and gives -1.
    if (i < fixed) return FixedExtent(sizes, i);
    if (i < first) return -1;
    int pos = FixedExtent(sizes, fixed);
    for (int k = first; k < i; ++k)
        pos += std::max(0, sizes[static_cast<size_t>(k)]) + kGridLine;
    return pos;
}

// The reverse of ItemStart. The grid line belongs to the item before it, so with a size of 17
// pixel 17 still hits item 0 and pixel 18 the next one shown. Returns -1 before the first or past
// the last item.
int ItemAt(const std::vector<int>& sizes, int fixed, int first, int p) {
    if (p < 0) return -1;
    int pos = 0;
    const int n = static_cast<int>(sizes.size());
    for (int k = 0; k < n; ++k) {
        // Jumps from the fixed items over those scrolled out: with one fixed item and first = 5,
        // the item after 0 is 5. The max keeps the walk from stepping back into the fixed items.
        if (k == fixed) k = std::max(first, fixed);
        if (k >= n) break;
        const int s = sizes[static_cast<size_t>(k)];
        if (s < 0) continue;
        if (p < pos + s + kGridLine) return k;
        pos += s + kGridLine;
    }
    return -1;
}
} // namespace

void StringGrid::mouseToCell(int x, int y, int& col, int& row) const {
    col = ItemAt(colWidths_, fixedCols_, leftCol_, x);
    row = ItemAt(rowHeights_, fixedRows_, topRow_, y);
    // A point beside the last column or below the last row belongs to no cell, so both results
    // become -1 together.
    if (col < 0 || row < 0) col = row = -1;
}

GridRect StringGrid::cellRect(int col, int row) const {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return {};
    const int x = ItemStart(colWidths_, fixedCols_, leftCol_, col);
    const int y = ItemStart(rowHeights_, fixedRows_, topRow_, row);
    if (x < 0 || y < 0 || colWidth(col) < 0) return {};
    // The right and bottom edges leave out the grid line: a cell at 18 with width 64 ends at 82
    // and the next starts at 83. The rectangle is not cut to the visible area.
    return {x, y, x + colWidth(col), y + rowHeight(row)};
}

// ---- drawing ----

CellState StringGrid::cellState(int col, int row) const {
    // Fixed cells report only gdFixed, never selected or focused.
    if (col < fixedCols_ || row < fixedRows_) return gdFixed;
    CellState s = 0;
    if (selection().contains(col, row)) s |= gdSelected;
    if (col == col_ && row == row_ && focused()) s |= gdFocused;
    return s;
}

CellStyle StringGrid::drawStyle(int col, int row) const {
    const CellState state = cellState(col, row);
    CellStyle style;
    style.fontColor = fontColor_;
    style.brushColor = (state & gdFixed) ? fixedColor_ : color_;
    // The handler runs after the default colours are set, so it has to change only what differs.
    if (onDrawCell) onDrawCell(col, row, state, style);
    return style;
}

void StringGrid::setColor(Color c) {
    if (c == color_) return;
    color_ = c;
    notify(Prop::Style);
}

void StringGrid::setFixedColor(Color c) {
    if (c == fixedColor_) return;
    fixedColor_ = c;
    notify(Prop::Style);
}

void StringGrid::setFontColor(Color c) {
    if (c == fontColor_) return;
    fontColor_ = c;
    notify(Prop::Style);
}

// ---- user input ----

bool StringGrid::userSelectCell(int col, int row, ShiftState shift) {
    if (!enabled()) return false;
    // Without goRangeSelect, Shift is ignored and the anchor moves along with the cell.
    const bool extend = (shift & ssShift) && hasOption(goRangeSelect);
    return moveCurrent(col, row, !extend, true);
}

void StringGrid::userSetEditText(int col, int row, std::string text) {
    if (!enabled() || !canEditCell(col, row)) return;
    // The text is stored before onSetEditText runs, so the handler finds it in the grid. It is
    // called even when the text did not change.
    setCell(col, row, std::move(text));
    if (onSetEditText) {
        const std::string value = cell(col, row); // the handler may change the cell
        onSetEditText(col, row, value);
    }
}

void StringGrid::userSelectRange(const GridRect& r) {
    if (!enabled()) return;
    // The first corner sets the anchor and the second extends from it, so onSelectCell can be
    // asked twice. If it refuses the second corner, only the first cell stays selected.
    if (!moveCurrent(r.left, r.top, true, true)) return;
    if (hasOption(goRangeSelect)) moveCurrent(r.right, r.bottom, false, true);
}

void StringGrid::defaultKeyDown(KeyEvent& e) {
    if (editorMode_) {
        // The in-place editor keeps Left/Right/Home/End for itself.
        if (e.key == vk::Left || e.key == vk::Right || e.key == vk::Home || e.key == vk::End) return;
        if (e.key == vk::Escape) {
            setEditorMode(false);
            e.consumed = true;
            return;
        }
    }
    int col = col_, row = row_;
    // visibleRowCount can be 0 in a very low view; at least 1 keeps the page keys moving.
    const int page = std::max(1, visibleRowCount());
    switch (e.key) {
    case vk::Up:
        --row;
        break;
    case vk::Down:
        ++row;
        break;
    case vk::Left:
        --col;
        break;
    case vk::Right:
        ++col;
        break;
    case vk::Prior:
        row -= page;
        break;
    case vk::Next:
        row += page;
        break;
    case vk::Home:
        if (e.shift & ssCtrl) row = fixedRows_;
        col = fixedCols_;
        break;
    case vk::End:
        if (e.shift & ssCtrl) row = rowCount_ - 1;
        col = colCount_ - 1;
        break;
    case vk::Tab:
        // Without goTabs the key is left unconsumed.
        if (!hasOption(goTabs)) return;
        col += (e.shift & ssShift) ? -1 : 1;
        break;
    case vk::F2:
        setEditorMode(true);
        e.consumed = true;
        return;
    default:
        return;
    }
    // Skip hidden columns in the direction of travel.
    const int step = col < col_ ? -1 : 1;
    while (col >= fixedCols_ && col < colCount_ && colWidth(col) < 0)
        col += step;
    // Clamping makes a step past the edge stop there instead of being refused by moveCurrent: Page
    // Up from row 2 with a page of 5 gives -3, which becomes the first scrollable row.
    col = std::clamp(col, fixedCols_, colCount_ - 1);
    row = std::clamp(row, fixedRows_, rowCount_ - 1);
    // A movement key counts as handled even when the cell is already at the edge and nothing
    // moves.
    e.consumed = true;
    // With Tab, Shift only sets the direction, so it must not extend the selection.
    const bool extend = (e.shift & ssShift) && hasOption(goRangeSelect) && e.key != vk::Tab;
    if (col != col_ || row != row_) moveCurrent(col, row, !extend, true);
}

void StringGrid::defaultKeyPress(KeyPressEvent& e) {
    // Enter opens or closes the in-place editor. It comes as a typed character, after the key-press handler, so a
    // handler can act on Enter first (and consume it).
    if (e.ch != U'\r' || hasOption(goAlwaysShowEditor)) return;
    // On a cell that cannot be edited this leaves the editor closed, yet Enter is still consumed.
    setEditorMode(!editorMode_);
    e.consumed = true;
}

} // namespace qv::ui
