// A PDF floor plan placed under the demo model in the real 3D window: chosen from the palette's chooser with the keys,
// the Qt file dialog answered, the reference point clicked in the viewer, the fields typed, Ok pressed; the plan's
// black quarter then lies where the typed coordinates and scale put it. Screenshots: screenshots/underlay_*.png.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/program_windows.h"
#include "common/tempdir.h"
#include "common/test_pdfs.h"
#include "forms/form1.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/qt/frontend.h"
#include "platform/qt/sceneview.h"
#include "view3d/picking.h"

using namespace qv;

namespace {

class UnderlayWindows : public qvtest::DemoProgramWindows {
protected:
    void SetUp() override {
        os::SetDecimalSeparator('.');
        DemoProgramWindows::SetUp();
        QDir().mkpath("screenshots");
    }
    // The widget pixel of model point p.
    QPoint Pixel(const scene::Vec3& p) {
        const scene::Vec3 w = visualform->DummyCube1.worldMatrix().transformPoint(p);
        double sx = 0, sy = 0;
        EXPECT_TRUE(visualform->GLSceneViewer1.viewer().worldToScreen(w, sx, sy));
        const qreal r = view_->devicePixelRatioF();
        const QPoint q(static_cast<int>(std::lround(sx / r)), static_cast<int>(std::lround(sy / r)));
        EXPECT_TRUE(view_->rect().contains(q)) << q.x() << "," << q.y();
        return q;
    }
    void Muis(QEvent::Type t, const QPoint& q, Qt::MouseButton b, Qt::MouseButtons knoppen) {
        QMouseEvent e(t, q, view_->mapToGlobal(q), b, knoppen, Qt::NoModifier);
        QApplication::sendEvent(view_, &e);
        QApplication::processEvents();
    }
    void Klik(const QPoint& q) {
        Muis(QEvent::MouseMove, q, Qt::NoButton, Qt::NoButton);
        Muis(QEvent::MouseButtonPress, q, Qt::LeftButton, Qt::LeftButton);
        Muis(QEvent::MouseButtonRelease, q, Qt::LeftButton, Qt::NoButton);
    }
    void Typ(ui::Edit& veld, const std::string& tekst) {
        auto* w = qobject_cast<QLineEdit*>(frontEnd->widgetOf(veld));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << veld.name();
        QTest::mouseDClick(w, Qt::LeftButton);
        w->selectAll();
        QTest::keyClick(w, Qt::Key_Backspace);
        QTest::keyClicks(w, QString::fromStdString(tekst));
        QApplication::processEvents();
        EXPECT_EQ(veld.text(), tekst);
    }
    // The model point of the picture's point at fractions (fu across, fv down) of the floor-plan plane.
    static scene::Vec3 Beeldpunt(double fu, double fv) {
        const scene::Plane& vlak = visualform->plattegrond;
        return vlak.localMatrix().transformPoint({(fu - 0.5) * vlak.width(), (0.5 - fv) * vlak.height(), 0.0});
    }
    // The colour in the viewer's snapshot at model point p.
    std::vector<int> Kleur(const scene::Image& shot, const scene::Vec3& p) {
        const QPoint q = Pixel(p);
        const qreal r = view_->devicePixelRatioF();
        const std::uint8_t* px = shot.pixel(static_cast<int>(q.x() * r), static_cast<int>(q.y() * r));
        return {px[0], px[1], px[2]};
    }

    qtfe::SceneViewWidget* view_ = nullptr;
    qvtest::TempDir dir{"qv_underlay_gui"};
};

TEST_F(UnderlayWindows, APdfPlanIsPlacedFromThePaletteAndDrawnWhereItsReferencePointWasTyped) {
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->StringGrid0.cell(0, 1) == "S01"; }, 10000))
        << "the demo model was not opened";
    const std::string pdf = (dir.path() / "begane grond.pdf").string();
    ASSERT_TRUE(qvtest::WriteTestPdf(pdf, qvtest::TestPdf{})); // A4 upright, its top left quarter black
    view_ = ShowViewer();
    ASSERT_NE(view_, nullptr) << "the viewer has no OpenGL widget";
    visualform->bt_snelbuttons.click();
    ASSERT_NE(ShowActive(*snelbuttonform), nullptr);

    // Every dialog while the placement runs: the file dialog gets the PDF's name, a message box is recorded and
    // closed.
    std::vector<std::string> meldingen;
    bool bestandGekozen = false;
    int rondes = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modaal = QApplication::activeModalWidget();
        if (auto* dlg = qobject_cast<QFileDialog*>(modaal)) {
            // The dialog clears its name field while it reads its folder: the name is typed again until it stays,
            // then Enter.
            auto* naam = dlg->findChild<QLineEdit*>("fileNameEdit");
            if (naam == nullptr || !dlg->isVisible()) return;
            if (naam->text().toStdString() != pdf) {
                naam->clear();
                QTest::keyClicks(naam, QString::fromStdString(pdf));
                rondes = 0;
            } else if (++rondes == 5) {
                bestandGekozen = true;
                QTest::keyClick(naam, Qt::Key_Return);
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modaal)) {
            meldingen.push_back(box->text().toStdString());
            box->accept();
        }
    });
    poll.start(20);

    // "nieuwe plattegrond" chosen in the chooser with the arrow key.
    auto* kiezer = qobject_cast<QComboBox*>(frontEnd->widgetOf(snelbuttonform->combo_plattegrond));
    ASSERT_NE(kiezer, nullptr);
    kiezer->setFocus();
    QTest::keyClick(kiezer, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_TRUE(bestandGekozen) << "no file dialog";
    ASSERT_TRUE(schalingactief) << (meldingen.empty() ? "" : meldingen.back());
    ASSERT_EQ(nrfiguren, 1);
    EXPECT_TRUE(figuren[1].IsPDF);
    EXPECT_EQ(figuren[1].bitmapnaam, (dir.path() / "begane grond.jpg").string());
    EXPECT_TRUE(visualform->plattegrond.visible());
    EXPECT_TRUE(visualform->verbergpanel_schaling.visible());
    QTest::qWait(100);
    EXPECT_TRUE(frontEnd->windowOf(*snelbuttonform)->grab().save("screenshots/underlay_palette_placing.png"));
    EXPECT_TRUE(frontEnd->windowOf(*visualform)->grab().save("screenshots/underlay_placing.png"));

    // The reference point: the picture's point a little right of its centre, clicked in the viewer.
    constexpr double ru = 0.55, rv = 0.5;
    const scene::Vec3 gedrukt = Beeldpunt(ru, rv);
    Klik(Pixel(gedrukt));
    EXPECT_EQ(snelbuttonform->Edit1.text(), "1");
    // It is the point under the pointer, to within two pixels' width on the drawing.
    const double pixelbreedte = visualform->plattegrond.width() / view_->width();
    EXPECT_NEAR(figuren[1].w1x, gedrukt.x, 2 * pixelbreedte);
    EXPECT_NEAR(figuren[1].w1y, -gedrukt.z, 2 * pixelbreedte);

    // The reference point goes to a grid point near the middle of the model's plan.
    const std::string bx = "1.5", by = "-2";
    ASSERT_NO_FATAL_FAILURE(Typ(snelbuttonform->ed_naam, "BG plan"));
    ASSERT_NO_FATAL_FAILURE(Typ(snelbuttonform->ed_nivo, "0"));
    ASSERT_NO_FATAL_FAILURE(Typ(snelbuttonform->ed_bx, bx));
    ASSERT_NO_FATAL_FAILURE(Typ(snelbuttonform->ed_by, by));
    ASSERT_NO_FATAL_FAILURE(Typ(snelbuttonform->ed_b2x, "100"));
    QTest::qWait(100);
    EXPECT_TRUE(frontEnd->windowOf(*snelbuttonform)->grab().save("screenshots/underlay_palette_typed.png"));
    auto* ok = qobject_cast<QAbstractButton*>(frontEnd->widgetOf(snelbuttonform->Button3));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    QApplication::processEvents();
    poll.stop();
    EXPECT_TRUE(meldingen.empty()) << meldingen.front();
    ASSERT_FALSE(schalingactief);
    EXPECT_EQ(snelbuttonform->combo_plattegrond.text(), "BG plan");
    EXPECT_TRUE(bestandgewijzigd);

    // Straight above the plan.
    visualform->GLCamera1.moveAroundTarget(-44.9, 0.0);
    visualform->GLSceneViewer1.viewer().invalidate();
    QTest::qWait(200);
    scene::Image shot;
    ASSERT_TRUE(visualform->GLSceneViewer1.viewer().snapshot(shot));
    EXPECT_TRUE(frontEnd->windowOf(*visualform)->grab().save("screenshots/underlay_placed.png"));
    // At 1:100 the A4 sheet is 21 x 29.7 m: the sheet's point (fu across, fv down) lies on the grid at the typed
    // point plus its distance from the clicked point. A point of each quarter is looked at where no wall of the
    // model stands between it and the camera.
    const double gx = std::stod(bx), gy = std::stod(by);
    const scene::Vec3 oog =
        visualform->DummyCube1.worldMatrix().inverseAffine().transformPoint(visualform->GLCamera1.eye());
    const auto vrij = [&](double u0, double v0, scene::Vec3& m) {
        for (double fu = u0 + 0.05; fu < u0 + 0.5; fu += 0.05)
            for (double fv = v0 + 0.05; fv < v0 + 0.5; fv += 0.05) {
                m = {gx + (fu - ru) * 21.0, -0.01, -(gy + (rv - fv) * 29.7)};
                double sx = 0, sy = 0;
                const scene::Vec3 w = visualform->DummyCube1.worldMatrix().transformPoint(m);
                if (!visualform->GLSceneViewer1.viewer().worldToScreen(w, sx, sy)) continue;
                if (sx < 3 || sy < 3 || sx > shot.width - 4 || sy > shot.height - 4) continue;
                TGeraakt geraakt;
                ZoekGeraaktObject({oog.x, oog.y, oog.z}, {m.x, m.y, m.z}, geraakt);
                if (geraakt.gevelindex == 0 && geraakt.openingindex == 0) return true;
            }
        return false;
    };
    scene::Vec3 zwartpunt, witpunt;
    ASSERT_TRUE(vrij(0.0, 0.0, zwartpunt)) << "no free point of the black quarter in sight";
    ASSERT_TRUE(vrij(0.5, 0.5, witpunt)) << "no free point of the white quarter in sight";
    const std::vector<int> zwart = Kleur(shot, zwartpunt);
    const std::vector<int> wit = Kleur(shot, witpunt);
    for (int c = 0; c < 3; ++c) {
        EXPECT_LT(zwart[static_cast<size_t>(c)], 40) << "channel " << c;
        EXPECT_GT(wit[static_cast<size_t>(c)], 215) << "channel " << c;
    }
}

} // namespace
