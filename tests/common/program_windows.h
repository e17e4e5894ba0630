// Test fixture of the desktop front end: every window created and attached as the program's entry does, the main
// window shown, in a user data folder of the test's own (so that no model of the user's opens at the start); all of
// it taken down again after the test.
#pragma once

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/createforms.h"
#include "common/tempdir.h"
#include "common/view3d_state.h"
#include "forms/form1.h"
#include "forms/visualfrm.h"
#include "platform/qt/frontend.h"
#include "platform/qt/sceneview.h"
#include "platform/ui/application.h"

namespace qvtest {

class ProgramWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        // Windows that an earlier test left standing go first.
        qv::DestroyForms();
        qv::ui::Application::Reset();
        ResetView3dState();
        frontEnd = std::make_unique<qv::qtfe::FrontEnd>();
        qv::CreateForms();
        qv::Form1->show();
        frontEnd->attachAll();
        QApplication::processEvents();
    }
    void TearDown() override {
        qv::DestroyForms();
        QApplication::processEvents();
        frontEnd.reset();
        qv::ui::Application::Reset();
    }
    // The window of a form shown, exposed and active, as a modal loop or a command leaves it; nullptr when not.
    qv::qtfe::FormWindow* ShowActive(qv::ui::Form& f) {
        qv::qtfe::FormWindow* w = frontEnd->windowOf(f);
        if (w == nullptr) return nullptr;
        f.show();
        w->show();
        if (!QTest::qWaitForWindowExposed(w, 10000)) return nullptr;
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w, 10000)) return nullptr;
        f.activate();
        QApplication::processEvents();
        return w;
    }
    // The top-level window of `w` exposed and made the active window, waited for; false when it does not become so.
    // Under Xvfb no window manager hands the focus back to a window when a dialog above it closes: a click in it
    // before its activation has come through opens a popup (a combo box's list, a menu) that the program's late
    // deactivation then closes again.
    static bool ActivateWindowOf(QWidget* w) {
        if (w == nullptr) return false;
        QWidget* window = w->window();
        if (!QTest::qWaitForWindowExposed(window, 10000)) return false;
        window->activateWindow();
        return QTest::qWaitForWindowActive(window, 10000) &&
               QTest::qWaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }, 10000);
    }
    // The 3D window shown and its viewer widget drawing; nullptr when the window or the first frame does not come.
    qv::qtfe::SceneViewWidget* ShowViewer() {
        qv::qtfe::FormWindow* window = frontEnd->windowOf(*qv::visualform);
        if (window == nullptr) return nullptr;
        qv::visualform->show();
        QApplication::processEvents();
        if (!QTest::qWaitForWindowExposed(window, 10000)) return nullptr;
        auto* view = dynamic_cast<qv::qtfe::SceneViewWidget*>(frontEnd->widgetOf(qv::visualform->GLSceneViewer1));
        if (view != nullptr && !QTest::qWaitFor([&] { return view->framesDrawn() > 0; }, 10000)) return nullptr;
        return view;
    }
    std::unique_ptr<qv::qtfe::FrontEnd> frontEnd;
    TempDir data_{"qv_program_windows"};
};

// The program's windows started on the demo model in a user data folder of the test's own, as a user starts the
// program after installing it.
class DemoProgramWindows : public ProgramWindows {
protected:
    void SetUp() override {
        std::filesystem::create_directories(data_.path().string() + "/dezerezoduro");
        std::filesystem::copy_file(std::string(QV_FIXTURES) + "/../../examples/demoV7.npr",
                                   data_.path().string() + "/dezerezoduro/demoV7.npr");
        ProgramWindows::SetUp();
    }
};

} // namespace qvtest
