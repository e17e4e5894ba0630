// The error list window in a real window under a display: filled with errors and an overflowing raw list, it shows
// the red label in full above the list, stays on top, and a double click on a line of a scenario error selects the
// row in the main window's grid. Screenshot: screenshots/foutform_fouten.png.
#include "app/createforms.h"
#include "common/program_windows.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "model/declaratie.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace qv;

namespace {

class ErrorListWindow : public qvtest::ProgramWindows {};

TEST_F(ErrorListWindow, ShowsTheOverflowLabelInFullAndJumpsToAScenarioRow) {
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    const char* teksten[] = {"Scenario 4: brandruimte K9 bestaat niet", "Gevel  K9van gevelopening O1 bestaat niet ..",
                             "Naam brandruimte bij opening O2 ontbreekt .."};
    nrfouten = 0;
    for (const char* t : teksten)
        fouten[++nrfouten] = Tfout{t};
    fouten[1].scenario = 4;
    for (int i = 0; i < 9999; ++i)
        foutform->ListBox1.add("regel");
    foutform->show();
    qtfe::FormWindow* w = frontEnd->windowOf(*foutform);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, 10000));
    QApplication::processEvents();
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // The red label shows its whole text, the list its three lines below it.
    QWidget* label = frontEnd->widgetOf(foutform->Label3);
    QWidget* lijst = frontEnd->widgetOf(foutform->ListBox2);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(lijst, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_LE(label->geometry().bottom(), lijst->geometry().top());
    auto* qlijst = qobject_cast<QListView*>(lijst);
    ASSERT_NE(qlijst, nullptr);
    ASSERT_EQ(qlijst->model()->rowCount(), 3);
    EXPECT_EQ(qlijst->model()->index(1, 0).data().toString().toStdString(), std::string(" ") + teksten[1]);
    EXPECT_TRUE(w->grab().save("screenshots/foutform_fouten.png"));

    // "Selecteer fout in de tabel" on the scenario error selects its row in the main window.
    foutform->ListBox2.setItemIndex(0);
    QWidget* knop = frontEnd->widgetOf(foutform->bt_zoektabel);
    ASSERT_NE(knop, nullptr);
    QTest::mouseClick(knop, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Form1->StringGrid0.selection(), (ui::GridRect{1, 4, 1, 4}));
    EXPECT_TRUE(Form1->visible());
}

} // namespace
