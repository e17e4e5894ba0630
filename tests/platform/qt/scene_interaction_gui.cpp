// The 3D window in use, under a display: the demo model after a calculation, with a fire chosen, shows its flames
// and observation cones; a drag and a wheel step sent to the viewer widget as real mouse events move the camera;
// and the picture export writes what the viewer shows as a JPEG at the viewer's size.
#include "app/createforms.h"
#include "common/program_windows.h"
#include "common/tempdir.h"
#include "forms/bmpfrm.h"
#include "forms/form1.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/picture/picture.h"
#include "platform/qt/frontend.h"
#include "platform/qt/sceneview.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/scenepool.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

using namespace qv;
using scene::Vec3;

namespace {

class SceneInteraction : public qvtest::DemoProgramWindows {
protected:
    static void Send(QWidget* w, QEvent& e) {
        QApplication::sendEvent(w, &e);
        QApplication::processEvents();
    }
};

int ZichtbareVlamvlakken() {
    int n = 0;
    for (int i = 1; i <= nropeningen; ++i) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        if (!o.flaming || !o.Vlamvlakken.allocated()) continue;
        for (int k = 0; k <= std::min(o.nrvlamvlak, 100); ++k) {
            const int gl = o.Vlamvlakken[static_cast<size_t>(k)].polyGL;
            if (gl > 0 && gl < visualform->vlamcube.childCount() && visualform->vlamcube.child(gl).visible()) ++n;
        }
    }
    return n;
}

int ZichtbareKegels() {
    int n = 0;
    for (int i = 1; i <= nrscenarios; ++i) {
        const int gl = scenarios[static_cast<size_t>(i)].coneGL;
        if (gl > 0 && gl < visualform->conecube.childCount() && visualform->conecube.child(gl).visible()) ++n;
    }
    return n;
}

TEST_F(SceneInteraction, CalculatedDemoModelWithFlamesConesNavigationAndPicture) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frontEnd->windowOf(*Form1), 10000));
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->StringGrid0.cell(0, 1) == "S01"; }, 10000))
        << "the demo model was not opened";
    ui::Headless().reset();
    Form1->Berekenallescenarios1Click();
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 120000));
    ASSERT_GT(nrscenarios, 0);
    EXPECT_NE(scenarios[1].resultaat, 0.0);

    Form1->Button5Click();
    qtfe::SceneViewWidget* view = ShowViewer();
    ASSERT_NE(view, nullptr) << "the viewer has no OpenGL widget";
    // The fire of the first scenario: its openings burn and its scenarios' cones show.
    const int brand = visualform->vfBrandcombo.indexOf(scenarios[1].brandruimte);
    ASSERT_GT(brand, 0);
    visualform->vfBrandcombo.select(brand);
    QApplication::processEvents();
    EXPECT_GT(ZichtbareVlamvlakken(), 0);
    EXPECT_GT(ZichtbareKegels(), 0);
    QDir().mkpath("screenshots");
    EXPECT_TRUE(frontEnd->windowOf(*visualform)->grab().save("screenshots/scene_interaction.png"));

    // A left drag of 10 pixels to the right turns the camera by -7 degrees about the target's vertical.
    // The drag is measured from the camera as the press leaves it (a press may first bring the window up to date).
    scene::Camera& camera = visualform->GLCamera1;
    const QPoint midden(view->width() / 2, view->height() / 2);
    QMouseEvent druk(QEvent::MouseButtonPress, midden, view->mapToGlobal(midden), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    Send(view, druk);
    const Vec3 doel = visualform->DummyCube2.absolutePosition();
    const Vec3 voor = camera.eye() - doel;
    const Vec3 as = scene::Normalized(visualform->DummyCube2.worldMatrix().transformVector({0, 1, 0}));
    const QPoint rechts = midden + QPoint(10, 0);
    QMouseEvent sleep(QEvent::MouseMove, rechts, view->mapToGlobal(rechts), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    Send(view, sleep);
    QMouseEvent los(QEvent::MouseButtonRelease, rechts, view->mapToGlobal(rechts), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    Send(view, los);
    const Vec3 na = camera.eye() - doel;
    const auto vlak = [&](const Vec3& v) { return v - as * scene::Dot(v, as); };
    const double cosHoek = scene::Dot(scene::Normalized(vlak(voor)), scene::Normalized(vlak(na)));
    EXPECT_NEAR(std::acos(std::clamp(cosHoek, -1.0, 1.0)) * 180.0 / std::numbers::pi, 7.0, 1e-3);
    EXPECT_NEAR(scene::Length(na), scene::Length(voor), 1e-6 * scene::Length(voor));

    // One wheel notch away from the user: the camera moves back by 1.1^1.2.
    const double afstand = camera.distanceToTarget();
    QWheelEvent wiel(QPointF(midden), QPointF(view->mapToGlobal(midden)), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    Send(view, wiel);
    EXPECT_NEAR(camera.distanceToTarget(), afstand * std::pow(1.1, 1.2), 1e-6 * afstand);

    // The picture export writes the view at the viewer's size.
    bmp_form->FormActivate();
    const std::string bestand = bmp_form->Edit1.text();
    ASSERT_NE(bestand.find("demoV7_0001.jpg"), std::string::npos) << bestand;
    bmp_form->Button1Click();
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    scene::Image terug;
    ASSERT_TRUE(picture::ReadPicture(bestand, terug));
    const qreal ratio = view->devicePixelRatioF();
    EXPECT_EQ(terug.width, int(view->width() * ratio));
    EXPECT_EQ(terug.height, int(view->height() * ratio));
    std::filesystem::copy_file(bestand, "screenshots/scene_interaction_export.jpg",
                               std::filesystem::copy_options::overwrite_existing);

    // The scenario view of the first row looks at its observation point, whose cone stays shown.
    Form1->StringGrid0.setSelection({1, 1, 1, 1});
    Form1->view_3DClick();
    QApplication::processEvents();
    const TVectorj& obs = scenarios[1].obs;
    const Vec3 punt = visualform->DummyCube1.worldMatrix().transformPoint({obs.X, obs.Y, obs.Z});
    EXPECT_LT(scene::Length(punt - camera.lookAtPoint()), 0.01 * camera.distanceToTarget());
    const int kegel = scenarios[1].coneGL;
    ASSERT_GT(kegel, 0);
    EXPECT_TRUE(visualform->conecube.child(kegel).visible());
    EXPECT_TRUE(frontEnd->windowOf(*visualform)->grab().save("screenshots/scene_scenario_view.png"));
}

} // namespace
