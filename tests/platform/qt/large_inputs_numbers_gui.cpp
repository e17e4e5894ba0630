// A facade coordinate of 1e308 in the demo model, in real windows under a display: "Ververs model" and Ctrl+F9 both
// show the error list with the cell's row and column, and the run leaves no result. Screenshots of the whole screen
// after each: screenshots/large_inputs_numbers_redraw.png and screenshots/large_inputs_numbers_run.png.
#include "common/program_windows.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

using namespace qv;

namespace {

class LargeInputsNumbersGui : public qvtest::DemoProgramWindows {
protected:
    // The whole screen as the user sees it.
    static bool SaveScreen(const QString& pad) {
        QApplication::processEvents();
        QTest::qWait(300);
        QScreen* scherm = QGuiApplication::primaryScreen();
        return scherm != nullptr && scherm->grabWindow(0).save(pad);
    }
    // The error list window lists the line (its display list puts a blank before each text).
    static bool Listed(const std::string& regel) {
        for (const std::string& r : foutform->ListBox2.items())
            if (r == " " + regel) return true;
        return false;
    }
};

TEST_F(LargeInputsNumbersGui, NumbersOutOfRangeAreShownByTheRedrawAndByCtrlF9) {
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    ui::StringGrid& gevels = inputform->StringGrid2;
    const std::string naam = gevels.cell(1, 1);
    ASSERT_FALSE(naam.empty());
    gevels.setCell(2, 1, "1e308");
    const std::string regel = "2#1#   " + naam + ".LO_X      1e308  is geen correct getal";

    visualform->show();
    QApplication::processEvents();
    QWidget* knop = frontEnd->widgetOf(visualform->btnRedraw);
    ASSERT_NE(knop, nullptr);
    QTest::mouseClick(knop, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(foutform->visible());
    EXPECT_TRUE(Listed(regel));
    EXPECT_GT(visualform->polycube.childCount(), 0);
    // The rest of the model fits the view; the error list stays on top, as a window manager keeps it.
    visualform->btn_herstelpositie.click();
    qtfe::FormWindow* lijst = frontEnd->windowOf(*foutform);
    ASSERT_NE(lijst, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lijst, 10000));
    lijst->raise();
    EXPECT_TRUE(SaveScreen("screenshots/large_inputs_numbers_redraw.png"));
    foutform->close();

    qtfe::FormWindow* hoofd = frontEnd->windowOf(*Form1);
    ASSERT_NE(hoofd, nullptr);
    visualform->close();
    Form1->show();
    hoofd->activateWindow();
    QWidget* grid = frontEnd->widgetOf(Form1->StringGrid0);
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    QApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_F9, Qt::ControlModifier);
    QElapsedTimer klok;
    klok.start();
    while ((Form1->RekenenBezig() || !foutform->visible()) && klok.elapsed() < 60000)
        QTest::qWait(50);
    EXPECT_FALSE(Form1->RekenenBezig());
    EXPECT_TRUE(foutform->visible());
    EXPECT_TRUE(Listed(regel));
    for (int r = 1; r < Form1->StringGrid0.rowCount(); ++r)
        for (int c : {11, 12})
            EXPECT_EQ(Form1->StringGrid0.cell(c, r), "") << "row " << r << " column " << c;
    EXPECT_TRUE(SaveScreen("screenshots/large_inputs_numbers_run.png"));
}

} // namespace
