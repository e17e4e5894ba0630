// The desktop front end of window geometry, painting, mouse and the tool-window controls: windows follow resizes
// and maximising by the window system, a widened column keeps the cell under the pointer right, a label is painted
// during long work on the UI thread, an idle program is not woken, every control kind takes the mouse, and the
// paint box and grid draw as their controls say.
#include "common/wakeups.h"
#include "platform/qt/frontend.h"
#include "platform/qt/gridview.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

using namespace qv;

namespace {

// Puts a form with many kinds of control on screen through the front end and checks that form and
// widgets agree in both directions. DesktopFrontEnd builds a new DeskForm for each test, attaches
// it and waits until its window is exposed; the suites derive from it and add nothing. Tests
// either send Qt events to a widget and read the form, or set a property on the form and read the
// widget. Where a change arrives through the event loop, events must be processed before the
// check.
struct DeskForm : ui::Form {
    // Members are destroyed in reverse order, so Top, declared first, outlives the controls that
    // the constructor places on it.
    ui::Panel Top{this, "Top"};
    ui::Label Label1{this, "Label1"};
    ui::Button Ok{this, "Ok"};
    ui::Edit Edit1{this, "Edit1"};
    ui::StatusBar Status{this, "Status"};
    ui::StringGrid Grid{this, "Grid"};
    ui::PaintBox Paint{this, "Paint"};
    ui::SpeedButton Gevel{this, "Gevel"};
    ui::CheckListBox Posities{this, "Posities"};
    int resizes = 0;
    DeskForm() : ui::Form("bureau", "Bureau") {
        setClientSize(640, 400);
        Top.setBounds(0, 0, 640, 60);
        Top.setAlign(ui::Align::Top);
        Label1.setParentControl(&Top);
        Label1.setBounds(8, 8, 120, 20);
        Label1.setCaption("Gevel");
        Edit1.setParentControl(&Top);
        Edit1.setBounds(136, 8, 200, 22);
        Edit1.setMaxLength(115);
        Gevel.setParentControl(&Top);
        Gevel.setBounds(344, 6, 25, 25);
        Gevel.setGroupIndex(1);
        Gevel.setCaption("G");
        Ok.setParentControl(&Top);
        // Left 552 and width 80 leave 8 pixels to the right edge of the 640 wide panel. The right
        // anchor has to keep that gap when the panel grows.
        Ok.setBounds(640 - 88, 30, 80, 24);
        Ok.setAnchors(ui::akTop | ui::akRight);
        Ok.setDefault(true);
        Posities.setBounds(0, 0, 120, 0);
        Posities.setAlign(ui::Align::Left);
        Posities.setItems({"Linksboven", "Linksmidden"});
        Paint.setBounds(0, 0, 100, 0);
        Paint.setAlign(ui::Align::Right);
        // Takes what the other aligned controls leave over: the width less 120 for Posities and
        // 100 for Paint, and the height less Top and the status bar.
        Grid.setAlign(ui::Align::Client);
        Grid.setColCount(6);
        Grid.setRowCount(10);
        Grid.setOptions(ui::goColSizing | ui::goRangeSelect);
        ui::Font small;
        small.size = 7;
        Grid.setFont(small); // before the window exists
        // Set last, so that the size changes made by the constructor itself are not counted.
        onResize = [this] { ++resizes; };
    }
};

class DesktopFrontEnd : public ::testing::Test {
protected:
    // The form is attached before it is shown, and the test waits for a real window because
    // geometry and painting depend on one. If the assertion here fails, googletest skips the test
    // body but still runs TearDown.
    void SetUp() override {
        ui::Application::Reset();
        frontEnd = std::make_unique<qtfe::FrontEnd>();
        form = std::make_unique<DeskForm>();
        window = frontEnd->attach(*form);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 10000));
        QApplication::processEvents();
    }
    // The form goes first, and pending events are run while the front end still exists to deal
    // with them. The last Reset keeps application state from reaching the next test.
    void TearDown() override {
        form.reset();
        QApplication::processEvents();
        frontEnd.reset();
        ui::Application::Reset();
    }
    QWidget* widget(const ui::Control& c) const { return frontEnd->widgetOf(c); }

    // Declared before the form, so that the form is also destroyed first if the fixture goes away
    // without TearDown.
    std::unique_ptr<qtfe::FrontEnd> frontEnd;
    std::unique_ptr<DeskForm> form;
    qtfe::FormWindow* window = nullptr;
};

// The suites of the front end share one fixture.
class UiGeometry : public DesktopFrontEnd {};
// TEST_F takes the suite's name from the fixture class, so each suite needs a class of its own.
class UiMouse : public DesktopFrontEnd {};
class UiNewControls : public DesktopFrontEnd {};

// ---- geometry ----

TEST_F(UiGeometry, AUserResizeReachesTheFormWhichLaysOutTheWidgets) {
    EXPECT_EQ(window->centralWidget()->size(), QSize(640, 400));
    const int before = form->resizes;
    window->resize(900, 500); // as the user drags the frame
    QApplication::processEvents();
    EXPECT_EQ(form->width(), 900);
    EXPECT_EQ(form->height(), 500);
    // Compared with a count taken just before, since showing the window may already have caused
    // resizes, and one drag may cause more than one.
    EXPECT_GT(form->resizes, before);
    EXPECT_EQ(widget(form->Top)->geometry(), QRect(0, 0, 900, 60));
    // The status bar is 19 high, so it starts at 500 - 19 = 481. The controls between it and Top
    // are 481 - 60 = 421 high, and the grid is 900 - 120 - 100 = 680 wide.
    EXPECT_EQ(widget(form->Status)->geometry(), QRect(0, 481, 900, 19));
    EXPECT_EQ(widget(form->Posities)->geometry(), QRect(0, 60, 120, 421));
    EXPECT_EQ(widget(form->Paint)->geometry(), QRect(800, 60, 100, 421));
    EXPECT_EQ(widget(form->Grid)->geometry(), QRect(120, 60, 680, 421));
    // The right-anchored button kept its distance to the right edge.
    EXPECT_EQ(widget(form->Ok)->geometry(), QRect(900 - 88, 30, 80, 24));
    // A size set from code resizes the window so that its client area is that size.
    form->setClientSize(700, 450);
    QApplication::processEvents();
    EXPECT_EQ(window->centralWidget()->size(), QSize(700, 450));
}

TEST_F(UiGeometry, AMaximiseByTheWindowSystemIsSeenByTheForm) {
    window->setWindowState(Qt::WindowMaximized); // what the window manager does at the user's request
    QApplication::processEvents();
    EXPECT_EQ(form->windowState(), ui::WindowState::Maximized);
    // The maximised size depends on the screen, so the form is compared with the window's client
    // area and not with fixed numbers.
    EXPECT_EQ(form->width(), window->centralWidget()->width());
    EXPECT_EQ(widget(form->Grid)->width(), form->width() - 220);
    window->setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_EQ(form->windowState(), ui::WindowState::Normal);
    // Now the other way round: a state set on the form must reach the window at once, without
    // events being processed.
    form->setWindowState(ui::WindowState::Minimized);
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
}

TEST_F(UiGeometry, AWidenedColumnThenAClickGivesTheCellUnderThePointer) {
    auto* view = static_cast<qtfe::GridView*>(widget(form->Grid));
    // The fixed column is not a section of this header, so section 1 is grid column 2. The section
    // is one pixel wider than the column width the grid reports.
    view->horizontalHeader()->resizeSection(1, 201); // the user drags column 2's right edge: 200 pixels wide
    EXPECT_EQ(form->Grid.colWidth(2), 200);
    // -2 is no cell, so a click that never reaches the handler cannot pass for a hit.
    int col = -2, row = -2;
    form->Grid.onMouseDown = [&](const ui::MouseEvent& m) { form->Grid.mouseToCell(m.x, m.y, col, row); };
    // A point well inside the widened column, beyond where it ended before.
    const QRect cell = view->visualRect(view->gridModel()->indexOfCell(2, 3));
    ASSERT_GT(cell.width(), 150);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 180, cell.center().y()));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);
    // 20 pixels past the right edge is the next column. Were the old width still used for the
    // lookup, the clicks would be placed too far to the right.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(cell.right() + 20, cell.center().y()));
    EXPECT_EQ(col, 3);
}

TEST_F(UiGeometry, ALabelIsRepaintedDuringAUiThreadLoopThatProcessesMessages) {
    QWidget* label = widget(form->Label1);
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            // Returning false lets the event go on to the label, so counting does not stop the
            // painting.
            return false;
        }
    } counter;
    label->installEventFilter(&counter);
    // Long work on the UI thread: no return to the event loop, only ProcessMessages between the steps.
    for (int step = 1; step <= 3; ++step) {
        // Taken anew in each step, so every caption change needs a paint of its own; one late
        // paint for all three would fail.
        const int before = counter.paints;
        form->Label1.setCaption("stap " + std::to_string(step));
        ui::Application::ProcessMessages();
        EXPECT_GT(counter.paints, before) << "step " << step;
        EXPECT_EQ(static_cast<QLabel*>(label)->text().toStdString(), "stap " + std::to_string(step));
    }
    label->removeEventFilter(&counter);
}

// A queues C behind the waiting B and then processes messages while it is still running itself.
// That inner round must run B before C and must not start A again, which gives "ABC".
TEST_F(UiGeometry, QueuedCallsRunInOrderWhenACallProcessesMessagesUnderTheFrontEnd) {
    std::string order;
    ui::Application::Queue([&] {
        order += "A";
        ui::Application::Queue([&] { order += "C"; });
        ui::Application::ProcessMessages();
    });
    ui::Application::Queue([&] { order += "B"; });
    // The event loop serves the queue.
    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() >= 3; }, 10000));
    EXPECT_EQ(order, "ABC");
}

// Wake-ups of the program within one second of the event loop: the front end's queue rounds and timer events.
int WakeUpsInASecond(const qtfe::FrontEnd& fe) {
    return qvtest::WakeUpsOver(fe, 1000);
}

TEST_F(UiGeometry, AnIdleProgramIsNotWokenForASecondButARunningTimerWakesIt) {
    // Events left over from showing the window are handled first, or they would count as wake-ups
    // of an idle program.
    QApplication::processEvents();
    ui::Timer stopped(form.get(), "Timer1");
    stopped.onTimer = [] {};
    stopped.setEnabled(false);
    EXPECT_EQ(WakeUpsInASecond(*frontEnd), 0);
    // Declared before the timer that counts in it, so the timer is destroyed first and its handler
    // cannot touch a dead variable.
    int ticks = 0;
    ui::Timer running(form.get(), "Timer2");
    running.setInterval(100);
    running.onTimer = [&] { ++ticks; };
    // An interval of 100 ms gives about 10 ticks in a second; asking for 5 leaves room for a slow
    // machine.
    EXPECT_GE(WakeUpsInASecond(*frontEnd), 5);
    EXPECT_GE(ticks, 5);
}

// ---- mouse ----

TEST_F(UiMouse, ALabelAndAPanelTakeDownMoveUpClickAndDoubleClick) {
    for (ui::CaptionControl* c :
         {static_cast<ui::CaptionControl*>(&form->Label1), static_cast<ui::CaptionControl*>(&form->Top)}) {
        SCOPED_TRACE(c->name());
        std::vector<std::string> seen;
        auto log = [&](const char* what) {
            // The text pointer is captured by value because it is a parameter of log and is gone
            // once log returns, whereas seen outlives the calls made in this pass.
            return [&seen, what](const ui::MouseEvent& m) {
                // A button other than the right one is logged as L, so a plain move, which has no
                // button of its own, also reads "move L".
                seen.push_back(std::string(what) + (m.button == ui::MouseButton::Right ? " R" : " L") +
                               ((m.shift & ui::ssShift) ? " shift" : "") + " " + std::to_string(m.x) + "," +
                               std::to_string(m.y));
            };
        };
        c->onMouseDown = log("down");
        c->onMouseMove = log("move");
        c->onMouseUp = log("up");
        c->onClick = [&] { seen.push_back("click"); };
        c->onDblClick = [&] { seen.push_back("dblclick"); };
        QWidget* w = widget(*c);
        QTest::mousePress(w, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
        QTest::mouseMove(w, QPoint(7, 8));
        QTest::mouseRelease(w, Qt::LeftButton, Qt::ShiftModifier, QPoint(7, 8));
        QTest::mouseClick(w, Qt::RightButton, {}, QPoint(3, 4));
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(2, 2));
        // The right button gives down and up but no click. The move has no shift because mouseMove
        // sends none, although the press before it did.
        const std::vector<std::string> expected = {"down L shift 5,6", "move L 7,8", "up L shift 7,8", "click",
                                                   "down R 3,4",       "up R 3,4",   "dblclick"};
        ASSERT_GE(seen.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 7), expected);
        EXPECT_EQ(seen[7], "down L 2,2"); // the double click's second press, marked as double
    }
}

TEST_F(UiMouse, TheWheelReachesTheControlOrElseItsFormAndTheCursorsShow) {
    int formDelta = 0;
    form->onMouseWheel = [&](ui::MouseWheelEvent& e) { formDelta += e.delta; }; // heard once, even unused
    QWidget* paint = widget(form->Paint);
    // The event is built by hand and sent directly to the widget. An angle delta of 120 is one
    // notch of an ordinary wheel.
    QWheelEvent wheel(QPointF(10, 10), paint->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(paint, &wheel);
    EXPECT_EQ(formDelta, 120);
    int own = 0;
    form->Paint.onMouseWheel = [&](ui::MouseWheelEvent& e) {
        own += e.delta;
        // Marking the event as handled keeps it from the form, so formDelta stays at 120 when the
        // same event is sent again.
        e.handled = true;
    };
    QApplication::sendEvent(paint, &wheel);
    EXPECT_EQ(own, 120);
    EXPECT_EQ(formDelta, 120);

    // Arrow comes last, so the return from a special cursor to the ordinary one is checked too.
    const std::pair<ui::Cursor, Qt::CursorShape> cursors[] = {{ui::Cursor::SizeWE, Qt::SizeHorCursor},
                                                              {ui::Cursor::SizeNS, Qt::SizeVerCursor},
                                                              {ui::Cursor::SizeAll, Qt::SizeAllCursor},
                                                              {ui::Cursor::Arrow, Qt::ArrowCursor}};
    for (const auto& [cursor, shape] : cursors) {
        form->Paint.setCursor(cursor);
        EXPECT_EQ(paint->cursor().shape(), shape);
    }
}

// ---- controls ----

TEST_F(UiNewControls, APaintBoxsRecordedDrawingIsReplayedOnScreen) {
    form->Paint.onPaint = [&] {
        form->Paint.canvas.brush.color = ui::clRed;
        form->Paint.canvas.fillRect(0, 0, 50, 40);
        form->Paint.canvas.brush.color = ui::clBlue;
        form->Paint.canvas.fillRect(50, 0, 100, 40);
    };
    // No events run between setting the handler and this grab, so the grab itself has to call the
    // handler and replay what it drew.
    const QImage shot = widget(form->Paint)->grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(70, 10), QColor(0, 0, 255));
}

TEST_F(UiNewControls, AGridAsksItsDrawingHandlerOncePerCellPerPaint) {
    std::map<std::pair<int, int>, int> calls;
    form->Grid.onDrawCell = [&](int col, int row, ui::CellState, ui::CellStyle& s) {
        ++calls[{col, row}];
        if (col == 2) s.brushColor = ui::clYellow;
    };
    auto* view = static_cast<qtfe::GridView*>(widget(form->Grid));
    const QImage shot = view->viewport()->grab().toImage();
    // Without this check, a handler that was never called would leave the map empty and the loop
    // below would pass without testing anything.
    ASSERT_FALSE(calls.empty());
    for (const auto& [cell, n] : calls)
        EXPECT_EQ(n, 1) << "cell " << cell.first << "," << cell.second;
    // Cell rectangles are in viewport coordinates, which is why the viewport was grabbed and not
    // the whole view with its headers.
    const QRect yellow = view->visualRect(view->gridModel()->indexOfCell(2, 4));
    EXPECT_EQ(shot.pixelColor(yellow.center()), QColor(255, 255, 0));
}

TEST_F(UiNewControls, SpeedButtonCheckListFontsLengthLimitAndDefaultButtonWork) {
    auto* tool = qobject_cast<QToolButton*>(widget(form->Gevel));
    ASSERT_NE(tool, nullptr);
    QTest::mouseClick(tool, Qt::LeftButton);
    EXPECT_TRUE(form->Gevel.down());
    EXPECT_TRUE(tool->isChecked());

    auto* list = qobject_cast<QListView*>(widget(form->Posities));
    ASSERT_NE(list, nullptr);
    int checks = 0;
    form->Posities.onClickCheck = [&] { ++checks; };
    list->model()->setData(list->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole); // the user ticks line 1
    EXPECT_TRUE(form->Posities.checked(1));
    EXPECT_EQ(checks, 1);
    // The opposite direction: a tick set in code must show in the list's model.
    form->Posities.setChecked(0, true);
    EXPECT_EQ(list->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    ui::Font font;
    font.name = "DejaVu Sans Mono";
    font.size = 14;
    font.bold = true;
    form->Label1.setFont(font);
    // A QFont returns the family it was asked for, so this holds even where that font is not
    // installed.
    const QFont shown = widget(form->Label1)->font();
    EXPECT_TRUE(shown.bold());
    EXPECT_EQ(shown.pointSize(), 14);
    EXPECT_EQ(shown.family(), "DejaVu Sans Mono");

    auto* view = static_cast<qtfe::GridView*>(widget(form->Grid));
    // Size 7 was set in the form's constructor, before any widget existed, so attaching must carry
    // it over to the cells and to the header. The later change to 12 must reach the header of the
    // existing widget as well.
    EXPECT_EQ(view->font().pointSize(), 7);
    EXPECT_EQ(view->horizontalHeader()->font().pointSize(), 7);
    ui::Font large;
    large.size = 12;
    form->Grid.setFont(large);
    EXPECT_EQ(view->horizontalHeader()->font().pointSize(), 12);

    auto* edit = qobject_cast<QLineEdit*>(widget(form->Edit1));
    EXPECT_EQ(edit->maxLength(), 115);
    int oks = 0;
    form->Ok.onClick = [&] { ++oks; };
    window->activateWindow();
    edit->setFocus();
    form->Edit1.setFocus();
    // Return is typed in the edit, not on the button: as the default button, Ok must be clicked
    // for it, and exactly once.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(oks, 1);
}

TEST_F(UiGeometry, AWindowWithoutCloseButtonAndAFixedFrame) {
    // A second form under the same front end. Being local, it is destroyed before TearDown removes
    // the front end.
    ui::Form dialog("dialoog", "Dialoog");
    dialog.setClientSize(300, 120);
    dialog.setBorderStyle(ui::BorderStyle::Single);
    dialog.setBorderIcons(0);
    qtfe::FormWindow* w = frontEnd->attach(dialog);
    dialog.show();
    QApplication::processEvents();
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    // Qt holds a window at one size when its minimum and maximum are equal. The client area must
    // still be the 300 x 120 that was asked for.
    EXPECT_EQ(w->minimumSize(), w->maximumSize()); // not resizable
    EXPECT_EQ(w->centralWidget()->size(), QSize(300, 120));
}

} // namespace
