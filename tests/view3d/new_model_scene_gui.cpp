// "Nieuw" in the real windows after the demo model was checked and drawn with an input error: the empty model's 3D
// view shows nothing of the old one and the error list holds none of its errors. Screenshots:
// screenshots/controle_invoer.png (the whole screen), nieuw_3d.png and nieuw_hoofdvenster.png.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialog_answerer.h"
#include "common/program_windows.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/qt/frontend.h"

using namespace qv;

namespace {

class NewModelScene : public qvtest::DemoProgramWindows {};

// The children of a pool container that are shown.
int Getoond(const scene::Group& c) {
    int n = 0;
    for (int i = 0; i < c.childCount(); ++i)
        if (c.child(i).visible()) ++n;
    return n;
}

TEST_F(NewModelScene, NothingOfTheOldModelStaysInViewOrInTheErrorList) {
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->StringGrid0.cell(0, 1) == "S01"; }, 20000))
        << "the demo model was not opened";
    qvtest::Beantwoorder antwoord;
    ASSERT_NE(ShowViewer(), nullptr);

    // A letter in the height of the demo's window under the overhang, then the 3D view: the error is listed and the
    // overhang's slabs and the flames are drawn.
    int rij = 0;
    for (int r = 1; r < inputform->StringGrid1.rowCount(); ++r)
        if (inputform->StringGrid1.cell(1, r) == "R_BO2") rij = r;
    ASSERT_GT(rij, 0);
    inputform->StringGrid1.setCell(3, rij, "abc");
    invoergewijzigd = true;
    bestandgewijzigd = true;
    // "Controle invoer" on the input screen shows the error list with the error.
    ASSERT_NE(ShowActive(*inputform), nullptr);
    ASSERT_TRUE(inputform->check1.userClick());
    ASSERT_TRUE(QTest::qWaitFor([] { return foutform->visible() && foutform->ListBox2.count() > 0; }, 20000));
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    QTest::qWait(200);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save("screenshots/controle_invoer.png"));
    Form1->Button5Click();
    QApplication::processEvents();
    ASSERT_GT(foutform->ListBox2.count(), 0) << "the input error is not listed";
    ASSERT_GT(Getoond(visualform->vlamcube) + Getoond(visualform->constructiecube), 0);

    // "Bestand > Nieuw", "Nee".
    antwoord.knoppen.push_back(QMessageBox::No);
    Form1->Newcase1Click();
    QApplication::processEvents();
    EXPECT_EQ(foutform->ListBox1.count(), 0);
    EXPECT_EQ(foutform->ListBox2.count(), 0);
    EXPECT_EQ(nrfouten, 0);
    EXPECT_EQ(antwoord.meldingen, std::vector<std::string>{"Bestand opslaan ?"});

    // F7 on the empty model.
    Form1->Button5Click();
    QApplication::processEvents();
    // No object of any pool shows: the flames, the overhang's slabs and the panes of the openings after the unread
    // row included, which no free list held.
    for (const scene::Group* c : {&visualform->vlamcube, &visualform->constructiecube, &visualform->polycube,
                                  &visualform->polylijncube, &visualform->naamcube, &visualform->conecube})
        EXPECT_EQ(Getoond(*c), 0) << c->name();
    QTest::qWait(100);
    EXPECT_TRUE(frontEnd->windowOf(*visualform)->grab().save("screenshots/nieuw_3d.png"));
    EXPECT_TRUE(frontEnd->windowOf(*Form1)->grab().save("screenshots/nieuw_hoofdvenster.png"));
}

} // namespace
