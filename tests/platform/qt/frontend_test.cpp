// The Qt front end over the headless controls: grid editing and display, selection, menus and shortcuts, simple
// widgets, modal forms, dialogs and the UI queue drained by the Qt event loop.
#include "platform/qt/frontend.h"
#include "platform/qt/gridview.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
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
        StringGrid0.setColCount(5);
        StringGrid0.setRowCount(40);
        StringGrid0.setOptions(ui::goEditing | ui::goRangeSelect);
        Edit1.setBounds(0, 210, 120, 24);
        CheckBox1.setBounds(0, 240, 120, 24);
        OkButton.setBounds(130, 240, 80, 24);
        OkButton.setCaption("OK");
        OkButton.setModalResult(ui::mrOk);
    }
};

class QtFrontEnd : public ::testing::Test {
protected:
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
    void TearDown() override {
        form.reset();
        QApplication::processEvents();
        frontEnd.reset();
        ui::Application::Reset();
    }
    QRect cellRect(int col, int row) const { return view->visualRect(view->gridModel()->indexOfCell(col, row)); }

    std::unique_ptr<qtfe::FrontEnd> frontEnd;
    std::unique_ptr<TestForm> form;
    qtfe::FormWindow* window = nullptr;
    qtfe::GridView* view = nullptr;
};

TEST_F(QtFrontEnd, TypingIntoAGridCellChangesTheGridAndFiresSetEditText) {
    ui::StringGrid& g = form->StringGrid0;
    std::vector<std::string> edits;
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
    EXPECT_EQ(g.cell(2, 3), "12,5");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(g.editorMode());
    EXPECT_EQ(view->cellEditor(), nullptr);
    EXPECT_EQ(g.cell(2, 3), "12,5");
    ASSERT_FALSE(edits.empty());
    EXPECT_EQ(edits.back(), "12,5");
    EXPECT_EQ(edits.front(), "1");
}

TEST_F(QtFrontEnd, ACellSetFromCodeShowsInTheView) {
    ui::StringGrid& g = form->StringGrid0;
    QAbstractItemModel* m = view->model();
    g.setCell(3, 2, "Linksboven");
    EXPECT_EQ(m->data(m->index(1, 2)).toString(), "Linksboven");
    g.setCell(1, 0, "Naam");
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Naam");
    g.setCell(0, 5, "5");
    EXPECT_EQ(m->headerData(4, Qt::Vertical).toString(), "5");
    g.setRowCount(60);
    EXPECT_EQ(m->rowCount(), 59);
    g.setColWidth(2, -1);
    EXPECT_TRUE(view->isColumnHidden(1));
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
    EXPECT_EQ(view->verticalScrollBar()->value(), g.topRow() - 1);
    g.setTopRow(1);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    int asked = 0;
    bool allow = false;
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
    form->Rekenen1.setEnabled(false);
    EXPECT_FALSE(window->menuMirror()->actionOf(&form->Rekenen1)->isEnabled());
    QTest::keyClick(view, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(runs, 2);
    // Items inserted later appear in the menu and run their handler.
    form->Rekenen1.setEnabled(true);
    ui::MenuItem& extra = form->Rekenen1.insert(0, "Extra");
    int extraRuns = 0;
    extra.onClick = [&] { ++extraRuns; };
    QAction* extraAction = window->menuMirror()->actionOf(&extra);
    ASSERT_NE(extraAction, nullptr);
    extraAction->trigger();
    EXPECT_EQ(extraRuns, 1);
    form->Rekenen1.remove(0);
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
    EXPECT_EQ(changes, 3);
    form->Edit1.setText("7");
    EXPECT_EQ(edit->text(), "7");
    int clicks = 0;
    form->CheckBox1.onClick = [&] { ++clicks; };
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); // on the indicator
    EXPECT_TRUE(form->CheckBox1.checked());
    EXPECT_EQ(clicks, 1);
    form->CheckBox1.setState(ui::CheckState::Grayed);
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    form->Edit1.hide();
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(QtFrontEnd, ShowModalRunsAQtLoopUntilAButtonSetsTheResult) {
    TestForm dialog;
    auto* window2 = frontEnd->attach(dialog);
    ASSERT_NE(window2, nullptr);
    QTimer::singleShot(0, [&] {
        auto* button = qobject_cast<QPushButton*>(window2->widgetOf(dialog.OkButton));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.showModal(), ui::mrOk);
    EXPECT_FALSE(window2->isVisible());
}

TEST_F(QtFrontEnd, MessageBoxesAreRealDialogsWithTheChosenButtonAsResult) {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Model opslaan?");
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ui::MessageDlg("Model opslaan?", ui::MsgDlgType::Confirmation, ui::mbYesNoCancel), ui::mrNo);
    ui::SetMessageSuppressed([] { return true; });
    EXPECT_EQ(ui::MessageDlg("stil", ui::MsgDlgType::Error, ui::mbOK), ui::mrNone); // no dialog: no hang
    ui::SetMessageSuppressed(nullptr);
}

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
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
