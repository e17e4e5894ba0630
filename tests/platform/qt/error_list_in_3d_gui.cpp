// The error list leads into the 3D view in real windows: on the demo model, "Centreer fout in 3D scherm" and a double
// click on an error line aim the camera at the error's facade (the camera's target moves onto it). Screenshots:
// screenshots/foutform_3d_knop.png and screenshots/foutform_3d_dubbelklik.png (the whole screen).
#include "common/dialog_answerer.h"
#include "common/program_windows.h"
#include "forms/foutfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

using namespace qv;

namespace {

class ErrorListIn3D : public qvtest::DemoProgramWindows {
protected:
    // How far the facade's point of interest (the middle of its bottom edge at its lowest shown level) lies from the
    // camera's target, in scene units.
    static double AfstandTotDoel(int g) {
        const Tgevel& f = gevels[static_cast<size_t>(g)];
        const scene::Vec3 punt = visualform->DummyCube1.worldMatrix().transformPoint(
            {(f.a.X + f.d.X) / 2.0, f.zichtnivomin, (f.a.Z + f.d.Z) / 2.0});
        return scene::Length(punt - visualform->DummyCube2.position());
    }
    // Centred: the point lies 0.1 m (scaled) in front of the target, along the facade's normal.
    static void ExpectGecentreerd(int g) {
        EXPECT_NEAR(AfstandTotDoel(g), 0.1 * visualform->DummyCube1.scale().x, 1e-6) << gevels[g].name;
    }
    static void Schermafdruk(const char* naam) {
        QApplication::processEvents();
        QScreen* scherm = QGuiApplication::primaryScreen();
        ASSERT_NE(scherm, nullptr);
        EXPECT_TRUE(scherm->grabWindow(0).save(QString("screenshots/") + naam));
    }
};

TEST_F(ErrorListIn3D, ButtonAndDoubleClickAimTheViewAtTheErrorsFacade) {
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    qvtest::Beantwoorder antwoord;
    ASSERT_GT(nrgevels, 4) << "the demo model opens at the start";
    ASSERT_NE(ShowViewer(), nullptr);
    invoergewijzigd = true;
    visualform->updatebtn.click();
    herstelpositienodig = false; // the view was centred when it was first shown
    QApplication::processEvents();

    // Two painted facades far apart.
    int g1 = 0, g2 = 0;
    double verst = -1.0;
    for (int i = 1; i <= nrgevels; ++i) {
        if (!gevels[i].schilderen) continue;
        if (g1 == 0) {
            g1 = i;
            continue;
        }
        const double d = std::hypot(gevels[i].a.X - gevels[g1].a.X, gevels[i].a.Z - gevels[g1].a.Z);
        if (d > verst) verst = d, g2 = i;
    }
    ASSERT_GT(g1, 0);
    ASSERT_GT(g2, 0);
    nrfouten = 2;
    fouten[1] = Tfout{"Gevel " + gevels[g1].name + " overlapt"};
    fouten[1].gevel = g1;
    fouten[2] = Tfout{"Gevel " + gevels[g2].name + " overlapt"};
    fouten[2].gevel = g2;
    foutform->ListBox2.clear();
    foutform->show();
    foutform->bt_vullijst.click();
    qtfe::FormWindow* w = frontEnd->windowOf(*foutform);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, 10000));
    foutform->ListBox2.setItemIndex(0);
    QApplication::processEvents();

    // The button: the camera's target moves onto the first error's facade.
    EXPECT_GT(AfstandTotDoel(g1), 0.5 * visualform->DummyCube1.scale().x);
    QWidget* knop = frontEnd->widgetOf(foutform->btn_fout3d);
    ASSERT_NE(knop, nullptr);
    QTest::mouseClick(knop, Qt::LeftButton);
    QApplication::processEvents();
    ExpectGecentreerd(g1);
    EXPECT_TRUE(gevels[g1].selected);
    EXPECT_TRUE(visualform->visible());
    EXPECT_TRUE(foutform->visible());
    ASSERT_NO_FATAL_FAILURE(Schermafdruk("foutform_3d_knop.png"));

    // A double click on the second line: onto the second facade.
    EXPECT_GT(AfstandTotDoel(g2), 0.5 * visualform->DummyCube1.scale().x);
    auto* lijst = qobject_cast<QListView*>(frontEnd->widgetOf(foutform->ListBox2));
    ASSERT_NE(lijst, nullptr);
    const QRect regel = lijst->visualRect(lijst->model()->index(1, 0));
    ASSERT_TRUE(regel.isValid());
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, regel.center());
    QTest::mouseDClick(lijst->viewport(), Qt::LeftButton, {}, regel.center());
    QApplication::processEvents();
    EXPECT_EQ(foutform->ListBox2.itemIndex(), 1);
    ExpectGecentreerd(g2);
    EXPECT_TRUE(gevels[g2].selected);
    EXPECT_FALSE(gevels[g1].selected);
    ASSERT_NO_FATAL_FAILURE(Schermafdruk("foutform_3d_dubbelklik.png"));
    EXPECT_TRUE(antwoord.meldingen.empty()) << antwoord.meldingen.front();
}

} // namespace
