// The main window's scenario grid: editing keys, undo steps on leaving a changed cell, mouse drags and head
// clicks, the result colours, the observation-position chooser and the project fields.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "forms/bmpfrm.h"
#include "forms/form1.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace {

using namespace qv;

// The tests build the program's forms on a headless front end, send the main window and its grid
// the events a user would cause, and compare cells, selection and global state with what is
// expected. Rows get text that carries their own number, so after a key or command a row shows
// which former row it holds. Selections are written left, top, right, bottom. The change flags,
// the undo position and the remembered cell are globals shared with the forms, so tests clear the
// flags before the action and compare the undo position with a value read just before it.
class ScenarioGrid : public ::testing::Test {
protected:
    // The headless state is reset before the forms are created, and the data directory points at
    // the test's temporary directory so that whatever is kept under it stays out of the user's
    // own.
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        ui::Headless().reset();
        CreateForms();
        Form1->show();
        Form1->activate();
        grid().setFocus();
        // Cleared last, so that whatever creating, showing and focusing the forms did to these
        // flags does not count as a change made by the test.
        resultatenverouderd = false;
        invoergewijzigd = false;
        bestandgewijzigd = false;
        Form1->Label2.hide();
    }
    void TearDown() override { DestroyForms(); }

    static ui::StringGrid& grid() { return Form1->StringGrid0; }

    // Rows 1..named name a compartment "K<row>" and carry "<row>" in column 0 and "v<row>" in column 16.
    static void Fill(int rows, int named) {
        ui::StringGrid& g = grid();
        g.setRowCount(rows);
        for (int r = 1; r < rows; ++r) {
            // Every row is emptied first, so text from an earlier case cannot survive in the rows
            // after `named`. Fill(6, 4) leaves rows 1 to 4 named and row 5 empty; the head, row 0,
            // is not touched.
            g.clearRow(r);
            if (r <= named) {
                g.setCell(0, r, std::to_string(r));
                g.setCell(1, r, "K" + std::to_string(r));
                g.setCell(16, r, "v" + std::to_string(r));
            }
        }
    }

    // A key as the front end delivers it: key down through the window, then the typed character if any.
    static void Key(int key, ui::ShiftState shift = 0) {
        ui::KeyEvent k{key, shift};
        Form1->dispatchKeyDown(k);
        // Only Return is followed by a typed character, and only when no handler claimed the key
        // down.
        if (k.handled() || key != ui::vk::Return) return;
        ui::KeyPressEvent p{U'\r'};
        Form1->dispatchKeyPress(p);
    }

    static ui::MouseEvent MouseAt(int col, int row, ui::MouseButton b = ui::MouseButton::Left,
                                  ui::ShiftState shift = 0) {
        // The centre of the cell, so the event lands in it whatever the column widths. The mouse
        // tests first make the grid 2000 by 900, so that the cells they use are in view.
        const ui::GridRect r = grid().cellRect(col, row);
        return {b, shift, (r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

// Which former row a row holds after a key: 0 means an empty row (no compartment).
struct RowFrom {
    int row;
    int from;
};

// One key press: the grid before it, the key, and what must hold afterwards. With a selection of
// several cells, the current cell is expected at its bottom right corner.
struct KeyCase {
    const char* name;
    int rows;  // grid row count before
    int named; // rows 1..named name a compartment
    ui::GridRect selection;
    int key;
    ui::ShiftState shift;
    // Editor mode before the key, and also the mode expected after it.
    bool editor;
    int rowsAfter;
    // Only the rows listed are checked; an empty list leaves the contents out of the case.
    std::vector<RowFrom> rowsFrom;
    int colAfter, rowAfter; // current cell after the key
    bool undoStep;
    // The results no longer match the input: both the flag and the visibility of Label2 must equal
    // this.
    bool stale;
    bool fileChanged;
};

TEST_F(ScenarioGrid, EditingKeys) {
    // Ctrl+Delete lowers the row count by one less than the rows it removes: rows 4 to 6 of 30
    // leave 28, with former row 29 in row 26 and an empty last row 27. By the same rule one
    // removed row leaves the count at 30. Insert adds an empty row and an undo step but keeps the
    // results current. Enter in the editor marks the results stale without an undo step. At the
    // end of a row Enter goes on in column 1, while Right goes on in column 0.
    const KeyCase cases[] = {
        {"Insert on row 2 of 30",
         30,
         29,
         {3, 2, 3, 2},
         ui::vk::Insert,
         0,
         false,
         31,
         {{1, 1}, {2, 0}, {3, 2}, {30, 29}},
         3,
         2,
         true,
         false,
         true},
        {"Delete empties the selection",
         30,
         29,
         {1, 3, 16, 4},
         ui::vk::Delete,
         0,
         false,
         30,
         {{2, 2}, {5, 5}},
         16,
         4,
         true,
         true,
         true},
        {"Ctrl+Delete on rows 4 to 6",
         30,
         29,
         {2, 4, 5, 6},
         ui::vk::Delete,
         ui::ssCtrl,
         false,
         28,
         {{3, 3}, {4, 7}, {5, 8}, {26, 29}, {27, 0}},
         5,
         6,
         true,
         true,
         true},
        {"Ctrl+Delete on one row keeps the count",
         30,
         29,
         {1, 29, 1, 29},
         ui::vk::Delete,
         ui::ssCtrl,
         false,
         30,
         {{28, 28}, {29, 0}},
         1,
         29,
         true,
         true,
         true},
        {"Down on a last row naming a compartment adds a row",
         6,
         5,
         {1, 5, 1, 5},
         ui::vk::Down,
         0,
         false,
         7,
         {{5, 5}, {6, 0}},
         1,
         6,
         false,
         false,
         false},
        {"Down on an empty last row adds none",
         6,
         4,
         {1, 5, 1, 5},
         ui::vk::Down,
         0,
         false,
         6,
         {{4, 4}},
         1,
         5,
         false,
         false,
         false},
        {"Enter in the editor moves right and keeps editing",
         6,
         5,
         {4, 2, 4, 2},
         ui::vk::Return,
         0,
         true,
         6,
         {{2, 2}},
         5,
         2,
         false,
         true,
         false},
        {"Enter in the last column of the last row adds a row",
         6,
         5,
         {16, 5, 16, 5},
         ui::vk::Return,
         0,
         true,
         7,
         {{5, 5}, {6, 0}},
         1,
         6,
         false,
         true,
         false},
        {"Left in column 0 goes to the row above",
         6,
         5,
         {0, 3, 0, 3},
         ui::vk::Left,
         0,
         false,
         6,
         {},
         16,
         2,
         false,
         false,
         false},
        {"Left in column 0 of row 1 stays",
         6,
         5,
         {0, 1, 0, 1},
         ui::vk::Left,
         0,
         false,
         6,
         {},
         0,
         1,
         false,
         false,
         false},
        {"Right in the last column goes to the next row",
         6,
         5,
         {16, 3, 16, 3},
         ui::vk::Right,
         0,
         false,
         6,
         {},
         0,
         4,
         false,
         false,
         false},
    };
    // All cases run on the same forms, so each pass sets up the rows, selection, editor and flags
    // again before its key.
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.rows, c.named);
        ui::StringGrid& g = grid();
        g.setSelection(c.selection);
        g.setEditorMode(c.editor);
        resultatenverouderd = false;
        bestandgewijzigd = false;
        celnieuw0 = "error"; // as after a file read: the cells were written by code
        // Undo steps pile up over the cases, so only the difference made by this key counts.
        const int undoBefore = undopositie;
        Key(c.key, c.shift);
        EXPECT_EQ(g.rowCount(), c.rowsAfter);
        for (const RowFrom& rf : c.rowsFrom) {
            // Columns 1 and 16 are both compared, so a row of which only some cells moved is
            // noticed.
            EXPECT_EQ(g.cell(1, rf.row), rf.from == 0 ? "" : "K" + std::to_string(rf.from)) << "row " << rf.row;
            EXPECT_EQ(g.cell(16, rf.row), rf.from == 0 ? "" : "v" + std::to_string(rf.from)) << "row " << rf.row;
        }
        EXPECT_EQ(g.col(), c.colAfter);
        EXPECT_EQ(g.row(), c.rowAfter);
        EXPECT_EQ(undopositie != undoBefore, c.undoStep);
        EXPECT_EQ(resultatenverouderd, c.stale);
        EXPECT_EQ(Form1->Label2.visible(), c.stale);
        EXPECT_EQ(bestandgewijzigd, c.fileChanged);
        EXPECT_EQ(g.editorMode(), c.editor);
        // A stale case leaves Label2 visible, and Fill does not hide it; without this the next
        // case that expects current results would fail.
        g.setEditorMode(false);
        Form1->Label2.hide();
    }
}

// The selection covers column 0 only, so the compartment names in column 1 stay and no result
// depends on what was emptied.
TEST_F(ScenarioGrid, DeleteInColumnZeroOnlyLeavesTheResultsAndRemembersTheCorner) {
    Fill(10, 5);
    grid().setSelection({0, 2, 0, 3});
    Key(ui::vk::Delete);
    EXPECT_EQ(grid().cell(0, 2), "");
    EXPECT_EQ(grid().cell(1, 2), "K2");
    EXPECT_FALSE(resultatenverouderd);
    // Column 0 is saved with the model: the emptied names are a change, stored as one step.
    EXPECT_TRUE(bestandgewijzigd);
    // The remembered cell is the bottom right corner of the selection {0, 2, 0, 3}, that is column
    // 0, row 3, with the empty text as its new content.
    EXPECT_EQ(celkolom0, 0);
    EXPECT_EQ(celrij0, 3);
    EXPECT_EQ(celnieuw0, "");
}

TEST_F(ScenarioGrid, LeavingATypedCellMakesOneUndoStepAndMovingAloneNone) {
    Fill(10, 5);
    ui::StringGrid& g = grid();
    ASSERT_TRUE(g.userSelectCell(2, 2));
    // Read after the first selection, so a step made on entering the grid would not be counted.
    const int start = undopositie;
    ASSERT_TRUE(g.userSelectCell(3, 2));
    EXPECT_EQ(undopositie, start);
    EXPECT_FALSE(bestandgewijzigd);
    g.setEditorMode(true);
    // Typing marks the file changed and shows Label2 at once; the undo step waits until the cell
    // is left.
    g.userSetEditText(3, 2, "Tegenover");
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_TRUE(Form1->Label2.visible());
    ASSERT_TRUE(g.userSelectCell(4, 2));
    EXPECT_EQ(undopositie, start + 1);
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_EQ(stapbron, "form1");
    // Cell (4, 2) was entered but not edited, so leaving it adds nothing to the one step already
    // made.
    ASSERT_TRUE(g.userSelectCell(5, 2));
    EXPECT_EQ(undopositie, start + 1);
    // Entering a cell remembers its text, which is what Esc and the next leaving have to compare
    // with or put back.
    EXPECT_EQ(celoud0, g.cell(5, 2));
}

// The text goes from "K3" to "K3-typed" and back to "K3", and the same key also closes the editor.
TEST_F(ScenarioGrid, EscPutsBackTheTextTheCellHadWhenSelected) {
    Fill(10, 5);
    ui::StringGrid& g = grid();
    ASSERT_TRUE(g.userSelectCell(1, 3));
    g.setEditorMode(true);
    g.userSetEditText(1, 3, "K3-typed");
    Key(ui::vk::Escape);
    EXPECT_EQ(g.cell(1, 3), "K3");
    EXPECT_FALSE(g.editorMode());
}

// Moving rows changes the text under a current cell that stays where it is, so the text remembered
// for Esc has to be renewed. With the old one, Esc after Ctrl+Delete would write "K5" over the
// "K6" that moved up into row 5, and Esc after Insert would write "K3" into the new empty row.
TEST_F(ScenarioGrid, EscAfterRowsMovedKeepsTheMovedText) {
    Fill(10, 8);
    ui::StringGrid& g = grid();
    ASSERT_TRUE(g.userSelectCell(1, 5));
    Key(ui::vk::Delete, ui::ssCtrl);
    ASSERT_EQ(g.cell(1, 5), "K6");
    Key(ui::vk::Escape);
    EXPECT_EQ(g.cell(1, 5), "K6");
    ASSERT_TRUE(g.userSelectCell(1, 3));
    Key(ui::vk::Insert);
    Key(ui::vk::Escape);
    EXPECT_EQ(g.cell(1, 3), "");
    EXPECT_EQ(g.cell(1, 4), "K3");
}

TEST_F(ScenarioGrid, ResultColours) {
    struct Case {
        int col;
        const char* text;
        ui::CellState state;
        ui::Color colour;
        bool bold;
    };
    // Selected and focused together mark the current cell; a cell that is only selected is
    // coloured like any other.
    constexpr ui::CellState kFocused = ui::gdSelected | ui::gdFocused;
    constexpr ui::Color kGrey = ui::RGB(192, 192, 192);
    // In column 9 red starts at 15.06: 15.059 is still black. Empty cells and text that is no
    // number are black too. The focused cell keeps red but otherwise its default style, so a value
    // over the limit stays visible under the cursor. Columns 11 and 15 are grey, and columns 10
    // and 16 are left alone.
    const Case cases[] = {
        {9, "15.05", 0, ui::clBlack, true},
        {9, "15.06", 0, ui::clRed, true},
        {9, "15.059", 0, ui::clBlack, true},
        {9, "niet berekend", 0, ui::clBlack, true},
        {9, "", 0, ui::clBlack, true},
        {9, "16,2", 0, ui::clRed, true},
        {9, "15.06", kFocused, ui::clRed, true},
        {9, "15.05", kFocused, ui::clDefault, false},
        {9, "15.05", ui::gdSelected, ui::clBlack, true},
        {11, "980", 0, kGrey, false},
        {15, "24", 0, kGrey, false},
        {15, "24", kFocused, ui::clDefault, false},
        {10, "Voldoet", 0, ui::clDefault, false},
        {16, "x", 0, ui::clDefault, false},
    };
    // With a comma as decimal separator, "15.06" and "16,2" must both be read as numbers, so the
    // colours do not depend on which of the two a cell uses.
    const os::ScopedDecimalSeparator komma(',');
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " \"" + c.text + "\"");
        grid().setCell(c.col, 2, c.text);
        ui::CellStyle style;
        // Starting from clDefault shows whether the handler set a colour at all: a case that
        // expects clDefault expects it to leave the style untouched.
        style.fontColor = ui::clDefault;
        Form1->StringGrid0DrawCell(c.col, 2, c.state, style);
        EXPECT_EQ(style.fontColor, c.colour);
        EXPECT_EQ(style.bold, c.bold);
    }
    // Through the grid's own drawing, for a cell that is not the focused one.
    grid().setCell(9, 5, "15.06");
    grid().setSelection({1, 1, 1, 1});
    EXPECT_EQ(grid().drawStyle(9, 5).fontColor, ui::clRed);
    EXPECT_TRUE(grid().drawStyle(9, 5).bold);
    EXPECT_FALSE(grid().drawStyle(9, 0).bold);
}

TEST_F(ScenarioGrid, HeadClickSelectsTheColumnAndDragsSpanAnchorToEnd) {
    Fill(30, 10);
    ui::StringGrid& g = grid();
    g.setBounds(0, 0, 2000, 900);
    g.mouseDown(MouseAt(9, 0));
    g.mouseUp(MouseAt(9, 0));
    // Of 30 rows the last is row 29, and a click on the head stops one short of it, at 28.
    EXPECT_EQ(g.selection(), (ui::GridRect{9, 1, 9, 28}));
    // A drag from a head starts at the column's last row.
    g.mouseDown(MouseAt(9, 0));
    // The move carries ssLeft, the state of a held button. Row 29 is the anchor and row 26 the
    // end, so the selection runs from 26 to 29.
    g.mouseMove(MouseAt(9, 26, ui::MouseButton::Left, ui::ssLeft));
    EXPECT_EQ(g.selection(), (ui::GridRect{9, 26, 9, 29}));
    g.mouseUp(MouseAt(9, 26));

    g.mouseDown(MouseAt(4, 5));
    g.mouseMove(MouseAt(2, 3, ui::MouseButton::Left, ui::ssLeft));
    // Dragging up and to the left gives the same ordered rectangle as dragging down and to the
    // right: the smaller column and row come first.
    EXPECT_EQ(g.selection(), (ui::GridRect{2, 3, 4, 5}));
    g.mouseUp(MouseAt(2, 3));
    EXPECT_EQ(g.selection(), (ui::GridRect{2, 3, 4, 5}));
    // Without the button held and after the mouse-up nothing is dragged any more.
    g.mouseMove(MouseAt(6, 8, ui::MouseButton::Left, ui::ssLeft));
    EXPECT_EQ(g.selection(), (ui::GridRect{2, 3, 4, 5}));
}

// The double click only prepares the editor: the press that belongs to it leaves the editor
// closed, and the release opens it.
TEST_F(ScenarioGrid, DoubleClickOpensTheEditorOnMouseUpAndPressesCloseIt) {
    Fill(10, 5);
    ui::StringGrid& g = grid();
    g.setBounds(0, 0, 2000, 900);
    ASSERT_TRUE(g.userSelectCell(2, 3));
    g.dblClick();
    g.mouseDown(MouseAt(2, 3, ui::MouseButton::Left, ui::ssDouble));
    EXPECT_FALSE(g.editorMode());
    g.mouseUp(MouseAt(2, 3));
    EXPECT_TRUE(g.editorMode());
    g.mouseDown(MouseAt(2, 4));
    EXPECT_FALSE(g.editorMode());
    // The release after an ordinary press must not open the editor again; the earlier double click
    // has been used up.
    g.mouseUp(MouseAt(2, 4));
    EXPECT_FALSE(g.editorMode());
    // The right button makes a single selected cell the clicked one and leaves a range alone.
    g.mouseDown(MouseAt(5, 6, ui::MouseButton::Right));
    EXPECT_EQ(g.selection(), (ui::GridRect{5, 6, 5, 6}));
    g.setSelection({1, 1, 3, 3});
    g.mouseDown(MouseAt(5, 6, ui::MouseButton::Right));
    EXPECT_EQ(g.selection(), (ui::GridRect{1, 1, 3, 3}));
}

// The selection covers columns 5 and 6, yet the chosen position goes to column 3 of its rows 2 to
// 4. Row 3 has been cleared and names no compartment, so it is passed over; row 5 lies outside the
// selection.
TEST_F(ScenarioGrid, ChooserFillsThePositionOfSelectedScenarioRows) {
    Fill(10, 6);
    ui::StringGrid& g = grid();
    g.clearRow(3);
    g.setSelection({5, 2, 6, 4});
    EXPECT_EQ(Form1->ComboBox4.count(), 11);
    EXPECT_EQ(Form1->ComboBox4.text(), "Linksmidden");
    const int undoBefore = undopositie;
    Form1->ComboBox4.select(Form1->ComboBox4.indexOf("Tegenover"));
    EXPECT_EQ(g.cell(3, 2), "Tegenover");
    EXPECT_EQ(g.cell(3, 3), "");
    EXPECT_EQ(g.cell(3, 4), "Tegenover");
    EXPECT_EQ(g.cell(3, 5), "");
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_TRUE(Form1->Label2.visible());
    // A new position is an edit: the model counts as changed, one undo step takes it back.
    EXPECT_TRUE(bestandgewijzigd);
    // Two rows were filled, but the choice counts as one step, so a single undo empties both.
    EXPECT_EQ(undopositie, undoBefore + 1);
    HerstelInvoerStap();
    EXPECT_EQ(g.cell(3, 2), "");
    EXPECT_EQ(g.cell(3, 4), "");
    // The undo takes back the positions only; the compartment names are still there.
    EXPECT_EQ(g.cell(1, 2), "K2");
}

TEST_F(ScenarioGrid, ProjectFieldsGoToThePictureCaptionAndMarkTheFileChanged) {
    struct Case {
        ui::Edit* field;
        ui::Edit* caption;
    };
    // The numbers of the fields do not run parallel: Edit13 feeds Edit3, Edit14 feeds Edit2 and
    // Edit15 feeds Edit4.
    const Case cases[] = {
        {&Form1->Edit13, &bmp_form->Edit3}, {&Form1->Edit14, &bmp_form->Edit2}, {&Form1->Edit15, &bmp_form->Edit4}};
    for (const Case& c : cases) {
        bestandgewijzigd = false;
        // The text contains the field's own name, so two captions that were swapped would not
        // pass. The flag is cleared for each field, so each has to set it itself.
        c.field->setText(c.field->name() + " tekst");
        EXPECT_TRUE(bestandgewijzigd) << c.field->name();
        EXPECT_EQ(c.caption->text(), c.field->name() + " tekst");
    }
}

TEST_F(ScenarioGrid, FocusNamesTheGridForTheSharedEditCommands) {
    grid().setFocus();
    EXPECT_EQ(laatstegrid, "stringgrid0");
    // Moving the focus to a field that is not a grid empties the name, so it does not keep
    // pointing at the grid that was left.
    Form1->Edit13.setFocus();
    EXPECT_EQ(laatstegrid, "");
}

} // namespace
