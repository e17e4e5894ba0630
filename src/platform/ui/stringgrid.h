// Headless string grid: cells addressed (column, row), fixed header rows and columns, column widths, selection,
// current cell, scroll position, in-place editing state and per-cell drawing colours, with its events.
#pragma once

#include "platform/ui/control.h"

#include <string>
#include <vector>

namespace qv::ui {

// Inclusive cell rectangle.
struct GridRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const GridRect&) const = default;
    bool contains(int col, int row) const { return col >= left && col <= right && row >= top && row <= bottom; }
};

// Grid options (bit set).
using GridOptions = unsigned;
constexpr GridOptions goEditing = 1;     // non-fixed cells can be edited in place
constexpr GridOptions goRangeSelect = 2; // the user can select a rectangle
constexpr GridOptions goRowSelect = 4;   // whole rows are selected
constexpr GridOptions goColSizing = 8;   // the user can resize columns
constexpr GridOptions goAlwaysShowEditor = 16;
constexpr GridOptions goTabs = 32;
constexpr GridOptions goThumbTracking = 64;

// State of a cell at drawing time.
using CellState = unsigned;
constexpr CellState gdSelected = 1;
constexpr CellState gdFocused = 2;
constexpr CellState gdFixed = 4;

// How one cell is drawn; the onDrawCell handler adjusts it.
struct CellStyle {
    Color fontColor = clDefault;
    Color brushColor = clDefault;
    bool bold = false;
};

class StringGrid : public Control {
public:
    StringGrid(Form* owner = nullptr, std::string name = {});
    const char* kind() const override { return "StringGrid"; }

    // Cells. Reading outside the grid gives ""; writing outside is ignored.
    const std::string& cell(int col, int row) const;
    void setCell(int col, int row, std::string text);
    void clearCells(); // every cell "" (counts kept)
    std::vector<std::string> rowCells(int row) const;
    void setRowCells(int row, const std::vector<std::string>& cells);
    // Replaces the rows from row `first` on by the given rows, each made as wide as the grid, taking their cells over
    // (rows is left empty), so that a large block goes in without a copy of its texts; rows missing below `first`
    // are added empty. The row count becomes first + the number of rows (at least 1), as setRowCount would set it.
    void setRowsFrom(int first, std::vector<std::vector<std::string>>&& rows);
    void clearRow(int row);

    // Counts. Growing adds empty cells; shrinking drops the cells beyond. Fixed counts stay below the counts.
    int rowCount() const { return rowCount_; }
    int colCount() const { return colCount_; }
    void setRowCount(int n);
    void setColCount(int n);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    // Sizes in pixels; a column width of -1 hides the column.
    int defaultColWidth() const { return defaultColWidth_; }
    void setDefaultColWidth(int w);
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int h);
    int colWidth(int col) const;
    void setColWidth(int col, int w);
    int rowHeight(int row) const;
    void setRowHeight(int row, int h);

    GridOptions options() const { return options_; }
    void setOptions(GridOptions o);
    bool hasOption(GridOptions o) const { return (options_ & o) != 0; }

    // Current cell. Setting row or column from code asks onSelectCell first (a veto keeps the current cell) and
    // collapses the selection to the new cell; the grid scrolls to keep it in view.
    int row() const { return row_; }
    int col() const { return col_; }
    void setRow(int r);
    void setCol(int c);
    bool focusCell(int col, int row); // both at once; false when vetoed or outside
    // Selection rectangle. Setting it fires no event; the current cell becomes its bottom-right corner.
    GridRect selection() const;
    void setSelection(const GridRect& r);

    // Scrolling: top row and left column of the non-fixed area, kept in range.
    int topRow() const { return topRow_; }
    void setTopRow(int r);
    int leftCol() const { return leftCol_; }
    void setLeftCol(int c);
    // Number of non-fixed rows fully visible in the grid's height (at least 1 while rows remain).
    int visibleRowCount() const;
    int visibleColCount() const;
    // The room the cells have (fixed rows and columns included) where a front end's scroll bars take part of the
    // bounds; scrolling and the visible counts use it. 0 or less: the bounds' width or height.
    void setCellArea(int w, int h);
    int cellAreaWidth() const { return cellAreaWidth_ > 0 ? cellAreaWidth_ : width(); }
    int cellAreaHeight() const { return cellAreaHeight_ > 0 ? cellAreaHeight_ : height(); }

    // In-place editor. Only for non-fixed cells with goEditing.
    bool editorMode() const { return editorMode_; }
    void setEditorMode(bool on);
    bool canEditCell(int col, int row) const;

    // Pixel geometry (grid client coordinates, fixed area included), as the front end lays it out.
    void mouseToCell(int x, int y, int& col, int& row) const; // -1 where outside
    GridRect cellRect(int col, int row) const;                // pixels: left, top, right, bottom

    // Drawing: the style of a cell with the grid's default colours, after onDrawCell adjusted it.
    CellStyle drawStyle(int col, int row) const;
    CellState cellState(int col, int row) const;
    Color color() const { return color_; }
    void setColor(Color c);
    Color fixedColor() const { return fixedColor_; }
    void setFixedColor(Color c);
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color c);
    // Ask the front end to draw again (after state the drawing handler reads changed).
    void invalidate() { notify(Prop::Style); }

    // Batch many cell writes into one observer notification.
    void beginUpdate() { ++updateDepth_; }
    void endUpdate();

    // User input (front end, tests): select a cell (vetoable, extends the selection with Shift under
    // goRangeSelect), type a cell's text (sets it and fires onSetEditText), select a rectangle by dragging.
    bool userSelectCell(int col, int row, ShiftState shift = 0);
    void userSetEditText(int col, int row, std::string text);
    void userSelectRange(const GridRect& r);

    // Events.
    std::function<void(int col, int row, bool& canSelect)> onSelectCell;
    std::function<void(int col, int row, const std::string& value)> onSetEditText;
    std::function<void(int col, int row, CellState state, CellStyle& style)> onDrawCell;
    std::function<void()> onTopLeftChanged;

protected:
    void defaultKeyDown(KeyEvent& e) override;
    void defaultKeyPress(KeyPressEvent& e) override;
    void boundsChanged() override { clampScroll(); }

private:
    bool moveCurrent(int col, int row, bool moveAnchor, bool askSelect);
    void clampInView();
    void cellsChanged(int col, int row);
    void clampScroll();
    void scrollTo(int top, int left);

    std::vector<std::vector<std::string>> cells_; // [row][col]
    int rowCount_ = 5, colCount_ = 5, fixedRows_ = 1, fixedCols_ = 1;
    int defaultColWidth_ = 64, defaultRowHeight_ = 24;
    std::vector<int> colWidths_, rowHeights_;
    GridOptions options_ = 0;
    int row_ = 1, col_ = 1, anchorRow_ = 1, anchorCol_ = 1;
    int topRow_ = 1, leftCol_ = 1;
    int cellAreaWidth_ = 0, cellAreaHeight_ = 0;
    bool editorMode_ = false;
    Color color_ = clWhite, fixedColor_ = clSilver, fontColor_ = clBlack;
    int updateDepth_ = 0;
    bool pendingCells_ = false;
};

} // namespace qv::ui
