// The main window's keyboard in a real window under a display: typing with Shift and non-ASCII characters into the
// project fields, and Tab through the fields and out of the memo.
#include "app/createforms.h"
#include "common/program_windows.h"
#include "forms/form1.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>

using namespace qv;

namespace {

class MainWindowKeys : public qvtest::ProgramWindows {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        window = frontEnd->windowOf(*Form1);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, 10000));
    }
    // Types a text as a user does, through the window that has the keyboard (as the desktop delivers keys): Shift
    // pressed and released around capitals and "_", other characters than ASCII as the text of a key without a key
    // code.
    static void Type(const QString& text) {
        for (const QChar ch : text) {
            QWindow* focus = QGuiApplication::focusWindow();
            if (focus == nullptr) return;
            if (ch.unicode() > 0x7e)
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            else if (ch.isUpper() || ch == '_')
                QTest::keyClick(focus, ch.toLatin1(), Qt::ShiftModifier);
            else
                QTest::keyClick(focus, ch.toLatin1());
        }
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        if (QWindow* focus = QGuiApplication::focusWindow()) QTest::keyClick(focus, key, mods);
    }
    qtfe::FormWindow* window = nullptr;
};

TEST_F(MainWindowKeys, CapitalsAndNonAsciiCharactersReachEveryProjectField) {
    const QString typed = QString::fromUtf8("Ab_C €");
    for (ui::Edit* edit : {&Form1->Edit14, &Form1->Edit13, &Form1->Edit15}) {
        SCOPED_TRACE(edit->name());
        auto* line = qobject_cast<QLineEdit*>(frontEnd->widgetOf(*edit));
        ASSERT_NE(line, nullptr);
        QTest::mouseClick(line, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), line);
        Key(Qt::Key_End);
        Type(typed);
        EXPECT_EQ(line->text(), typed);
        EXPECT_EQ(edit->text(), typed.toStdString());
        EXPECT_EQ(QApplication::focusWidget(), line);
        EXPECT_TRUE(edit->focused());
    }
}

TEST_F(MainWindowKeys, TabWalksThroughTheFieldsInOrderAndLeavesTheMemo) {
    const std::vector<ui::Control*> order = {&Form1->Edit14, &Form1->Edit13, &Form1->Edit15, &Form1->Edit12,
                                             &Form1->Projectmemo};
    QWidget* first = frontEnd->widgetOf(*order.front());
    ASSERT_NE(first, nullptr);
    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), first);
    for (size_t i = 1; i < order.size(); ++i) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), frontEnd->widgetOf(*order[i])) << "Tab " << i;
        EXPECT_TRUE(order[i]->focused()) << "Tab " << i;
    }
    // The memo takes no tab: Tab leaves it, Shift+Tab comes back to it.
    QWidget* memo = frontEnd->widgetOf(Form1->Projectmemo);
    ASSERT_EQ(QApplication::focusWidget(), memo);
    Type("x");
    Key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), memo);
    EXPECT_FALSE(Form1->Projectmemo.focused());
    EXPECT_EQ(Form1->Projectmemo.text(), "x");
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), frontEnd->widgetOf(Form1->Edit12));
}

} // namespace
