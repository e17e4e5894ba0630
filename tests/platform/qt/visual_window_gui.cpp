// The 3D window among the program's windows as the program starts them: the idle program is not woken and draws
// nothing until something changes; the status line's text has its own visible room in the bottom bar.
#include "common/program_windows.h"
#include "common/wakeups.h"
#include "forms/bmpfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/qt/frontend.h"
#include "platform/qt/sceneview.h"
#include "platform/qt/widgets.h"
#include "view3d/hoverstatus.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFontMetrics>
#include <QImage>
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
    const int frames = view.framesDrawn();
    const int wakeUps = qvtest::WakeUpsOver(fe, ms);
    return {wakeUps, view.framesDrawn() - frames};
}

class VisualWindow : public qvtest::DemoProgramWindows {};

// The program, idle with the demo model open and the 3D window shown, wakes only for its slow timers (the 3D
// window's one-second timer, a text cursor's blink) and draws nothing; a change of the scene is drawn at once, and
// while the 3D window is hidden a change neither draws nor keeps the program awake.
TEST_F(VisualWindow, TheIdleProgramSleepsAndTheViewerDrawsOnlyWhatChanged) {
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->StringGrid0.cell(0, 1) == "S01"; }, 10000))
        << "the demo model was not opened";
    qtfe::SceneViewWidget* view = ShowViewer();
    ASSERT_NE(view, nullptr);
    // The frames and queue rounds of the start are over: no frame for 300 ms (on a busy machine they come later).
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const int frames = view->framesDrawn();
            QTest::qWait(300);
            return view->framesDrawn() == frames;
        },
        10000));
    const Activity idle = ActivityOver(*frontEnd, *view, 1000);
    RecordProperty("idle_wake_ups_per_second", idle.wakeUps);
    EXPECT_EQ(idle.frames, 0);
    EXPECT_LE(idle.wakeUps, 5);

    const int before = view->framesDrawn();
    visualform->GLCamera1.moveAroundTarget(0.0, 5.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->framesDrawn() > before; }, 10000));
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->framesDrawn() > shown; }, 10000));
}

// The status line of the 3D window with the longest text the pointer gives (an opening with its facade) shows it
// whole: the text's rectangle lies inside the status panel and the window, and no other visible widget of the window
// covers any of it.
TEST_F(VisualWindow, TheStatusLineTextHasItsOwnVisibleRoom) {
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->StringGrid0.cell(0, 1) == "S01"; }, 10000))
        << "the demo model was not opened";
    ASSERT_NE(ShowViewer(), nullptr);
    ASSERT_GE(nropeningen, 1);
    const std::string tekst = OpeningStatusTekst(openingen[1].g_index, 1, openingen[1].name);
    ASSERT_GT(tekst.size(), 100u);
    visualform->Panel1.setCaption(tekst);
    QApplication::processEvents();

    qtfe::FormWindow* window = frontEnd->windowOf(*visualform);
    auto* panel = dynamic_cast<qtfe::PanelWidget*>(frontEnd->widgetOf(visualform->Panel1));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    ASSERT_EQ(panel->caption().toStdString(), tekst);
    // Where the panel draws its caption: left in its contents, four pixels in, centred vertically.
    const QRect room = panel->contentsRect().adjusted(4, 0, -4, 0);
    const QRect ink =
        QFontMetrics(panel->font()).boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter, panel->caption());
    EXPECT_TRUE(room.contains(ink)) << "text " << ink.width() << " px wide in a room of " << room.width();
    const QRect inWindow(panel->mapTo(window, ink.topLeft()), ink.size());
    EXPECT_TRUE(window->rect().contains(inWindow));
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w == panel || w->isAncestorOf(panel) || w->isWindow()) continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        EXPECT_FALSE(r.intersects(inWindow)) << w->objectName().toStdString() << " covers the status text";
    }
    QDir().mkpath("screenshots");
    EXPECT_TRUE(window->grab().save("screenshots/visualform_status.png"));
}

// Bands of rows with dark ink in the columns x0..x1 from row y0 down, as far as `rows`: one band per line of text.
int InkBands(const QImage& img, int x0, int x1, int y0, int rows) {
    int bands = 0;
    bool inBand = false;
    for (int y = y0; y < std::min(img.height(), y0 + rows); ++y) {
        bool ink = false;
        for (int x = x0; x < std::min(img.width(), x1) && !ink; ++x) {
            const QColor c = img.pixelColor(x, y);
            ink = c.red() < 60 && c.green() < 60 && c.blue() < 60;
        }
        if (ink && !inBand) ++bands;
        inBand = ink;
    }
    return bands;
}

// The exported picture carries the caption line by line in black at its top left: the program with its version, an
// empty line, then project number, project, variant and file name, each on a line of its own.
TEST_F(VisualWindow, TheExportedPictureShowsEachLineOfItsCaption) {
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->StringGrid0.cell(0, 1) == "S01"; }, 10000))
        << "the demo model was not opened";
    ASSERT_NE(ShowViewer(), nullptr);
    bmp_form->cbFigOpenen.setChecked(false);
    bmp_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frontEnd->windowOf(*bmp_form), 10000));
    ASSERT_TRUE(QTest::qWaitFor([] { return !bmp_form->Edit1.text().empty(); }, 10000)) << "no file name proposed";
    // Capitals without descenders keep a gap of clear rows between the lines.
    bmp_form->Edit2.setText("NR 4711");
    bmp_form->Edit3.setText("KANTOOR");
    bmp_form->Edit4.setText("VARIANT A");
    const std::string bestand = bmp_form->Edit1.text();
    bmp_form->Button1.click();
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString(bestand))) << bestand;
    picture.save("screenshots/visualform_export.png");
    // Five lines of text, each well under 30 pixels high at 10 points, from 10 pixels below the top.
    EXPECT_EQ(InkBands(picture, 0, 300, 0, 10), 0);
    EXPECT_EQ(InkBands(picture, 0, 300, 10, 5 * 30), 5);
}

} // namespace
