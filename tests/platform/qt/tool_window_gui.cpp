// The 3D view's tool window in a real window: Ctrl+V typed as a user types it (Ctrl down, V, V up, Ctrl up) pastes
// into the offset field and leaves the window open; Ctrl pressed and released alone closes it.
#include "common/program_windows.h"
#include "forms/info.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace qv;

namespace {

class ToolWindowGui : public qvtest::ProgramWindows {
protected:
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        ProgramWindows::TearDown();
    }
};

TEST_F(ToolWindowGui, CtrlVPastesIntoTheOffsetAndCtrlAloneCloses) {
    info->Panel1.setVisible(true);
    bool geopend = false, openNaCtrlV = false;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ASSERT_EQ(&f, info);
        qtfe::FormWindow* w = frontEnd->windowOf(f);
        ASSERT_NE(w, nullptr);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, 10000));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, 10000));
        f.activate();
        QApplication::processEvents();
        geopend = true;

        auto* veld = qobject_cast<QLineEdit*>(frontEnd->widgetOf(info->Edit1));
        ASSERT_NE(veld, nullptr);
        ASSERT_TRUE(veld->isVisible());
        QGuiApplication::clipboard()->setText("0.75");
        veld->setFocus();
        QApplication::processEvents();
        QTest::keyPress(veld, Qt::Key_Control);
        QTest::keyPress(veld, Qt::Key_V, Qt::ControlModifier);
        QTest::keyRelease(veld, Qt::Key_V, Qt::ControlModifier);
        QTest::keyRelease(veld, Qt::Key_Control);
        QApplication::processEvents();
        EXPECT_EQ(info->Edit1.text(), "0.75");
        openNaCtrlV = info->visible() && f.modalResult() == ui::mrNone;

        QTest::keyPress(veld, Qt::Key_Control);
        QTest::keyRelease(veld, Qt::Key_Control);
        QApplication::processEvents();
    });
    EXPECT_EQ(info->showModal(), ui::mrCancel);
    EXPECT_TRUE(geopend);
    EXPECT_TRUE(openNaCtrlV);
    EXPECT_FALSE(info->visible());
}

} // namespace
