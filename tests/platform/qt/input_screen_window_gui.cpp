// The input screen in a real window under a display, on the demo model as the program starts: a facade height typed
// with key events, a block pasted from the system clipboard with Ctrl+V, a column selected by its head and a step
// taken back with Ctrl+Z, each read back through the model; cells typed and left with Tab, each one undo step.
// Screenshot: screenshots/inputform_demo.png.
#include "app/createforms.h"
#include "common/program_windows.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "platform/os/numformat.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace qv;
namespace fs = std::filesystem;

namespace {

class InputScreenWindow : public qvtest::DemoProgramWindows {
protected:
    void SetUp() override {
        os::SetDecimalSeparator('.');
        DemoProgramWindows::SetUp();
        QDir().mkpath("screenshots");
    }
    QTableView* View(const ui::StringGrid& g) const { return qobject_cast<QTableView*>(frontEnd->widgetOf(g)); }
    // Clicks a data cell of the grid's widget.
    void Click(const ui::StringGrid& g, int col, int row) {
        QTableView* v = View(g);
        const QRect r = v->visualRect(v->model()->index(row - 1, col - 1));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QApplication::processEvents();
    }
    // Keys go to the widget that has the focus: the view, or its open cell editor.
    static void Keys(const QString& text) {
        for (const QChar ch : text) {
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
            QApplication::processEvents();
        }
    }
    static void Key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QApplication::processEvents();
    }
    // The model record built from grid row `rij`.
    static const Tgevel* Gevel(int rij) {
        for (int i = 1; i <= nrgevels; ++i)
            if (gevels[static_cast<size_t>(i)].gridindex == rij) return &gevels[static_cast<size_t>(i)];
        return nullptr;
    }
    static const TOpening* Opening(int rij) {
        for (int i = 1; i <= nropeningen; ++i)
            if (openingen[static_cast<size_t>(i)].gridindex == rij) return &openingen[static_cast<size_t>(i)];
        return nullptr;
    }
};

TEST_F(InputScreenWindow, EditedByKeysAndPastedFromTheSystemClipboard) {
    ASSERT_FALSE(inputform->StringGrid2.cell(1, 1).empty()) << "the demo model was not read";
    inputform->show();
    qtfe::FormWindow* w = frontEnd->windowOf(*inputform);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, 10000));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, 10000));
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save("screenshots/inputform_demo.png"));

    // A facade height: Delete clears the cell, typing opens the editor, Enter moves on, Esc closes the editor.
    ui::StringGrid& gevels_ = inputform->StringGrid2;
    Click(gevels_, 6, 2);
    EXPECT_EQ(inputform->activeControl(), &gevels_);
    EXPECT_EQ(gevels_.selection(), (ui::GridRect{6, 2, 6, 2}));
    const int stap = undopositie;
    Key(Qt::Key_Delete);
    EXPECT_EQ(gevels_.cell(6, 2), "");
    EXPECT_EQ(undopositie, stap + 1);
    Keys("4.5");
    Key(Qt::Key_Return);
    EXPECT_EQ(gevels_.col(), 7);
    EXPECT_TRUE(gevels_.editorMode());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(gevels_.editorMode());
    EXPECT_EQ(gevels_.cell(6, 2), "4.5");
    EXPECT_EQ(undopositie, stap + 2);
    GridsToModel();
    const Tgevel* g = Gevel(2);
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->hoogte, 4.5, 1e-9); // the typed text, read as a number

    // Two cells from a spreadsheet on the system clipboard, pasted with Ctrl+V onto the width of opening row 1.
    ui::StringGrid& openingen_ = inputform->StringGrid1;
    QGuiApplication::clipboard()->setText("2.5\t1.25\n");
    Click(openingen_, 4, 1);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(openingen_.cell(4, 1), "2.5");
    EXPECT_EQ(openingen_.cell(5, 1), "1.25");
    GridsToModel();
    const TOpening* o = Opening(1);
    ASSERT_NE(o, nullptr);
    EXPECT_NEAR(o->breed, 2.5, 1e-9);
    EXPECT_NEAR(o->hoogte, 1.25, 1e-9);

    // Ctrl+C of the pasted cells puts them back on the system clipboard with a TAB between them.
    openingen_.setSelection({4, 1, 5, 1});
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "2.5\t1.25");

    // A click on a column head selects the column; Ctrl+Z takes the paste back.
    QTableView* v = View(openingen_);
    const int x = v->horizontalHeader()->sectionViewportPosition(3) + 5;
    QTest::mouseClick(v->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
    QApplication::processEvents();
    EXPECT_EQ(openingen_.selection(), (ui::GridRect{4, 1, 4, openingen_.rowCount() - 2}));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(openingen_.cell(4, 1), "2.5");
    GridsToModel();
    o = Opening(1);
    ASSERT_NE(o, nullptr);
    EXPECT_GT(std::abs(o->breed - 2.5), 1e-6);
    EXPECT_TRUE(w->grab().save("screenshots/inputform_edited.png"));
}

// Tab leaves a cell for the next one, whether its editor is open or not: each typed cell is one undo step, and
// Ctrl+Z right after takes back the last one alone.
TEST_F(InputScreenWindow, TabMovesOnAndEachTypedCellIsOneUndoStep) {
    inputform->show();
    qtfe::FormWindow* w = frontEnd->windowOf(*inputform);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, 10000));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, 10000));
    ui::StringGrid& g = inputform->StringGrid2;
    const std::string hoek = g.cell(7, 2);
    Click(g, 6, 2);
    const int stap = undopositie;
    Keys("7.5");
    ASSERT_TRUE(g.editorMode());
    Key(Qt::Key_Tab);
    EXPECT_EQ(g.cell(6, 2), "7.5");
    EXPECT_EQ(g.col(), 7);
    EXPECT_FALSE(g.editorMode());
    EXPECT_EQ(undopositie, stap % 100 + 1);
    Keys("80");
    Key(Qt::Key_Tab);
    EXPECT_EQ(g.cell(7, 2), "80");
    EXPECT_EQ(g.col(), 8);
    EXPECT_EQ(undopositie, (stap + 1) % 100 + 1);
    Key(Qt::Key_Backtab);
    EXPECT_EQ(g.col(), 7);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g.cell(7, 2), hoek);
    EXPECT_EQ(g.cell(6, 2), "7.5");
}

} // namespace
