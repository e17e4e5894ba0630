// The menu "Bestand" with its submenu "Open recent" in a real window under a display: the recent files read at
// start-up stand after "bestanden" and a separator, numbered for the first ten, with an ampersand shown as it is.
// A screenshot of the open menus is kept as a test artefact (screenshots/recent_files_menu.png in the test folder).
#include "common/program_windows.h"
#include "common/tempdir.h"
#include "platform/qt/frontend.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace qv;
namespace fs = std::filesystem;

namespace {

QMenu* SubMenuRecentFilesMenu(const QList<QAction*>& actions, const QString& text) {
    for (QAction* a : actions)
        if (a->text() == text) return a->menu();
    return nullptr;
}

class RecentFilesMenu : public qvtest::ProgramWindows {
protected:
    void SetUp() override {
        const std::string map = data_.path().string() + "/dezerezoduro";
        fs::create_directories(map);
        std::ofstream lijst(map + "/VavodizuRIR.txt", std::ios::binary);
        lijst << "/home/ir/Projecten/R&D kantoor/model.npr\r\n";
        for (int i = 2; i <= 12; ++i)
            lijst << "/home/ir/Projecten/Woontoren " << i << "/toren.npr\r\n";
        lijst.close();
        ProgramWindows::SetUp();
        QDir().mkpath("screenshots");
    }
};

TEST_F(RecentFilesMenu, ShowsTheFilesAfterTheirAnchorNumberedAndWithTheirAmpersand) {
    qtfe::FormWindow* window = frontEnd->windowOf(*Form1);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 10000));
    QMenu* bestand = SubMenuRecentFilesMenu(window->menuBar()->actions(), "Bestand");
    ASSERT_NE(bestand, nullptr);
    QMenu* recent = SubMenuRecentFilesMenu(bestand->actions(), "Open recent");
    ASSERT_NE(recent, nullptr);

    const QList<QAction*> items = recent->actions();
    ASSERT_EQ(items.size(), 14);
    EXPECT_EQ(items[0]->text(), "bestanden");
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), "&1 /home/ir/Projecten/R&&D kantoor/model.npr");
    EXPECT_EQ(items[11]->text(), "&10 /home/ir/Projecten/Woontoren 10/toren.npr");
    EXPECT_EQ(items[13]->text(), "  /home/ir/Projecten/Woontoren 12/toren.npr");

    // Both menus open as the user opens them, in the active window (a late deactivation would close them again), and a
    // picture of the screen.
    ASSERT_TRUE(ActivateWindowOf(window));
    bestand->popup(window->mapToGlobal(window->menuBar()->geometry().bottomLeft()));
    QTest::qWait(100);
    QAction* openRecent = recent->menuAction();
    bestand->setActiveAction(openRecent);
    recent->popup(bestand->mapToGlobal(bestand->actionGeometry(openRecent).topRight()));
    QTest::qWait(200);
    EXPECT_TRUE(recent->isVisible());
    const QRect scherm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(scherm.intersects(recent->geometry()));
    EXPECT_GT(recent->width(), recent->fontMetrics().horizontalAdvance("/home/ir/Projecten/Woontoren 10/toren.npr"));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save("screenshots/recent_files_menu.png"));
    recent->hide();
    bestand->hide();
}

} // namespace
