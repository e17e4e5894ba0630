// The batch and tool windows in real windows under a display: "Herschalen model" chosen from the "Extra" menu by
// keys, the factor typed and confirmed with Enter. Screenshot: screenshots/herschalen_model.png.
#include "app/createforms.h"
#include "common/program_windows.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/schaalfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

using namespace qv;

namespace {

QMenu* SubMenu(const QList<QAction*>& actions, const QString& text) {
    for (QAction* a : actions)
        if (a->text() == text) return a->menu();
    return nullptr;
}

class BatchToolsGui : public qvtest::ProgramWindows {};

TEST_F(BatchToolsGui, HerschalenModelByKeysDoublesTheWidths) {
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    const os::ScopedDecimalSeparator punt('.');
    ui::StringGrid& gevels = inputform->StringGrid2;
    ui::StringGrid& openingen = inputform->StringGrid1;
    for (ui::StringGrid* g : {&gevels, &openingen, &inputform->StringGrid3})
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 1; c < g->colCount(); ++c)
                g->setCell(c, r, {});
    const char* gevel[] = {"G1", "1", "2", "11", "2", "3", "90", "0"};
    for (int c = 0; c < 8; ++c)
        gevels.setCell(c + 1, 1, gevel[c]);
    const char* opening[] = {"o1", "2", "0.5", "1.5", "1", "nee", "G1", "", "", ""};
    for (int c = 0; c < 10; ++c)
        openingen.setCell(c + 1, 1, opening[c]);

    qtfe::FormWindow* hoofd = frontEnd->windowOf(*Form1);
    ASSERT_NE(hoofd, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hoofd));
    bool getoond = false;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ASSERT_EQ(&f, schaalform);
        qtfe::FormWindow* w = ShowActive(f);
        ASSERT_NE(w, nullptr);
        auto* veld = qobject_cast<QLineEdit*>(frontEnd->widgetOf(schaalform->edSchaal));
        ASSERT_NE(veld, nullptr);
        EXPECT_EQ(f.activeControl(), &schaalform->edSchaal);
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(veld, Qt::Key_2);
        QApplication::processEvents();
        EXPECT_EQ(schaalform->edSchaal.text(), "2");
        EXPECT_TRUE(w->grab().save("screenshots/herschalen_model.png"));
        getoond = true;
        QTest::keyClick(veld, Qt::Key_Return);
        EXPECT_TRUE(
            QTest::qWaitFor([] { return schaalform->modalResult() != ui::mrNone || !schaalform->visible(); }, 3000));
    });
    // "Extra", then its first item by the arrow key and Enter.
    QMenu* extra = SubMenu(hoofd->menuBar()->actions(), "Extra");
    ASSERT_NE(extra, nullptr);
    extra->popup(hoofd->mapToGlobal(hoofd->menuBar()->geometry().bottomLeft()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(extra));
    QTest::keyClick(extra, Qt::Key_Down);
    EXPECT_EQ(extra->activeAction()->text(), "Herschalen model");
    QTest::keyClick(extra, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return getoond && !schaalform->visible(); }, 5000));
    ui::Application::SetModalLoop(nullptr);
    EXPECT_TRUE(getoond);
    EXPECT_EQ(schaalform->modalResult(), ui::mrOk);
    EXPECT_EQ(gevels.cell(2, 1), "2.000");
    EXPECT_EQ(gevels.cell(4, 1), "22.000");
    EXPECT_EQ(openingen.cell(2, 1), "4.000");
    EXPECT_EQ(openingen.cell(4, 1), "3.000");
    EXPECT_TRUE(bestandgewijzigd);
}

} // namespace
