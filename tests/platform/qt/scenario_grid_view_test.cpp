// The main window's scenario grid on screen: the result colours reach the view, and keys typed into the view and
// its cell editor take the grid's own paths (Enter moves on while editing, Tab moves on and closes the editor, Esc
// puts the old text back, Insert opens a row).
#include "app/createforms.h"
#include "common/program_windows.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "platform/qt/frontend.h"
#include "platform/qt/gridview.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QFont>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace qv;

namespace {

class ScenarioGrid : public qvtest::ProgramWindows {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        // As the program's entry does.
        ProgramWindows::SetUp();
        view = static_cast<qtfe::GridView*>(frontEnd->widgetOf(Form1->StringGrid0));
        ASSERT_NE(view, nullptr);
        for (int r = 1; r <= 5; ++r) {
            Form1->StringGrid0.setCell(1, r, "K" + std::to_string(r));
        }
    }
    QVariant Data(int col, int row, int role) const {
        return view->model()->data(view->gridModel()->indexOfCell(col, row), role);
    }

    qtfe::GridView* view = nullptr;
};

TEST_F(ScenarioGrid, ResultColoursReachTheView) {
    ui::StringGrid& g = Form1->StringGrid0;
    g.setCell(9, 2, "15.06");
    g.setCell(9, 3, "15.05");
    g.setCell(13, 3, "0.82");
    g.focusCell(1, 1);
    EXPECT_EQ(Data(9, 2, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(Data(9, 2, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(Data(9, 3, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
    EXPECT_TRUE(Data(9, 3, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(Data(13, 3, Qt::ForegroundRole).value<QColor>(), QColor(192, 192, 192));
    EXPECT_FALSE(Data(10, 3, Qt::FontRole).isValid()); // the verdict column keeps the plain font
    g.setCell(10, 2, "Voldoet niet");
    g.setCell(10, 3, "Voldoet");
    g.setLeftCol(6); // the result columns in sight for the picture
    QApplication::processEvents();
    EXPECT_TRUE(frontEnd->windowOf(*Form1)->grab().save("scenario_grid_colours.png"));
}

TEST_F(ScenarioGrid, EnterInTheCellEditorMovesOnAndKeepsEditingAndEscRestores) {
    ui::StringGrid& g = Form1->StringGrid0;
    g.focusCell(4, 2);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_1); // typing opens the editor
    ASSERT_NE(view->cellEditor(), nullptr);
    QTest::keyClicks(view->cellEditor(), "2");
    QTest::keyClick(view->cellEditor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g.cell(4, 2), "12");
    EXPECT_EQ(g.col(), 5);
    EXPECT_EQ(g.row(), 2);
    EXPECT_TRUE(g.editorMode());
    ASSERT_NE(view->cellEditor(), nullptr);
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_TRUE(bestandgewijzigd);

    g.setCell(5, 2, "3");
    g.focusCell(5, 2); // remembers "3" as the cell's old text
    g.setEditorMode(true);
    QApplication::processEvents();
    ASSERT_NE(view->cellEditor(), nullptr);
    QTest::keyClicks(view->cellEditor(), "99");
    EXPECT_NE(g.cell(5, 2), "3");
    QTest::keyClick(view->cellEditor(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(g.editorMode());
    EXPECT_EQ(g.cell(5, 2), "3");
}

// Tab in the cell editor leaves the cell for the next one with the editor closed, the typed text one undo step;
// Shift+Tab goes back.
TEST_F(ScenarioGrid, TabInTheCellEditorMovesOnAndTheEditIsOneUndoStep) {
    ui::StringGrid& g = Form1->StringGrid0;
    g.focusCell(4, 2);
    view->setFocus();
    const int stap = undopositie;
    QTest::keyClick(view, Qt::Key_7); // typing opens the editor
    ASSERT_NE(view->cellEditor(), nullptr);
    QTest::keyClick(view->cellEditor(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(g.cell(4, 2), "7");
    EXPECT_EQ(g.col(), 5);
    EXPECT_EQ(g.row(), 2);
    EXPECT_FALSE(g.editorMode());
    EXPECT_EQ(view->cellEditor(), nullptr);
    EXPECT_EQ(undopositie, stap % 100 + 1);
    QTest::keyClick(view, Qt::Key_Backtab);
    QApplication::processEvents();
    EXPECT_EQ(g.col(), 4);
    EXPECT_EQ(undopositie, stap % 100 + 1);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(g.cell(4, 2), "");
}

TEST_F(ScenarioGrid, InsertTypedIntoTheViewOpensARow) {
    ui::StringGrid& g = Form1->StringGrid0;
    const int rows = g.rowCount();
    g.focusCell(1, 2);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Insert);
    EXPECT_EQ(g.rowCount(), rows + 1);
    EXPECT_EQ(g.cell(1, 2), "");
    EXPECT_EQ(g.cell(1, 3), "K2");
    EXPECT_EQ(view->model()->rowCount(), rows);
}

// A selection set by the program, as a run sets the whole first column and gives the user's selection back after
// it: the view shows the grid's own top row, not the rows around the current cell.
TEST_F(ScenarioGrid, ASelectionSetByTheProgramKeepsTheGridsTopRowInView) {
    ui::StringGrid& g = Form1->StringGrid0;
    g.setRowCount(80);
    QApplication::processEvents();
    ASSERT_LT(g.visibleRowCount(), 40);
    g.setTopRow(1);
    g.setSelection({0, 1, 0, 79});
    QApplication::processEvents();
    EXPECT_EQ(view->verticalScrollBar()->value(), g.topRow() - view->gridModel()->rowOffset());
    g.setSelection({4, 2, 4, 2});
    g.setTopRow(1);
    QApplication::processEvents();
    EXPECT_EQ(g.topRow(), 1);
    EXPECT_EQ(view->verticalScrollBar()->value(), 1 - view->gridModel()->rowOffset());
}

} // namespace
