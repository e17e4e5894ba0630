// The main window as the program starts it, in a real window under a display: it shows with its scenario grid in
// its client area, and a screenshot is kept as a test artefact (main_window.png in the test folder).
#include "app/createforms.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace qv;

namespace {

TEST(MainWindowGui, StartsAsTheProgramStartsItWithItsControlsInsideAndApart) {
    // A user data folder of the test's own: no model of the user's opens at the start.
    qvtest::TempDir data("qv_main_window_gui");
    ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    ui::Application::Reset();
    qtfe::FrontEnd frontEnd;
    CreateForms();
    frontEnd.attachAll();
    Form1->show();
    QApplication::processEvents();

    qtfe::FormWindow* window = frontEnd.windowOf(*Form1);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    QWidget* grid = frontEnd.widgetOf(Form1->StringGrid0);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());

    QWidget* client = window->centralWidget();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(grid->parentWidget(), client);
    EXPECT_TRUE(client->rect().contains(grid->geometry()));
    EXPECT_GT(grid->width(), 100);
    EXPECT_GT(grid->height(), 50);

    EXPECT_TRUE(window->grab().save("main_window.png"));
    ui::Application::Reset();
}

} // namespace
