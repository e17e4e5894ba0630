// The main window's menus and layout in a real window under a display: separators without text, the progress
// controls clear of the memo in a small window. Screenshot: screenshots/main_window_small.png.
#include "app/createforms.h"
#include "common/program_windows.h"
#include "forms/form1.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Checks the main window's real Qt widgets for two things: separators without text in its menus,
// and a project panel whose controls keep apart at several window sizes. SetUp first lets the base
// class bring up the program and then looks up the window of Form1, which both tests use.
class MainWindowLayout : public qvtest::ProgramWindows {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        window = frontEnd->windowOf(*Form1);
        ASSERT_NE(window, nullptr);
    }
    qtfe::FormWindow* window = nullptr;
};

TEST_F(MainWindowLayout, MenuSeparatorsShowNoText) {
    int separators = 0;
    // findChildren searches recursively, so submenus are covered as well as the menus on the bar.
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator()) continue;
            ++separators;
            EXPECT_TRUE(a->text().isEmpty())
                << menu->title().toStdString() << ": \"" << a->text().toStdString() << "\"";
        }
    }
    // Without this count the test would pass if the loop met no separator at all.
    EXPECT_GE(separators, 1); // "Bestand" has one above "Afsluiten"
}

TEST_F(MainWindowLayout, ProgressControlsStayClearOfTheMemoInASmallWindow) {
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    Form1->setWindowState(ui::WindowState::Normal);
    QApplication::processEvents();
    QWidget* memo = frontEnd->widgetOf(Form1->Projectmemo);
    QWidget* panel = frontEnd->widgetOf(Form1->pnlProject);
    ASSERT_TRUE(memo && panel);
    for (const QSize client : {QSize(900, 560), QSize(1000, 600), QSize(1366, 700)}) {
        SCOPED_TRACE(client.width());
        // The window's height includes the menu bar, so its height is added to leave the client
        // size for the form.
        window->resize(client.width(), client.height() + window->menuBar()->sizeHint().height());
        QApplication::processEvents();
        ASSERT_EQ(Form1->width(), client.width());
        for (ui::Control* c : {static_cast<ui::Control*>(&Form1->Gauge1), static_cast<ui::Control*>(&Form1->edTime),
                               static_cast<ui::Control*>(&Form1->Button6)}) {
            QWidget* w = frontEnd->widgetOf(*c);
            ASSERT_NE(w, nullptr);
            EXPECT_FALSE(w->geometry().intersects(memo->geometry())) << c->name();
            if (c != &Form1->Button6) {
                EXPECT_TRUE(panel->rect().contains(w->geometry())) << c->name();
            }
        }
        EXPECT_TRUE(panel->rect().contains(memo->geometry()));
        // A memo squeezed to almost nothing would also pass the overlap and containment checks,
        // hence a least width.
        EXPECT_GE(memo->width(), 100);
    }
    // The loop ends at 1366 wide, so the smallest size is set again for the picture.
    window->resize(900, 560 + window->menuBar()->sizeHint().height());
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save("screenshots/main_window_small.png"));
}

} // namespace
