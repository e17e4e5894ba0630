// The Qt front end over the headless controls: grid editing and display, selection, menus and shortcuts, simple
// widgets, modal forms, dialogs and the UI queue drained by the Qt event loop.
#include "platform/qt/frontend.h"
#include "platform/qt/gridview.h"
#include "platform/qt/widgets.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

using namespace qv;

namespace {

// Checks that headless ui controls and their Qt widgets stay in step in both directions. The tests
// attach a form to the front end and then work from one side: either the widget gets synthetic
// keys and clicks and the control is read back, or the control is changed from code and the
// widget, or the model behind it, is inspected. Control handlers count or record calls, which
// shows how often and in what order events arrive. Modal tests queue their clicks before entering
// the blocking call, and the last test lets a worker thread and a timer feed the running event
// loop.
struct TestForm : ui::Form {
    ui::MenuItem Rekenen1{this, "Rekenen1", "Rekenen"};
    ui::MenuItem Berekenalle1{this, "Berekenalle1", "Bereken alle scenario's"};
    ui::StringGrid StringGrid0{this, "StringGrid0"};
    ui::Edit Edit1{this, "Edit1"};
    ui::CheckBox CheckBox1{this, "CheckBox1"};
    ui::Button OkButton{this, "OkButton"};
    TestForm() : ui::Form("Form1", "Quorvane") {
        mainMenu().add(Rekenen1);
        Rekenen1.add(Berekenalle1);
        Berekenalle1.setShortCut(ui::MakeShortCut(ui::vk::F9, ui::ssCtrl));
        StringGrid0.setBounds(0, 0, 400, 200);
        // Far more rows than a height of 200 pixels shows, so making row 30 current has to scroll
        // the view.
        StringGrid0.setColCount(5);
        StringGrid0.setRowCount(40);
        StringGrid0.setOptions(ui::goEditing | ui::goRangeSelect);
        Edit1.setBounds(0, 210, 120, 24);
        CheckBox1.setBounds(0, 240, 120, 24);
        OkButton.setBounds(130, 240, 80, 24);
        OkButton.setCaption("OK");
        // This result is what ends showModal when the button is clicked; no onClick handler is
        // involved.
        OkButton.setModalResult(ui::mrOk);
    }
};

// Gives each test a newly attached and shown form. The form and the front end are owned here,
// while window and view are plain pointers into the front end's widgets and must not be used once
// TearDown has started.
class QtFrontEnd : public ::testing::Test {
protected:
    // The ui application state is reset before anything is attached, so nothing queued or
    // registered by an earlier test reaches the new form. Events are processed last, because the
    // tests rely on a laid-out window when they ask for cell rectangles.
    void SetUp() override {
        ui::Application::Reset();
        frontEnd = std::make_unique<qtfe::FrontEnd>();
        form = std::make_unique<TestForm>();
        window = frontEnd->attach(*form);
        form->show();
        view = static_cast<qtfe::GridView*>(frontEnd->widgetOf(form->StringGrid0));
        ASSERT_NE(view, nullptr);
        QApplication::processEvents();
    }
    // The form goes first, while the front end that mirrors it still exists. Events left over from
    // its destruction are then processed, and after that the front end itself can go.
    void TearDown() override {
        form.reset();
        QApplication::processEvents();
        frontEnd.reset();
        ui::Application::Reset();
    }
    // Takes grid coordinates, in which row 0 and column 0 are the fixed head cells. Those are
    // headers in Qt and not part of the model, so grid cell (3, 2) is model row 1, column 2. The
    // rectangle is in viewport coordinates and is usable for a click when the cell is scrolled
    // into view.
    QRect cellRect(int col, int row) const { return view->visualRect(view->gridModel()->indexOfCell(col, row)); }

    std::unique_ptr<qtfe::FrontEnd> frontEnd;
    std::unique_ptr<TestForm> form;
    qtfe::FormWindow* window = nullptr;
    qtfe::GridView* view = nullptr;
};

TEST_F(QtFrontEnd, TypingIntoAGridCellChangesTheGridAndFiresSetEditText) {
    ui::StringGrid& g = form->StringGrid0;
    std::vector<std::string> edits;
    // Records the edits of the target cell alone, so a notification for another cell cannot
    // disturb the first and last entries checked below.
    g.onSetEditText = [&](int c, int r, const std::string& v) {
        if (c == 2 && r == 3) edits.push_back(v);
    };
    g.focusCell(2, 3);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_1); // typing opens the editor with the character
    QWidget* editor = view->cellEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(g.editorMode());
    QTest::keyClicks(editor, "2,5");
    // The grid already holds the text before Enter is pressed: the opening "1" followed by "2,5"
    // gives "12,5". Edits are written through while typing, not just when the editor closes.
    EXPECT_EQ(g.cell(2, 3), "12,5");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(g.editorMode());
    EXPECT_EQ(view->cellEditor(), nullptr);
    EXPECT_EQ(g.cell(2, 3), "12,5");
    ASSERT_FALSE(edits.empty());
    EXPECT_EQ(edits.back(), "12,5");
    // The character that opened the editor is reported too, as the first edit, although it was
    // sent to the view and not to the editor.
    EXPECT_EQ(edits.front(), "1");
}

TEST_F(QtFrontEnd, CtrlLettersAndEnterReachTheGridsKeyPressHandler) {
    ui::StringGrid& g = form->StringGrid0;
    std::vector<char32_t> typed;
    std::vector<bool> editorOpen;
    g.onKeyPress = [&](ui::KeyPressEvent& e) {
        // The editor state is sampled inside the handler, which shows whether the key arrives
        // before or after the editor opens or closes.
        typed.push_back(e.ch);
        editorOpen.push_back(g.editorMode());
    };
    g.focusCell(1, 1);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Return); // opens the editor, after the handler saw it
    ASSERT_NE(view->cellEditor(), nullptr);
    QTest::keyClick(view->cellEditor(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(view->cellEditor(), Qt::Key_Return); // closes it again
    QApplication::processEvents();
    // Ctrl with a letter arrives as a control code, the letter's place in the alphabet: C is 3 and
    // V is 22. Enter arrives as a carriage return.
    EXPECT_EQ(typed, (std::vector<char32_t>{3, U'\r', 22, U'\r'}));
    // The second entry is false because the handler runs before Enter opens the editor; the last
    // is true because it runs before Enter closes it.
    EXPECT_EQ(editorOpen, (std::vector<bool>{false, false, true, true}));
    EXPECT_FALSE(g.editorMode());
    EXPECT_EQ(view->cellEditor(), nullptr);
}

TEST_F(QtFrontEnd, MouseOnAColumnHeadReachesTheGridAtItsFixedRow) {
    ui::StringGrid& g = form->StringGrid0;
    std::vector<std::pair<int, int>> downs, ups;
    std::vector<bool> doubles;
    g.onMouseDown = [&](const ui::MouseEvent& m) {
        int c = -1, r = -1;
        // The press happens in a header's own viewport, yet mouseToCell must resolve it to a fixed
        // cell. The coordinates passed on therefore have to be those of the whole grid, heads
        // included.
        g.mouseToCell(m.x, m.y, c, r);
        downs.emplace_back(c, r);
        doubles.push_back((m.shift & ui::ssDouble) != 0);
    };
    g.onMouseUp = [&](const ui::MouseEvent& m) {
        int c = -1, r = -1;
        g.mouseToCell(m.x, m.y, c, r);
        ups.emplace_back(c, r);
    };
    int dbl = 0;
    g.onDblClick = [&] { ++dbl; };
    QHeaderView* head = view->horizontalHeader();
    // Header sections count from 0 without the fixed column, so section 2 is grid column 3. The
    // click is expected back as cell (3, 0).
    const QPoint onHead3(head->sectionViewportPosition(2) + 5, head->height() / 2); // grid column 3
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, onHead3);
    QHeaderView* side = view->verticalHeader();
    const QPoint onSide4(side->width() / 2, side->sectionViewportPosition(3) + 5); // grid row 4
    QTest::mouseClick(side->viewport(), Qt::LeftButton, {}, onSide4);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cellRect(2, 2).center());
    // A simulated double click may deliver more than one press, so the count is a lower bound and
    // the double click is judged by the last press recorded.
    ASSERT_GE(downs.size(), 3u);
    EXPECT_EQ(downs[0], std::make_pair(3, 0));
    EXPECT_EQ(downs[1], std::make_pair(0, 4));
    EXPECT_EQ(downs.back(), std::make_pair(2, 2));
    EXPECT_TRUE(doubles.back());
    EXPECT_FALSE(doubles.front());
    EXPECT_EQ(dbl, 1);
    ASSERT_GE(ups.size(), 2u);
    EXPECT_EQ(ups[0], std::make_pair(3, 0));
}

TEST_F(QtFrontEnd, ACellSetFromCodeShowsInTheView) {
    ui::StringGrid& g = form->StringGrid0;
    QAbstractItemModel* m = view->model();
    g.setCell(3, 2, "Linksboven");
    // Model row 1, column 2 is grid cell (3, 2): both indexes are one lower because the fixed row
    // and column are left out.
    EXPECT_EQ(m->data(m->index(1, 2)).toString(), "Linksboven");
    g.setCell(1, 0, "Naam");
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Naam");
    g.setCell(0, 5, "5");
    EXPECT_EQ(m->headerData(4, Qt::Vertical).toString(), "5");
    g.setRowCount(60);
    // 60 grid rows less the one fixed row.
    EXPECT_EQ(m->rowCount(), 59);
    // A negative width hides the column. Grid column 2 is view column 1.
    g.setColWidth(2, -1);
    EXPECT_TRUE(view->isColumnHidden(1));
    // The handler's style has to come out through the model's data roles: asking for the
    // foreground of a cell in grid column 3 must yield the red set here.
    g.onDrawCell = [](int col, int, ui::CellState, ui::CellStyle& s) {
        if (col == 3) s.fontColor = ui::clRed;
    };
    EXPECT_EQ(m->data(m->index(1, 2), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
}

TEST_F(QtFrontEnd, SelectionAndScrollingFollowTheGridAndClicksGoThroughSelectCell) {
    ui::StringGrid& g = form->StringGrid0;
    g.setRow(30);
    EXPECT_EQ(view->currentIndex().row(), 29);
    EXPECT_GE(g.topRow(), 2);
    // The scroll bar counts in rows, not pixels, and is 0 when grid row 1 is at the top, hence the
    // difference of one.
    EXPECT_EQ(view->verticalScrollBar()->value(), g.topRow() - 1);
    // Scrolling back leaves the current row at 30, and it brings row 2 into view for the clicks
    // below.
    g.setTopRow(1);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    int asked = 0;
    bool allow = false;
    // The handler can refuse the move through its last argument. It reads allow by reference, so
    // the same click is first refused and later accepted.
    g.onSelectCell = [&](int, int, bool& can) {
        ++asked;
        can = allow;
    };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellRect(3, 2).center());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(g.row(), 30); // vetoed
    allow = true;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellRect(3, 2).center());
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 3);
    EXPECT_EQ(view->currentIndex(), view->gridModel()->indexOfCell(3, 2));
    // Keys move the current cell through the grid.
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    // The rectangle reads left, top, right, bottom: column 3, rows 2 to 3. Shift extends the
    // selection from the clicked cell instead of moving it.
    EXPECT_EQ(g.selection(), (ui::GridRect{3, 2, 3, 3}));
    EXPECT_TRUE(view->selectionModel()->isSelected(view->gridModel()->indexOfCell(3, 3)));
}

TEST_F(QtFrontEnd, AMenuItemsShortcutAndClickRunItsHandler) {
    int runs = 0;
    form->Berekenalle1.onClick = [&] { ++runs; };
    QAction* action = window->menuMirror()->actionOf(&form->Berekenalle1);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->text().startsWith("Bereken alle scenario's"));
    action->trigger();
    EXPECT_EQ(runs, 1);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(runs, 2);
    // Disabling the parent menu must silence its child's shortcut as well, although the child
    // itself stays enabled; the count therefore remains 2.
    form->Rekenen1.setEnabled(false);
    EXPECT_FALSE(window->menuMirror()->actionOf(&form->Rekenen1)->isEnabled());
    QTest::keyClick(view, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(runs, 2);
    // Items inserted later appear in the menu and run their handler.
    form->Rekenen1.setEnabled(true);
    // Inserting in front shifts the existing item to position 1. Actions are looked up by item and
    // not by position, so both must still be found.
    ui::MenuItem& extra = form->Rekenen1.insert(0, "Extra");
    int extraRuns = 0;
    extra.onClick = [&] { ++extraRuns; };
    QAction* extraAction = window->menuMirror()->actionOf(&extra);
    ASSERT_NE(extraAction, nullptr);
    extraAction->trigger();
    EXPECT_EQ(extraRuns, 1);
    form->Rekenen1.remove(0);
    // After the removal the remaining item must still have its own action with its own text.
    EXPECT_EQ(window->menuMirror()->actionOf(&form->Berekenalle1)->text().left(7), "Bereken");
}

TEST_F(QtFrontEnd, EditAndCheckBoxWidgetsFollowTheirControlsBothWays) {
    auto* edit = qobject_cast<QLineEdit*>(frontEnd->widgetOf(form->Edit1));
    auto* box = qobject_cast<QCheckBox*>(frontEnd->widgetOf(form->CheckBox1));
    ASSERT_TRUE(edit && box);
    int changes = 0;
    form->Edit1.onChange = [&] { ++changes; };
    edit->setFocus();
    QTest::keyClicks(edit, "3.5");
    EXPECT_EQ(form->Edit1.text(), "3.5");
    // One notification per typed character: "3", "3." and "3.5".
    EXPECT_EQ(changes, 3);
    form->Edit1.setText("7");
    EXPECT_EQ(edit->text(), "7");
    int clicks = 0;
    form->CheckBox1.onClick = [&] { ++clicks; };
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); // on the indicator
    EXPECT_TRUE(form->CheckBox1.checked());
    // A user's click changes the state and fires the handler exactly once; a second call would
    // mean that the change echoed back from the control.
    EXPECT_EQ(clicks, 1);
    form->CheckBox1.setState(ui::CheckState::Grayed);
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    form->Edit1.hide();
    EXPECT_FALSE(edit->isVisible());
}

// The captions are set in the constructor, before attach, so the test can tell the first filling
// of the widgets from later updates.
struct CaptionForm : ui::Form {
    ui::Label Label1{this, "Label1"};
    ui::Panel Panel1{this, "Panel1"};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Button Button1{this, "Button1"};
    CaptionForm() : ui::Form("invoerform") {
        Label1.setCaption("Brandcompartiment");
        Panel1.setCaption("Gevel");
        GroupBox1.setCaption("Opening");
        Button1.setCaption("Berekenen");
    }
};

TEST_F(QtFrontEnd, LabelPanelAndButtonWidgetsShowTheirCaptionAndFollowItsChanges) {
    // This local form is destroyed at the end of the test body, before TearDown releases the front
    // end, which keeps the same order as for the fixture's form.
    CaptionForm cf;
    qtfe::FormWindow* w = frontEnd->attach(cf);
    auto* label = qobject_cast<QLabel*>(w->widgetOf(cf.Label1));
    // A panel is flat with its caption inside; a group box carries its caption as the frame's title.
    auto* panel = dynamic_cast<qtfe::PanelWidget*>(w->widgetOf(cf.Panel1));
    auto* group = qobject_cast<QGroupBox*>(w->widgetOf(cf.GroupBox1));
    auto* button = qobject_cast<QPushButton*>(w->widgetOf(cf.Button1));
    ASSERT_TRUE(label && panel && group && button);
    EXPECT_EQ(label->text(), "Brandcompartiment");
    EXPECT_EQ(panel->caption(), "Gevel");
    EXPECT_EQ(group->title(), "Opening");
    EXPECT_EQ(button->text(), "Berekenen");
    cf.Label1.setCaption("Stralingsflux 12,5 kW/m²");
    cf.Panel1.setCaption("Dak");
    cf.GroupBox1.setCaption("Balkon");
    cf.Button1.setCaption("Stop");
    // The caption is UTF-8, in which "²" takes two bytes, so the label must decode it rather than
    // take it byte by byte.
    EXPECT_EQ(label->text(), QString::fromUtf8("Stralingsflux 12,5 kW/m²"));
    EXPECT_EQ(panel->caption(), "Dak");
    EXPECT_EQ(group->title(), "Balkon");
    EXPECT_EQ(button->text(), "Stop");
}

struct ListForm : ui::Form {
    ui::ListBox ListBox1{this, "ListBox1"};
    ListForm() : ui::Form("foutform") { ListBox1.setBounds(0, 0, 300, 200); }
};

// Uses 10000 lines and edits them in the middle of a selection, so that the view's rows, current
// line and selection have to follow inserts, removals and replacements one by one.
TEST_F(QtFrontEnd, AListViewFollowsItsLongListLineByLineAndClicksSelect) {
    ListForm lf;
    auto* list = qobject_cast<QListView*>(frontEnd->attach(lf)->widgetOf(lf.ListBox1));
    ASSERT_NE(list, nullptr);
    lf.show();
    ui::ListBox& lb = lf.ListBox1;
    for (int i = 0; i < 10000; ++i)
        lb.add("1#" + std::to_string(i + 1) + "#regel");
    lb.setItemIndex(5000);
    lb.insert(0, "eerste");
    lb.remove(10);
    lb.setItem(1, "gewijzigd");
    QAbstractItemModel* m = list->model();
    ASSERT_EQ(m->rowCount(), 10000);
    EXPECT_EQ(m->data(m->index(0, 0)).toString(), "eerste");
    EXPECT_EQ(m->data(m->index(1, 0)).toString(), "gewijzigd");
    // After the insert, row 10 held "1#10#regel"; removing it moves "1#11#regel" up into its
    // place. The row count is again 10000 + 1 - 1.
    EXPECT_EQ(m->data(m->index(10, 0)).toString(), "1#11#regel");
    EXPECT_EQ(lb.itemIndex(), 5000); // one line in front, one taken out before it
    EXPECT_EQ(list->currentIndex().row(), 5000);
    EXPECT_TRUE(list->selectionModel()->isSelected(m->index(5000, 0)));
    // The selection moved from 5000 to 5001 and back, and must not leave an earlier row selected
    // beside the current one.
    EXPECT_EQ(list->selectionModel()->selectedIndexes().size(), 1);
    int clicks = 0;
    lb.onClick = [&] { ++clicks; };
    // Row 2 has to be visible, otherwise its rectangle lies outside the viewport and the click
    // misses it.
    list->scrollToTop();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(m->index(2, 0)).center());
    EXPECT_EQ(lb.itemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    lb.clear();
    EXPECT_EQ(m->rowCount(), 0);
}

TEST_F(QtFrontEnd, ShowModalRunsAQtLoopUntilAButtonSetsTheResult) {
    TestForm dialog;
    auto* window2 = frontEnd->attach(dialog);
    ASSERT_NE(window2, nullptr);
    // showModal blocks until there is a result, so the click is queued beforehand and runs inside
    // the modal loop.
    QTimer::singleShot(0, [&] {
        auto* button = qobject_cast<QPushButton*>(window2->widgetOf(dialog.OkButton));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), window2); // the other windows wait
        QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.showModal(), ui::mrOk);
    EXPECT_FALSE(window2->isVisible());
    // The modality is taken back after closing, so showing the same window again in the ordinary
    // way would not block the others.
    EXPECT_EQ(window2->windowModality(), Qt::NonModal);
}

TEST_F(QtFrontEnd, MessageBoxesAreRealDialogsWithTheChosenButtonAsResult) {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Model opslaan?");
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ui::MessageDlg("Model opslaan?", ui::MsgDlgType::Confirmation, ui::mbYesNoCancel), ui::mrNo);
    // Closed without a button: Cancel when there is one, else No, else OK.
    struct Case {
        ui::MsgDlgButtons buttons;
        int result;
    };
    // The last case has neither Cancel, No nor OK among its buttons and still falls through to
    // mrOk.
    for (const Case& c : {Case{ui::mbYesNoCancel, ui::mrCancel}, Case{ui::mbYesNo, ui::mrNo}, Case{ui::mbOK, ui::mrOk},
                          Case{ui::mbAbort | ui::mbRetry, ui::mrOk}}) {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->reject();
        });
        EXPECT_EQ(ui::MessageDlg("Sluiten?", ui::MsgDlgType::Warning, c.buttons), c.result) << c.buttons;
    }
    // No click is queued here: with messages suppressed the call has to return by itself, with
    // mrNone as the sign that no button was chosen.
    ui::SetMessageSuppressed([] { return true; });
    EXPECT_EQ(ui::MessageDlg("stil", ui::MsgDlgType::Error, ui::mbOK), ui::mrNone); // no dialog: no hang
    ui::SetMessageSuppressed(nullptr);
}

// Both worker calls need the test's own thread to run an event loop, and ranOn shows that the
// synchronized call really ran on that thread and not on the worker.
TEST_F(QtFrontEnd, TheEventLoopServesSynchronizeAndTimers) {
    std::thread::id ranOn;
    bool done = false;
    std::thread worker([&] {
        ui::Application::Synchronize([&] { ranOn = std::this_thread::get_id(); });
        ui::Application::Queue([&] { done = true; });
    });
    ui::Timer timer;
    timer.setInterval(10);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done && ticks > 0) loop.quit();
    });
    poll.start(5);
    // An upper limit of five seconds: if a call or tick never comes, the loop still ends and the
    // expectations below report it.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    // Joined after the loop has run, because a worker waiting in Synchronize needs that loop to go
    // on; joining earlier would leave both threads waiting.
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
