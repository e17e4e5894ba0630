// The program as a user meets it, in real windows under a display: the main window starts on the demo model in the
// user data folder, F9 pressed on the scenario grid runs the selected rows through the real calculation, and the
// results are read back from the grid's widget. Screenshots of the window before and after the run are kept as
// test artefacts (screenshots/main_window_demo*.png in the test folder).
#include "app/createforms.h"
#include "common/program_windows.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace qv;
namespace fs = std::filesystem;

namespace {

class MainWindowScreens : public qvtest::DemoProgramWindows {
protected:
    void SetUp() override {
        // As the program's entry does, started without parameters.
        DemoProgramWindows::SetUp();
        QDir().mkpath("screenshots");
    }
    // The text the grid's widget shows in a cell of a data row (the head row is the widget's header).
    QString Shown(int col, int row) const {
        auto* view = qobject_cast<QAbstractItemView*>(frontEnd->widgetOf(Form1->StringGrid0));
        return view ? view->model()->index(row - 1, col).data(Qt::DisplayRole).toString() : QString("(no view)");
    }
};

TEST_F(MainWindowScreens, DemoModelRunsWithF9AndTheResultsShowInTheGrid) {
    qtfe::FormWindow* window = frontEnd->windowOf(*Form1);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 10000));
    EXPECT_EQ(Shown(0, 1), "S01");
    EXPECT_EQ(Shown(0, 12), "S12");
    EXPECT_TRUE(Shown(9, 1).isEmpty());
    EXPECT_TRUE(window->grab().save("screenshots/main_window_demo.png"));

    // Row 1: the window under the overhang on the ground floor.
    Form1->StringGrid0.setSelection({0, 1, 16, 1});
    Form1->StringGrid0.setLeftCol(0);
    QWidget* grid = frontEnd->widgetOf(Form1->StringGrid0);
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    QApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_F9);
    QElapsedTimer klok;
    klok.start();
    // The run starts at once and hands the window back through its completion, after the thread has ended.
    while ((Form1->RekenenBezig() || Shown(9, 1).isEmpty()) && klok.elapsed() < 60000)
        QTest::qWait(50);
    EXPECT_FALSE(Form1->RekenenBezig());
    EXPECT_FALSE(rekenthreadactief);
    EXPECT_FALSE(Shown(9, 1).isEmpty());
    EXPECT_FALSE(Shown(10, 1).isEmpty());
    EXPECT_EQ(Shown(9, 1).toStdString(), Form1->StringGrid0.cell(9, 1));
    EXPECT_TRUE(Shown(9, 2).isEmpty()); // outside the selection
    EXPECT_TRUE(Form1->StringGrid0.enabled());
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save("screenshots/main_window_demo_run.png"));
}

} // namespace
