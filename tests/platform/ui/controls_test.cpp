// Headless controls: grid cells, counts, selection and scrolling, simple controls, forms, menus and timers.
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv::ui;

namespace {

// Application and Clock are reached through static calls, so what one test sets there (main form,
// modal loop, a fixed time) would otherwise still hold in the next. Both are therefore put back
// before and after every test.
class UiControls : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        Clock::useSystem();
    }
    // Runs after the locals of the test body are destroyed, so a form that a test registered as
    // main form is already gone by now.
    void TearDown() override {
        Application::Reset();
        Clock::useSystem();
    }
};

// Gives each cell a text made of its own position, column first: cell (2, 3) holds "2,3". A cell
// that ends up in the wrong place then shows where it came from. The fixed row and column are
// filled too.
void FillGrid(StringGrid& g) {
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c)
            g.setCell(c, r, std::to_string(c) + "," + std::to_string(r));
}

TEST_F(UiControls, GridReadsEmptyOutsideItsCellsAndIgnoresWritesThere) {
    StringGrid g;
    g.setColCount(3);
    g.setRowCount(4);
    FillGrid(g);
    struct Case {
        int col, row;
    };
    // With 3 columns and 4 rows the valid cells run from (0, 0) to (2, 3). {3, 0} and {0, 4} are
    // the first positions past each edge; the others lie before the start or far outside.
    for (const Case& k : std::vector<Case>{{-1, 0}, {0, -1}, {3, 0}, {0, 4}, {100, 100}, {-5, -5}}) {
        EXPECT_EQ(g.cell(k.col, k.row), "") << k.col << "," << k.row;
        g.setCell(k.col, k.row, "x");
        // Reading back after the write shows that a stray write neither stores the text nor makes
        // the grid grow.
        EXPECT_EQ(g.cell(k.col, k.row), "");
    }
    // The corner cells still hold their own text, so the stray writes were not moved to the
    // nearest valid cell either.
    EXPECT_EQ(g.cell(2, 3), "2,3");
    EXPECT_EQ(g.cell(0, 0), "0,0");
}

TEST_F(UiControls, GrowingAndShrinkingKeepsTheCellsInside) {
    StringGrid g;
    g.setColCount(4);
    g.setRowCount(5);
    FillGrid(g);
    g.setRowCount(8);
    g.setColCount(6);
    // The old 4 by 5 block keeps its texts at the same positions; the added columns 4 and 5 and
    // rows 5 to 7 start empty.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(g.cell(c, r), (r < 5 && c < 4) ? std::to_string(c) + "," + std::to_string(r) : "") << c << r;
    g.setRowCount(3);
    g.setColCount(2);
    // With 2 columns and 3 rows left, (1, 2) is the last cell that survives, while (3, 4) now
    // reads as outside the grid.
    EXPECT_EQ(g.cell(1, 2), "1,2");
    EXPECT_EQ(g.cell(3, 4), "");
    // Cells dropped by shrinking do not come back when growing again.
    g.setRowCount(5);
    g.setColCount(4);
    EXPECT_EQ(g.cell(3, 4), "");
    EXPECT_EQ(g.cell(1, 2), "1,2");
    // A row is returned at the full column count: the two columns that were dropped and added
    // again give empty strings instead of a shorter list.
    EXPECT_EQ(g.rowCells(2), (std::vector<std::string>{"0,2", "1,2", "", ""}));
}

TEST_F(UiControls, SettingRowAsksSelectCellAndAVetoKeepsTheCurrentCell) {
    StringGrid g;
    g.setRowCount(20);
    std::vector<int> asked;
    // The handler answers through the reference `can`. The row it receives is the one asked for,
    // not the current one, so the vetoed 7 is recorded as well.
    g.onSelectCell = [&](int, int row, bool& can) {
        asked.push_back(row);
        can = row != 7;
    };
    g.setRow(5);
    EXPECT_EQ(g.row(), 5);
    g.setRow(7);
    EXPECT_EQ(g.row(), 5);
    g.setRow(5); // unchanged: no question
    EXPECT_EQ(asked, (std::vector<int>{5, 7}));
    // GridRect is ordered left, top, right, bottom. The column was never set and is still 1, so
    // the selection is the single cell (1, 5).
    EXPECT_EQ(g.selection(), (GridRect{1, 5, 1, 5}));
}

TEST_F(UiControls, SetSelectionFiresNothingAndMakesTheBottomRightCurrent) {
    StringGrid g;
    g.setColCount(6);
    g.setRowCount(30);
    int asked = 0;
    g.onSelectCell = [&](int, int, bool&) { ++asked; };
    // Columns 2 to 5 and rows 4 to 9. The right and bottom edges become the current column and
    // row, without the question that setRow asks.
    g.setSelection(GridRect{2, 4, 5, 9});
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(g.selection(), (GridRect{2, 4, 5, 9}));
    EXPECT_EQ(g.row(), 9);
    EXPECT_EQ(g.col(), 5);
    EXPECT_EQ(g.topRow(), 1); // no scrolling
}

TEST_F(UiControls, MovingBelowTheVisibleRowsScrollsAndTopRowStaysInRange) {
    StringGrid g; // 120 pixels high, rows 24 + 1: three data rows below the header
    g.setRowCount(50);
    EXPECT_EQ(g.visibleRowCount(), 3);
    g.setRow(10);
    // Scrolling down goes just far enough to make row 10 the last of the three visible rows: 10 -
    // 3 + 1 = 8.
    EXPECT_EQ(g.topRow(), 8);
    g.setRow(2);
    // Row 2 lies above the view that starts at 8, so it becomes the top row itself.
    EXPECT_EQ(g.topRow(), 2);
    g.setTopRow(1000);
    EXPECT_EQ(g.topRow(), 47); // rows 47..49 fill the view
    g.setTopRow(0);
    EXPECT_EQ(g.topRow(), 1); // not into the fixed row
    g.setRow(30);
    // Only data rows 1 to 3 remain, and they all fit in the view. The top row therefore falls back
    // to 1, and the current row 30 is cut to the last row, 3.
    g.setRowCount(4);
    EXPECT_EQ(g.topRow(), 1);
    EXPECT_EQ(g.row(), 3);
}

TEST_F(UiControls, ScrollingFiresTopLeftChangedOncePerMove) {
    StringGrid g;
    g.setRowCount(50);
    int moves = 0;
    g.onTopLeftChanged = [&] { ++moves; };
    g.setTopRow(1000); // clamped to 47
    EXPECT_EQ(moves, 1);
    // The view already starts at 47 and 48 is clamped to 47, so neither call moves it and the
    // handler stays silent.
    g.setTopRow(47);
    g.setTopRow(48); // already as far as it goes
    EXPECT_EQ(moves, 1);
    // Making a row above the view current scrolls as well, and that counts as the second move.
    g.setRow(2);
    EXPECT_EQ(g.topRow(), 2);
    EXPECT_EQ(moves, 2);
}

TEST_F(UiControls, UserTypingSetsTheCellAndFiresSetEditTextOnlyForEditableCells) {
    StringGrid g;
    std::vector<std::string> seen;
    g.onSetEditText = [&](int c, int r, const std::string& v) {
        seen.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + v);
    };
    g.userSetEditText(2, 2, "abc");
    EXPECT_EQ(g.cell(2, 2), ""); // no goEditing
    g.setOptions(goEditing);
    g.userSetEditText(2, 2, "abc");
    // Column 0 is fixed, so goEditing does not open it to typing: the text is dropped and the
    // handler is not called.
    g.userSetEditText(0, 2, "fixed");
    EXPECT_EQ(g.cell(2, 2), "abc");
    EXPECT_EQ(g.cell(0, 2), "");
    EXPECT_EQ(seen, (std::vector<std::string>{"2,2=abc"}));
}

TEST_F(UiControls, HiddenColumnTakesNoRoomInMouseToCellAndKeyMoves) {
    StringGrid g;
    g.setColCount(4);
    // A width of -1 hides the column: together with the grid line of 1 pixel it takes up 0 pixels.
    g.setColWidth(2, -1);
    int c = 0, r = 0;
    // x = 140 is past columns 0 and 1, at 64 + 1 pixels each, and 10 pixels into the next one
    // shown. Column 2 takes no room, so that is column 3. y = 30 is 5 pixels below the header of
    // 25, in row 1.
    g.mouseToCell(64 + 1 + 64 + 1 + 10, 25 + 5, c, r);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(r, 1);
    g.mouseToCell(5, 5, c, r);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(r, 0);
    // To the right of the last column there is no cell, which is reported as column -1 and not as
    // the nearest column.
    g.mouseToCell(5000, 5, c, r);
    EXPECT_EQ(c, -1);
    // The current column starts at 1; one step to the right passes over the hidden column 2 and
    // lands on 3.
    KeyEvent right{vk::Right, 0, false};
    g.keyDown(right);
    EXPECT_EQ(g.col(), 3);
}

TEST_F(UiControls, ArrowKeysMoveUnlessAHandlerConsumesThem) {
    StringGrid g;
    g.setRowCount(10);
    // This option lets Shift with an arrow key extend the selection instead of moving it.
    g.setOptions(goRangeSelect);
    KeyEvent down{vk::Down, 0, false};
    g.keyDown(down);
    EXPECT_EQ(g.row(), 2);
    KeyEvent shiftDown{vk::Down, ssShift, false};
    g.keyDown(shiftDown);
    // The first Down went from row 1 to row 2. Shift+Down keeps row 2 as the anchor and extends to
    // row 3, which also becomes the current row.
    EXPECT_EQ(g.selection(), (GridRect{1, 2, 1, 3}));
    // Setting the key to 0 consumes the event, so the grid does not act on it and the row stays at
    // 3.
    g.onKeyDown = [](KeyEvent& e) {
        if (e.key == vk::Down) e.key = 0;
    };
    KeyEvent again{vk::Down, 0, false};
    g.keyDown(again);
    EXPECT_EQ(g.row(), 3);
}

TEST_F(UiControls, EnterReachesTheKeyPressHandlerBeforeTheGridTogglesItsEditor) {
    StringGrid g;
    g.setOptions(goEditing);
    bool consume = false;
    std::vector<bool> editorSeen;
    g.onKeyPress = [&](KeyPressEvent& e) {
        if (e.ch != U'\r') return;
        // Records the mode as it was before the grid handles this Enter, which makes the order of
        // handler and toggle visible.
        editorSeen.push_back(g.editorMode());
        e.consumed = consume;
    };
    KeyEvent enterDown{vk::Return, 0, false};
    g.keyDown(enterDown);
    EXPECT_FALSE(enterDown.handled()); // Enter is a typed character for the grid
    KeyPressEvent enter{U'\r', false};
    g.keyPress(enter);
    EXPECT_TRUE(g.editorMode());
    KeyPressEvent again{U'\r', false};
    g.keyPress(again);
    EXPECT_FALSE(g.editorMode());
    consume = true; // a handler that takes Enter keeps the editor as it is
    KeyPressEvent taken{U'\r', false};
    g.keyPress(taken);
    EXPECT_FALSE(g.editorMode());
    // The first press finds the editor closed and opens it, the second finds it open and closes
    // it. The third finds it closed, and the consumed key leaves it so.
    EXPECT_EQ(editorSeen, (std::vector<bool>{false, true, false}));
}

TEST_F(UiControls, DrawStyleRunsTheDrawHandlerWithTheCellState) {
    StringGrid g;
    g.onDrawCell = [](int col, int, CellState state, CellStyle& s) {
        // The handler can see from the state that a cell is fixed. Header cell (2, 0) therefore
        // keeps its black text although it is in column 2.
        if (col == 2 && !(state & gdFixed)) s.fontColor = RGB(192, 192, 192);
        if (state & gdSelected) s.bold = true;
    };
    EXPECT_EQ(g.drawStyle(2, 3).fontColor, RGB(192, 192, 192));
    EXPECT_EQ(g.drawStyle(2, 0).fontColor, clBlack);
    EXPECT_EQ(g.drawStyle(2, 0).brushColor, clSilver);
    // (1, 1) is the current cell of a new grid and so counts as selected; (2, 2) does not.
    EXPECT_TRUE(g.drawStyle(1, 1).bold);
    EXPECT_FALSE(g.drawStyle(2, 2).bold);
}

TEST_F(UiControls, ObserversSeeChangesAndBatchedUpdatesArriveOnce) {
    StringGrid g;
    std::vector<Change> changes;
    const int id = g.addObserver([&](Control&, const Change& c) { changes.push_back(c); });
    g.setCell(1, 2, "a");
    g.setCell(1, 2, "a"); // unchanged: silent
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].prop, Prop::Cells);
    EXPECT_EQ(changes[0].col, 1);
    EXPECT_EQ(changes[0].row, 2);
    changes.clear();
    g.beginUpdate();
    for (int r = 1; r < 5; ++r)
        g.setCell(1, r, "b");
    g.endUpdate();
    ASSERT_EQ(changes.size(), 1u);
    // Four cells changed within the batch, so the single notice names no particular one: its row
    // is -1.
    EXPECT_EQ(changes[0].row, -1);
    g.removeObserver(id);
    g.setCell(2, 2, "c");
    // After removeObserver the write to (2, 2) is no longer heard, and the count stays at the one
    // batched notice.
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(UiControls, CheckBoxFromCodeClicksOnChangeOnlyAndCyclesThroughGrayed) {
    CheckBox cb;
    int clicks = 0;
    cb.onClick = [&] { ++clicks; };
    cb.setChecked(true);
    cb.setChecked(true);
    EXPECT_EQ(clicks, 1);
    cb.setAllowGrayed(true);
    // With grayed allowed, the cycle goes from checked to grayed to unchecked. Grayed does not
    // count as checked.
    cb.toggle();
    EXPECT_EQ(cb.state(), CheckState::Grayed);
    EXPECT_FALSE(cb.checked());
    cb.toggle();
    EXPECT_EQ(cb.state(), CheckState::Unchecked);
    // One click came from the first setChecked(true) and one from each toggle. Repeating
    // setChecked and allowing grayed gave none.
    EXPECT_EQ(clicks, 3);
}

TEST_F(UiControls, RadioButtonsOfOneGroupExcludeEachOther) {
    Form f;
    RadioButton a{&f, "a"}, b{&f, "b"}, other{&f, "other"};
    // Exclusion works per group number: `other` is on the same form but in group 1, so it stays
    // checked when a and b change.
    other.setGroup(1);
    other.setChecked(true);
    int bClicks = 0;
    b.onClick = [&] { ++bClicks; };
    a.setChecked(true);
    b.setChecked(true);
    EXPECT_FALSE(a.checked());
    EXPECT_TRUE(b.checked());
    EXPECT_TRUE(other.checked());
    EXPECT_EQ(bClicks, 1);
}

TEST_F(UiControls, ComboItemIndexFromCodeIsSilentAndAUserChoiceClicksThenChanges) {
    ComboBox cb;
    cb.setItems({"2001", "2012", "2020"});
    std::vector<std::string> log;
    cb.onChange = [&] { log.push_back("change " + cb.text()); };
    cb.onClick = [&] { log.push_back("click " + cb.text()); };
    cb.setItemIndex(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cb.text(), "2012");
    cb.select(2);
    EXPECT_EQ(log, (std::vector<std::string>{"click 2020", "change 2020"}));
    cb.onSelect = [&] { log.push_back("select"); }; // takes the place of onChange for a choice from the list
    cb.select(0);
    // Typing is not a choice from the list, so it runs onChange even while onSelect is set, and it
    // does not click.
    cb.userEditText("20");
    EXPECT_EQ(log, (std::vector<std::string>{"click 2020", "change 2020", "click 2001", "select", "change 20"}));
    // An index past the three items clears the choice; it is not clamped to the last one.
    cb.setItemIndex(9);
    EXPECT_EQ(cb.itemIndex(), -1);
    // Setting a text that equals an item also selects that item.
    cb.setText("2001");
    EXPECT_EQ(cb.itemIndex(), 0);
}

TEST_F(UiControls, ListBoxHoldsTenThousandLinesAndKeepsItsIndexAcrossEdits) {
    ListBox lb;
    for (int i = 0; i < 12000; ++i)
        lb.add("regel " + std::to_string(i));
    EXPECT_EQ(lb.count(), 12000);
    EXPECT_EQ(lb.items()[11999], "regel 11999");
    lb.setItemIndex(5);
    // A line above the selected one goes, so the index drops from 5 to 4 and still points at
    // "regel 5". The insert at the front moves it back to 5.
    lb.remove(2);
    EXPECT_EQ(lb.itemIndex(), 4);
    EXPECT_EQ(lb.item(4), "regel 5");
    lb.insert(0, "top");
    EXPECT_EQ(lb.itemIndex(), 5);
    // Removing the selected line itself leaves nothing selected; the index does not pass to the
    // line that takes its place.
    lb.remove(5);
    EXPECT_EQ(lb.itemIndex(), -1);
    EXPECT_EQ(lb.item(-1), "");
    lb.clear();
    EXPECT_EQ(lb.count(), 0);
}

TEST_F(UiControls, ListObserversHearOfEachLineOrOnceForABatch) {
    std::vector<std::pair<Prop, int>> heard; // outlives the list: its destruction is heard too
    ListBox lb;
    lb.setSorted(true);
    lb.addObserver([&](Control&, const Change& c) { heard.emplace_back(c.prop, c.col); });
    lb.add("b");
    lb.add("a"); // sorted: lands in front
    lb.setItem(1, "c");
    lb.remove(0);
    lb.beginUpdate();
    lb.add("d");
    lb.add("e");
    lb.endUpdate();
    EXPECT_EQ(heard, (std::vector<std::pair<Prop, int>>{{Prop::ItemInserted, 0},
                                                        {Prop::ItemInserted, 0},
                                                        {Prop::Items, 1},
                                                        {Prop::ItemRemoved, 0},
                                                        {Prop::Items, -1}}));
}

TEST_F(UiControls, SortedListInsertsInOrderIgnoringCaseAndMultiSelectKeepsFlags) {
    ListBox lb;
    lb.setSorted(true);
    for (const char* s : {"b", "C", "a"})
        lb.add(s);
    // A plain character comparison would put the capital "C" first. Here case is ignored, as it is
    // in indexOf, which finds "C" for "c".
    EXPECT_EQ(lb.items(), (std::vector<std::string>{"a", "b", "C"}));
    EXPECT_EQ(lb.indexOf("c"), 2);
    lb.setMultiSelect(true);
    lb.userSelect(0);
    lb.userSelect(2, ssCtrl);
    EXPECT_EQ(lb.selCount(), 2);
    // The list becomes a, aa, b, C. The flag of "C" moves from 2 to 3, and the new line starts
    // unselected.
    lb.add("aa"); // lands at 1: the flags move with their lines
    EXPECT_TRUE(lb.selected(0));
    EXPECT_FALSE(lb.selected(1));
    EXPECT_TRUE(lb.selected(3));
}

TEST_F(UiControls, MemoTextSplitsAtAnyLineEndAndJoinsWithCrLf) {
    Memo m;
    int changes = 0;
    m.onChange = [&] { ++changes; };
    m.setText("een\r\ntwee\ndrie\rvier");
    EXPECT_EQ(m.lines(), (std::vector<std::string>{"een", "twee", "drie", "vier"}));
    EXPECT_EQ(m.text(), "een\r\ntwee\r\ndrie\r\nvier");
    // A line end closes a line and does not start another: the first closes "a", the second an
    // empty line, so this gives two lines and not three.
    m.setText("a\r\n\r\n");
    EXPECT_EQ(m.lines(), (std::vector<std::string>{"a", ""}));
    m.addLine("b");
    EXPECT_EQ(changes, 3);
}

TEST_F(UiControls, GaugeAndTrackBarClampAndTrackBarReportsChanges) {
    Gauge g;
    g.setMaxValue(200);
    g.setProgress(250);
    EXPECT_EQ(g.progress(), 200);
    g.setProgress(50);
    // 50 of a maximum of 200 is 25 percent.
    EXPECT_EQ(g.percentDone(), 25);
    TrackBar t;
    int changes = 0;
    t.onChange = [&] { ++changes; };
    // The position is cut to the default maximum, 10, and this counts as the first change. Setting
    // 10 again is silent; lowering the maximum to 5 pulls the position along and is the second.
    t.setPosition(30);
    EXPECT_EQ(t.position(), 10);
    t.setPosition(10);
    t.setMax(5);
    EXPECT_EQ(t.position(), 5);
    EXPECT_EQ(changes, 2);
}

TEST_F(UiControls, ClickRunsTheHandlerOfAHiddenDisabledButton) {
    Button b;
    int clicks = 0;
    b.onClick = [&] { ++clicks; };
    b.hide();
    b.setEnabled(false);
    b.click();
    EXPECT_EQ(clicks, 1);
    MouseEvent m;
    int downs = 0;
    b.onMouseDown = [&](const MouseEvent&) { ++downs; };
    b.mouseDown(m); // user input does not reach a disabled control
    EXPECT_EQ(downs, 0);
}

// The controls are members built with the form as parent. By the time the constructor body runs
// they exist, so OkButton can be given its modal result there. Clicking it passes mrOk to the
// form.
struct DialogForm : Form {
    Edit Edit1{this, "Edit1"};
    Button OkButton{this, "OkButton"};
    DialogForm() : Form("dlg", "Invoer") { OkButton.setModalResult(mrOk); }
};

TEST_F(UiControls, ShowModalReturnsTheResultOfTheButtonThatEndedIt) {
    DialogForm d;
    int closeQueries = 0;
    // Refuses the first close query and allows the second.
    d.onCloseQuery = [&](bool& can) { can = ++closeQueries > 1; };
    // This function runs inside showModal, in place of waiting for a user, and plays the user's
    // actions.
    Application::SetModalLoop([&](Form& f) {
        EXPECT_TRUE(f.isModal());
        EXPECT_TRUE(f.visible());
        d.Edit1.setText("12");
        d.OkButton.click(); // refused by the first close query
        // The refusal also clears the modal result; with mrOk left in place the dialog would still
        // count as ended.
        EXPECT_EQ(f.modalResult(), mrNone);
        d.OkButton.click();
    });
    EXPECT_EQ(d.showModal(), mrOk);
    EXPECT_FALSE(d.visible());
    EXPECT_EQ(d.Edit1.text(), "12");
    Application::SetModalLoop(nullptr);
    EXPECT_EQ(d.showModal(), mrCancel); // headless without a player: nothing can end it, so it is cancelled
}

TEST_F(UiControls, AButtonHandlerSeesItsModalResultAndCanKeepTheDialogOpen) {
    DialogForm d;
    std::vector<int> seen;
    d.OkButton.onClick = [&] {
        // The button sets the form's modal result before it runs onClick, so the handler reads
        // mrOk here and can still withdraw it.
        seen.push_back(d.modalResult());
        if (d.Edit1.text() == "x") d.setModalResult(mrNone); // rejected input: the dialog stays open
    };
    int closeQueries = 0;
    d.onCloseQuery = [&](bool&) { ++closeQueries; };
    Application::SetModalLoop([&](Form& f) {
        d.Edit1.setText("x");
        d.OkButton.click();
        EXPECT_EQ(f.modalResult(), mrNone);
        // The handler had already withdrawn the result, so there was nothing to close for and the
        // close query was not asked.
        EXPECT_EQ(closeQueries, 0);
        d.Edit1.setText("2");
        d.OkButton.click();
    });
    EXPECT_EQ(d.showModal(), mrOk);
    EXPECT_EQ(seen, (std::vector<int>{mrOk, mrOk}));
    // Only the second click got as far as the query. Its handler leaves `can` untouched, which
    // lets the dialog close.
    EXPECT_EQ(closeQueries, 1);
}

TEST_F(UiControls, CloseCanBeRefusedAndClosingTheMainFormTerminates) {
    Form main("Form1"), other("other");
    Application::SetMainForm(&main);
    main.show();
    other.show();
    bool allow = false;
    other.onCloseQuery = [&](bool& can) { can = allow; };
    EXPECT_FALSE(other.close());
    EXPECT_TRUE(other.visible());
    allow = true;
    EXPECT_TRUE(other.close());
    EXPECT_FALSE(other.visible());
    // Closing a form other than the main form does not end the application.
    EXPECT_FALSE(Application::Terminated());
    main.close();
    EXPECT_TRUE(Application::Terminated());
}

TEST_F(UiControls, ShowingActivatesAndTheOtherFormIsDeactivatedFirst) {
    Form a("a"), b("b");
    std::vector<std::string> log;
    a.onActivate = [&] { log.push_back("a+"); };
    a.onDeactivate = [&] { log.push_back("a-"); };
    b.onShow = [&] { log.push_back("b show"); };
    b.onActivate = [&] { log.push_back("b+"); };
    a.show();
    b.show();
    b.hide();
    // Showing b runs its onShow first, then deactivates a, then activates b. Hiding b makes a
    // active again, hence the last "a+".
    EXPECT_EQ(log, (std::vector<std::string>{"a+", "b show", "a-", "b+", "a+"}));
    EXPECT_EQ(Application::ActiveForm(), &a);
    // Showing a form that is visible but behind another brings it to the front without showing it again.
    b.show();
    log.clear();
    a.show();
    EXPECT_EQ(log, (std::vector<std::string>{"a+"}));
    EXPECT_EQ(Application::ActiveForm(), &a);
}

// A form with the menu path Rekenen1, Berekenalle1 under Ctrl+F9, and a grid that can have the
// focus and so competes for the same keys.
struct MenuForm : Form {
    MenuItem Rekenen1{this, "Rekenen1", "Rekenen"};
    MenuItem Berekenalle1{this, "Berekenalle1", "Bereken alle scenario's"};
    StringGrid StringGrid0{this, "StringGrid0"};
    MenuForm() : Form("Form1") {
        mainMenu().add(Rekenen1);
        Rekenen1.add(Berekenalle1);
        Berekenalle1.setShortCut(MakeShortCut(vk::F9, ssCtrl));
    }
};

TEST_F(UiControls, MenuShortcutRunsItsHandlerBeforeTheFocusedControl) {
    MenuForm f;
    f.show();
    f.StringGrid0.setFocus();
    int runs = 0, gridKeys = 0;
    f.Berekenalle1.onClick = [&] { ++runs; };
    f.StringGrid0.onKeyDown = [&](KeyEvent&) { ++gridKeys; };
    KeyEvent ctrlF9{vk::F9, ssCtrl, false};
    f.dispatchKeyDown(ctrlF9);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(gridKeys, 0);
    EXPECT_TRUE(ctrlF9.handled());
    // A disabled top menu blocks the shortcut; the key goes on to the grid.
    f.Rekenen1.setEnabled(false);
    KeyEvent again{vk::F9, ssCtrl, false};
    f.dispatchKeyDown(again);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(gridKeys, 1);
    // A hidden item keeps its shortcut; click() from code runs it regardless.
    f.Rekenen1.setEnabled(true);
    f.Berekenalle1.hide();
    KeyEvent third{vk::F9, ssCtrl, false};
    f.dispatchKeyDown(third);
    EXPECT_EQ(runs, 2);
    f.Berekenalle1.click();
    EXPECT_EQ(runs, 3);
    // userClick stands for a real click, which a hidden item refuses, unlike click() from code.
    EXPECT_FALSE(f.Berekenalle1.userClick());
    EXPECT_EQ(ShortCutToText(f.Berekenalle1.shortCut()), "Ctrl+F9");
}

TEST_F(UiControls, TheFocusedControlsPopupMenuShortcutGoesBeforeTheMainMenu) {
    MenuForm f;
    Edit e{&f, "Edit1"};
    PopupMenu popup{&f, "PopupMenu1"};
    MenuItem kopieer{&f, "Kopieer1", "Kopieer"};
    MenuItem wis{&f, "Wis1", "Wis regel"};
    popup.add(kopieer);
    popup.add(wis);
    kopieer.setShortCut(MakeShortCut(vk::F9, ssCtrl)); // the same key as the main menu's item
    wis.setShortCut(MakeShortCut(vk::Delete, ssShift));
    // Only the grid gets the popup menu; the Edit has none, which the last two cases rely on.
    f.StringGrid0.setPopupMenu(&popup);
    f.show();
    std::vector<std::string> log;
    f.Berekenalle1.onClick = [&] { log.push_back("main"); };
    kopieer.onClick = [&] { log.push_back("kopieer"); };
    wis.onClick = [&] { log.push_back("wis"); };
    f.StringGrid0.onKeyDown = [&](KeyEvent&) { log.push_back("grid"); };
    e.onKeyDown = [&](KeyEvent&) { log.push_back("edit"); };
    struct Case {
        Control* focus;
        int key;
        ShiftState shift;
        bool popupEnabled;
        // The one handler expected to run for the key.
        const char* ran;
    };
    for (const Case& c :
         {Case{&f.StringGrid0, vk::F9, ssCtrl, true, "kopieer"}, Case{&f.StringGrid0, vk::Delete, ssShift, true, "wis"},
          Case{&f.StringGrid0, vk::F9, ssCtrl, false, "main"}, // disabled popup: the main menu
          Case{&e, vk::F9, ssCtrl, true, "main"},              // another control's popup: unused
          Case{&e, vk::Delete, ssShift, true, "edit"}}) {
        log.clear();
        popup.setEnabled(c.popupEnabled);
        c.focus->setFocus();
        KeyEvent k{c.key, c.shift, false};
        f.dispatchKeyDown(k);
        // Comparing the whole log also shows that a key taken by a menu does not reach the focused
        // control as well.
        EXPECT_EQ(log, (std::vector<std::string>{c.ran})) << c.ran;
        // A shortcut marks the key as handled. The Edit's own handler only logs, so there the key
        // stays unhandled.
        EXPECT_EQ(k.handled(), std::string(c.ran) != "edit") << c.ran;
    }
}

TEST_F(UiControls, KeyPreviewGivesTheFormTheKeyFirst) {
    MenuForm f;
    f.StringGrid0.setFocus();
    std::vector<std::string> log;
    f.onKeyDown = [&](KeyEvent& e) {
        log.push_back("form");
        if (e.key == vk::F6) e.consumed = true;
    };
    f.StringGrid0.onKeyDown = [&](KeyEvent&) { log.push_back("grid"); };
    KeyEvent f5{vk::F5, 0, false};
    f.dispatchKeyDown(f5);
    EXPECT_EQ(log, (std::vector<std::string>{"grid"}));
    f.setKeyPreview(true);
    KeyEvent f6{vk::F6, 0, false};
    f.dispatchKeyDown(f6);
    KeyEvent f7{vk::F7, 0, false};
    f.dispatchKeyDown(f7);
    // F5 came before key preview was on and went straight to the grid. F6 was consumed by the
    // form, and F7 passed through the form to the grid.
    EXPECT_EQ(log, (std::vector<std::string>{"grid", "form", "form", "grid"}));
}

TEST_F(UiControls, MenuItemsInsertAndDeleteAtAPosition) {
    MenuItem file(nullptr, "Bestand1", "Bestand");
    MenuItem open(nullptr, "Open1", "Openen"), exit(nullptr, "Exit1", "Afsluiten");
    file.add(open);
    file.add(exit);
    // Inserting by caption makes a new item and returns it, so a handler can be attached. Exit1
    // moves from position 1 to 2.
    MenuItem& recent = file.insert(1, "C:/a.npr");
    int clicks = 0;
    recent.onClick = [&] { ++clicks; };
    ASSERT_EQ(file.count(), 3);
    EXPECT_EQ(file.item(1)->caption(), "C:/a.npr");
    EXPECT_EQ(file.item(2), &exit);
    file.item(1)->click();
    EXPECT_EQ(clicks, 1);
    file.remove(1);
    EXPECT_EQ(file.count(), 2);
    EXPECT_EQ(file.item(1), &exit);
    file.remove(7); // outside: ignored
    EXPECT_EQ(file.find("Afsluiten"), &exit);
    {
        // Its scope ends before the menu's does, so the item is destroyed while it is still in the
        // menu.
        MenuItem temp(nullptr, "t", "tijdelijk");
        file.insert(0, temp);
        EXPECT_EQ(file.count(), 3);
    }
    EXPECT_EQ(file.count(), 2); // a destroyed item leaves its menu
}

TEST_F(UiControls, ActiveControlChangeRunsExitThenEnter) {
    MenuForm f;
    Edit e{&f, "Edit1"};
    std::vector<std::string> log;
    f.StringGrid0.onExit = [&] { log.push_back("grid exit"); };
    e.onEnter = [&] { log.push_back("edit enter"); };
    f.StringGrid0.setFocus();
    e.setFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"grid exit", "edit enter"}));
    EXPECT_EQ(f.activeControl(), &e);
    // Controls are found by name without regard to case.
    EXPECT_EQ(f.findControl("stringgrid0"), &f.StringGrid0);
}

TEST_F(UiControls, TimerTicksOnProcessMessagesWhenTheClockPassedItsInterval) {
    // Fixes the clock at a millisecond count of 1000 and a date of 45000.0 days, so that time
    // passes only through advance().
    Clock::set(1000, 45000.0);
    Timer t;
    t.setInterval(15 * 60 * 1000);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    Application::ProcessMessages();
    EXPECT_EQ(ticks, 0);
    // One millisecond short of the interval: no tick yet.
    Clock::advance(15 * 60 * 1000 - 1);
    Application::ProcessMessages();
    EXPECT_EQ(ticks, 0);
    Clock::advance(1);
    Application::ProcessMessages();
    // The tick started a new interval, so a second call at the same moment does not tick again.
    Application::ProcessMessages();
    EXPECT_EQ(ticks, 1);
    t.setEnabled(false);
    Clock::advance(60 * 60 * 1000);
    Application::ProcessMessages();
    EXPECT_EQ(ticks, 1);
    // The date moves along with the millisecond count: 15 + 60 = 75 minutes, divided by the 1440
    // minutes of a day.
    EXPECT_NEAR(Clock::now(), 45000.0 + 75.0 / (24 * 60), 1e-9);
}

} // namespace
