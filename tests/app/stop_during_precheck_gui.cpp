// Stop during the checks before a run, in the real main window under a display: a model of 1,500 compartments whose
// run of every row takes seconds, Ctrl+F9, and a click on "Stop" while the checks before the run still go on. The menus
// and the grid come back (no thread started), the input is as it was and the run's result cells are empty. Screenshot:
// screenshots/stop_during_precheck.png in the test folder.
#include "app/run_input_cells.h"
#include "common/program_windows.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "platform/qt/frontend.h"
#include "platform/qt/menus.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace qv;

namespace {

void ZetRijStopGui(ui::StringGrid& grid, int rij, const std::vector<std::string>& cellen, int eerste = 1) {
    if (grid.rowCount() < rij + 2) grid.setRowCount(rij + 2);
    for (std::size_t i = 0; i < cellen.size(); ++i)
        grid.setCell(eerste + static_cast<int>(i), rij, cellen[i]);
}

// n separate 10 x 10 x 3 m compartments "K1_" .. in a row along X, each with its four facades, and `rijen` scenario
// rows, each on the window of the next compartment (only these have a window). Every row's fire is another
// compartment, so every row rebuilds the compartment model of all n compartments (their facade links, outlines,
// geometry and inner walls): with 1,500 compartments and 40 rows the run takes seconds, and the checks before it a
// few tenths of a second.
void MaakModelStopGui(int n, int rijen) {
    ui::StringGrid& openingen = inputform->StringGrid1;
    ui::StringGrid& gevels = inputform->StringGrid2;
    ui::StringGrid& ruimten = inputform->StringGrid3;
    for (ui::StringGrid* g : {&openingen, &gevels, &ruimten})
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 1; c < g->colCount(); ++c)
                g->setCell(c, r, {});
    gevels.setRowCount(4 * n + 2);
    ruimten.setRowCount(n + 2);
    openingen.setRowCount(rijen + 2);
    const auto s = [](double v) { return std::to_string(v); };
    for (int k = 1; k <= n; ++k) {
        const std::string b = "K" + std::to_string(k) + "_";
        const double x0 = 20.0 * k;
        const int g = 4 * k - 3;
        ZetRijStopGui(gevels, g, {b + "1", s(x0), "0", s(x0 + 10), "0", "3", "90", "0", ""});
        ZetRijStopGui(gevels, g + 1, {b + "2", s(x0 + 10), "0", s(x0 + 10), "10", "3", "90", "0", ""});
        ZetRijStopGui(gevels, g + 2, {b + "3", s(x0 + 10), "10", s(x0), "10", "3", "90", "0", ""});
        ZetRijStopGui(gevels, g + 3, {b + "4", s(x0), "10", s(x0), "0", "3", "90", "0", ""});
        ZetRijStopGui(
            ruimten, k,
            {b, "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", b + "1 " + b + "2 " + b + "3 " + b + "4"});
        if (k <= rijen) ZetRijStopGui(openingen, k, {"O" + b, "2", "0.5", "2", "1.5", "nee", b + "1", b, "", ""});
    }
    ui::StringGrid& scenarios = Form1->StringGrid0;
    scenarios.setRowCount(rijen + 2);
    for (int r = 1; r < scenarios.rowCount(); ++r)
        for (int c = 0; c < scenarios.colCount(); ++c)
            scenarios.setCell(c, r, {});
    for (int r = 1; r <= rijen; ++r) {
        const std::string b = "K" + std::to_string(1 + (r - 1) % n) + "_";
        ZetRijStopGui(scenarios, r,
                      {"S" + std::to_string(r), b, "O" + b, "Tegenover", "0", "0", "-5", "0", "NEN6068_2020"}, 0);
        for (int c = 9; c <= 15; ++c)
            scenarios.setCell(c, r, "oud"); // results of an earlier run
    }
}

class StopDuringPreCheck : public qvtest::ProgramWindows {};

TEST_F(StopDuringPreCheck, StopDuringTheChecksAfterCtrlF9GivesTheWindowBack) {
    const int n = 1500;
    const int rijen = 40;
    qtfe::FormWindow* window = frontEnd->windowOf(*Form1);
    ASSERT_NE(window, nullptr);
    window->move(0, 0);
    window->resize(1366, 768);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 10000));
    QApplication::processEvents();
    MaakModelStopGui(n, rijen);
    const std::vector<std::string> invoer = qvtest::RunInvoerCellen();
    QWidget* grid = frontEnd->widgetOf(Form1->StringGrid0);
    QWidget* stopknop = frontEnd->widgetOf(Form1->Button6);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(stopknop, nullptr);
    // The menus of the menu bar that take input at rest ("Rekenen" among them).
    std::vector<QAction*> menus;
    for (int i = 0; i < Form1->mainMenu().count(); ++i) {
        QAction* a = window->menuMirror()->actionOf(Form1->mainMenu().item(i));
        if (a != nullptr && a->isEnabled()) menus.push_back(a);
    }
    QAction* rekenen = window->menuMirror()->actionOf(&Form1->Run1);
    ASSERT_NE(std::find(menus.begin(), menus.end(), rekenen), menus.end());
    const auto vensterOpen = [&] {
        for (QAction* a : menus)
            if (!a->isEnabled()) return false;
        return grid->isEnabled();
    };
    ASSERT_TRUE(vensterOpen());
    grid->setFocus();
    QApplication::processEvents();

    // While the checks before the thread run, the user clicks Stop: the window handles its messages during the
    // checks. The click comes at the first look at which the Stop button shows.
    QElapsedTimer klok;
    qint64 gestopt = -1;
    bool knopZichtbaar = false;
    bool threadLiep = false;
    QTimer kijker;
    kijker.setInterval(5);
    QObject::connect(&kijker, &QTimer::timeout, [&] {
        if (gestopt >= 0) return;
        knopZichtbaar = stopknop->isVisible();
        threadLiep = rekenthreadactief;
        if (!knopZichtbaar && !threadLiep) return;
        gestopt = klok.elapsed();
        kijker.stop();
        QTest::mouseClick(stopknop, Qt::LeftButton);
    });
    kijker.start();
    klok.start();
    QTest::keyClick(grid, Qt::Key_F9, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gestopt >= 0 && vensterOpen() && !Form1->RekenenBezig(); }, 20000));
    const qint64 terug = klok.elapsed();
    std::printf("Stop clicked %lld ms after Ctrl+F9 (%s), window back %lld ms after the click\n",
                static_cast<long long>(gestopt), threadLiep ? "the thread was running" : "during the checks",
                static_cast<long long>(terug - gestopt));
    EXPECT_TRUE(knopZichtbaar);
    EXPECT_FALSE(threadLiep);
    EXPECT_FALSE(stopknop->isVisible());
    EXPECT_FALSE(rekenthreadactief);
    EXPECT_EQ(qvtest::RunInvoerCellen(), invoer);
    for (int r = 1; r <= rijen; ++r)
        for (int c = 9; c <= 15; ++c)
            EXPECT_EQ(Form1->StringGrid0.cell(c, r), "") << "row " << r << " column " << c;
    // The window takes input again.
    EXPECT_TRUE(Form1->Run1.enabled());
    EXPECT_TRUE(Form1->StringGrid0.enabled());

    QApplication::processEvents();
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    EXPECT_TRUE(window->grab().save("screenshots/stop_during_precheck.png"));
    // No thread is left behind the test.
    EXPECT_TRUE(ui::Application::ProcessUntil([] { return ui::Thread::Alive() == 0; }, 20000));
}

} // namespace
