// The password box as the desktop shows it: what is typed stays hidden and comes back to the caller; the plain input
// box shows its text.
#include "platform/qt/dialogs.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace qv;

namespace {

// Runs `ask` with the desktop's dialogs while a timer types "geheim" and Enter into the box; gives the box's echo
// mode as it was shown.
QLineEdit::EchoMode TypeInto(const std::function<bool(std::string&)>& ask, std::string& value, bool& ok) {
    qtfe::QtDialogBackend backend;
    ui::SetDialogBackend(&backend);
    QLineEdit::EchoMode mode = QLineEdit::NoEcho;
    bool typed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        auto* edit = dlg ? dlg->findChild<QLineEdit*>() : nullptr;
        if (!edit || typed) return;
        typed = true;
        mode = edit->echoMode();
        edit->clear();
        QTest::keyClicks(edit, "geheim");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    poll.start(20);
    ok = ask(value);
    poll.stop();
    ui::SetDialogBackend(nullptr);
    return mode;
}

TEST(PasswordBox, HidesWhatIsTypedAndGivesItBack) {
    std::string value;
    bool ok = false;
    const auto mode =
        TypeInto([](std::string& v) { return ui::PasswordQuery("PDF Security", "Password:", v); }, value, ok);
    EXPECT_EQ(mode, QLineEdit::Password);
    ASSERT_TRUE(ok);
    EXPECT_EQ(value, "geheim");

    const auto plain = TypeInto([](std::string& v) { return ui::InputQuery("Naam", "Naam:", v); }, value, ok);
    EXPECT_EQ(plain, QLineEdit::Normal);
    EXPECT_TRUE(ok);
}

} // namespace
