// The program's first start as a new user makes it: the demo model in the user data folder opens when the main
// window first becomes active, and Ctrl+F9 as the very first key press calculates every scenario.
#include "common/program_windows.h"
#include "forms/form1.h"
#include "forms/snelbuttonfrm.h"
#include "model/declaratie.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace qv;

namespace {

class FirstStart : public qvtest::DemoProgramWindows {
protected:
    void TearDown() override {
        Form1->StopRekenenEnWacht();
        DemoProgramWindows::TearDown();
    }
};

TEST_F(FirstStart, CtrlF9AsTheFirstKeyCalculatesEveryScenarioOfTheDemo) {
    qtfe::FormWindow* window = frontEnd->windowOf(*Form1);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 10000));
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->StringGrid0.cell(0, 12) == "S12"; }, 10000))
        << "the demo model was not opened";
    ASSERT_EQ(nrscenarios, 12);
    for (int r = 1; r <= 12; ++r)
        ASSERT_EQ(Form1->StringGrid0.cell(9, r), "") << "row " << r << " has a result before the run";

    // A desktop that gave the tool palette the keyboard while the start was shown hides it again with the palette:
    // the main window takes the keyboard back.
    qtfe::FormWindow* palet = ShowActive(*snelbuttonform);
    ASSERT_NE(palet, nullptr);
    if (QWidget* knop = frontEnd->widgetOf(snelbuttonform->SpeedButton5)) knop->setFocus();
    ASSERT_EQ(QApplication::activeWindow(), palet);
    snelbuttonform->hide();
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 10000))
        << "the hidden palette kept the keyboard";
    EXPECT_FALSE(palet->isAncestorOf(QApplication::focusWidget()));

    // The key goes where the desktop sends it: to the window that has the keyboard, nothing clicked before.
    QWindow* focus = QGuiApplication::focusWindow();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_F9, Qt::ControlModifier);
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 300000));
    QApplication::processEvents();
    for (int r = 1; r <= 12; ++r)
        EXPECT_NE(Form1->StringGrid0.cell(9, r), "") << "row " << r << " was not calculated";
}

} // namespace
