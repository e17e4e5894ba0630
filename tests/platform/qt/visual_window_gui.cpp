// The 3D window among the program's windows as the program starts them: the idle program is not woken and draws
// nothing until something changes; the status line's text has its own visible room in the bottom bar.
#include "common/program_windows.h"
#include "platform/qt/frontend.h"
#include "platform/qt/sceneview.h"
#include "view3d/visualfrm.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// What the program does in `ms` milliseconds of its event loop: the front end's queue rounds plus every timer
// event any object of the program receives, and the frames the 3D viewer draws.
struct Activity {
    int wakeUps = 0;
    int frames = 0;
};

Activity ActivityOver(const qtfe::FrontEnd& fe, const qtfe::SceneViewWidget& view, int ms) {
    struct TimerCounter : QObject {
        const QObject* ignore = nullptr;
        int timers = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Timer && o != ignore) ++timers;
            return false;
        }
    } counter;
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    counter.ignore = &end;
    qApp->installEventFilter(&counter);
    const int wakeUps = fe.wakeUps();
    const int frames = view.framesDrawn();
    end.start(ms);
    loop.exec();
    qApp->removeEventFilter(&counter);
    return {fe.wakeUps() - wakeUps + counter.timers, view.framesDrawn() - frames};
}

class VisualWindow : public qvtest::DemoProgramWindows {};

// The program, idle with the demo model open and the 3D window shown, wakes only for its slow timers (the 3D
// window's one-second timer, a text cursor's blink) and draws nothing; a change of the scene is drawn at once, and
// while the 3D window is hidden a change neither draws nor keeps the program awake.
TEST_F(VisualWindow, TheIdleProgramSleepsAndTheViewerDrawsOnlyWhatChanged) {
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->StringGrid0.cell(0, 1) == "S01"; }, 5000))
        << "the demo model was not opened";
    qtfe::SceneViewWidget* view = ShowViewer();
    ASSERT_NE(view, nullptr);
    QTest::qWait(300); // the frames and queue rounds of the start are over
    const Activity idle = ActivityOver(*frontEnd, *view, 1000);
    RecordProperty("idle_wake_ups_per_second", idle.wakeUps);
    EXPECT_EQ(idle.frames, 0);
    EXPECT_LE(idle.wakeUps, 5);

    const int before = view->framesDrawn();
    visualform->GLCamera1.moveAroundTarget(0.0, 5.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->framesDrawn() > before; }, 2000));
    QTest::qWait(100);
    EXPECT_EQ(ActivityOver(*frontEnd, *view, 300).frames, 0) << "one change, one frame";

    visualform->hide();
    QApplication::processEvents();
    ASSERT_FALSE(view->isVisible());
    visualform->GLCamera1.moveAroundTarget(0.0, 5.0);
    const Activity hidden = ActivityOver(*frontEnd, *view, 1000);
    EXPECT_EQ(hidden.frames, 0);
    EXPECT_LE(hidden.wakeUps, 5);

    // Shown again, the change made while hidden is drawn.
    const int shown = view->framesDrawn();
    visualform->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->framesDrawn() > shown; }, 2000));
}

} // namespace
