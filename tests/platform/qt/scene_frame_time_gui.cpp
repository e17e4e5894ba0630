// Frame time of the 3D view, run by hand under a display (the test is disabled in the normal runs), e.g. with
//   xvfb-run -a build/test_platform_qt_scene_frame_time_gui --gtest_also_run_disabled_tests
// A model of 100 compartments of 10 facades each (1,000 facades) is typed into the grids, shown with F7 (update and
// centring), and drawn off screen at 1920 x 1080 while the camera turns as the spinning model turns it: the mean
// time of a frame (drawing finished, no read-back) is printed.
#include "app/createforms.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/render/renderer.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace qv;

namespace {

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

void Row(ui::StringGrid& grid, int row, const std::vector<std::string>& cells) {
    if (grid.rowCount() < row + 2) grid.setRowCount(row + 2);
    for (size_t i = 0; i < cells.size(); ++i)
        grid.setCell(1 + static_cast<int>(i), row, cells[i]);
}

// 100 blocks of 20 x 10 m on a 10 x 10 grid, on two levels in turn; each block is bounded by 10 facades (three
// along each long side, two along each short side) and is one compartment.
void TypeLargeModel() {
    int gevelrij = 1, ruimterij = 1;
    for (int b = 0; b < 100; ++b) {
        const double x0 = (b % 10) * 26.0, y0 = (b / 10) * 16.0, nivo = (b % 2) * 3.5;
        const double xs[] = {x0, x0 + 20.0 / 3, x0 + 40.0 / 3, x0 + 20};
        const double ys[] = {y0, y0 + 5, y0 + 10};
        std::vector<std::pair<double, double>> ring;
        for (int i = 0; i < 3; ++i)
            ring.push_back({xs[i], ys[0]});
        for (int i = 0; i < 2; ++i)
            ring.push_back({xs[3], ys[i]});
        for (int i = 3; i > 0; --i)
            ring.push_back({xs[i], ys[2]});
        for (int i = 2; i > 0; --i)
            ring.push_back({xs[0], ys[i]});
        const std::string blok = "B" + std::to_string(b + 1);
        std::string gevels;
        for (size_t i = 0; i < ring.size(); ++i) {
            const auto [xa, ya] = ring[i];
            const auto [xb, yb] = ring[(i + 1) % ring.size()];
            const std::string naam = blok + "_" + std::to_string(i + 1);
            Row(inputform->StringGrid2, gevelrij++,
                {naam, Num(xa), Num(ya), Num(xb), Num(yb), "3.5", "90", Num(nivo), "0.3"});
            gevels += (i ? " " : "") + naam;
        }
        Row(inputform->StringGrid3, ruimterij++,
            {blok, "20", "10", "3.5", "nee", Num(nivo), "brandruimte", "60", "0", "", gevels});
    }
}

TEST(SceneFrameTime, DISABLED_ThousandFacadesAndHundredCompartmentsAt1920x1080) {
    qvtest::TempDir data("qv_frame_time");
    ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    ui::Application::Reset();
    os::SetDecimalSeparator('.');
    CreateForms();
    ui::Headless().reset();
    std::filesystem::create_directories(gebruikersmap);
    TypeLargeModel();
    invoergewijzigd = true;
    herstelpositienodig = true;
    QElapsedTimer update;
    update.start();
    Form1->Button5Click();
    const double updateMs = double(update.nsecsElapsed()) / 1e6;
    std::printf("update and centring (F7): %.1f ms; pool: %d faces, %d lines, %d names\n", updateMs,
                visualform->polycube.childCount(), visualform->polylijncube.childCount(),
                visualform->naamcube.childCount());
    EXPECT_GE(visualform->polycube.childCount(), 2000) << "the model did not reach the scene";

    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    QOpenGLContext context;
    context.setFormat(format);
    ASSERT_TRUE(context.create());
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    ASSERT_TRUE(context.makeCurrent(&surface));
    {
        QOpenGLFramebufferObject fbo(1920, 1080, QOpenGLFramebufferObject::CombinedDepthStencil);
        ASSERT_TRUE(fbo.isValid());
        fbo.bind();
        scene::Viewer& viewer = visualform->GLSceneViewer1.viewer();
        viewer.setSize(1920, 1080);
        render::SceneRenderer renderer;
        QElapsedTimer first;
        first.start();
        renderer.render(viewer, 1920, 1080);
        glFinish();
        const double firstMs = double(first.nsecsElapsed()) / 1e6;
        const int built = renderer.stats().tessellated;
        const int frames = 60;
        QElapsedTimer t;
        t.start();
        int tessellated = 0, drawn = 0;
        for (int i = 0; i < frames; ++i) {
            visualform->GLCamera1.moveAroundTarget(0, 0.5);
            renderer.render(viewer, 1920, 1080);
            glFinish();
            tessellated += renderer.stats().tessellated;
            drawn = renderer.stats().drawn;
        }
        const double frameMs = double(t.nsecsElapsed()) / 1e6 / frames;
        std::printf("first frame (builds %d nodes): %.1f ms; then %.2f ms a frame (%.0f frames a second), %d nodes "
                    "drawn\n",
                    built, firstMs, frameMs, 1000.0 / frameMs, drawn);
        EXPECT_EQ(tessellated, 0) << "a frame without changes built geometry again";
        renderer.releaseGL();
        fbo.release();
    }
    context.doneCurrent();
    DestroyForms();
    ui::Application::Reset();
}

} // namespace
