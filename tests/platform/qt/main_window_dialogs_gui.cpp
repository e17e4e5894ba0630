// Dialogs of the program in real windows under a display: they open above the stay-on-top error list, speak Dutch,
// and a message at start-up comes with the main window on screen, which has the keyboard once it is answered.
#include "app/createforms.h"
#include "common/program_windows.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace qv;

namespace {

// What the dialog that opens next looked like: its window flags and, for a message box, its button texts.
struct Seen {
    bool opened = false;
    bool onTop = false;
    QStringList buttons;
};

// Watches for the next modal dialog, records it and closes it (a message box with its first button); the watch
// ends with the returned timer.
std::unique_ptr<QTimer> CloseNextDialog(Seen& seen) {
    auto poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, [timer = poll.get(), &seen] {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible()) return;
        seen.opened = true;
        seen.onTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            for (QAbstractButton* b : box->buttons())
                seen.buttons << b->text().remove('&');
            box->buttons().front()->click();
        } else if (auto* dlg = qobject_cast<QDialog*>(w)) {
            dlg->reject();
        } else {
            w->close();
        }
        timer->stop();
    });
    poll->start(20);
    return poll;
}

class ProgramDialogs : public qvtest::ProgramWindows {};

TEST_F(ProgramDialogs, OpenAboveTheStayOnTopErrorListAndSpeakDutch) {
    qtfe::LoadDutchTranslations();
    foutform->show();
    QApplication::processEvents();
    ASSERT_TRUE(frontEnd->windowOf(*foutform)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    Seen question;
    const auto watch = CloseNextDialog(question);
    ui::MessageDlg("Bestand opslaan ?", ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo);
    EXPECT_TRUE(question.opened);
    EXPECT_TRUE(question.onTop);
    EXPECT_TRUE(question.buttons.contains("Ja")) << question.buttons.join(",").toStdString();
    EXPECT_TRUE(question.buttons.contains("Nee")) << question.buttons.join(",").toStdString();

    const std::function<void()> others[] = {
        [] { ui::InputBox("Naam", "Nieuwe naam", "K1"); },
        [] {
            ui::SaveDialog d;
            d.filter = "case files (*.npr)|*.npr";
            d.execute();
        },
        [] {
            ui::Form modaal("modaal", "Modaal");
            modaal.showModal();
        },
    };
    for (size_t i = 0; i < std::size(others); ++i) {
        Seen seen;
        const auto watchOther = CloseNextDialog(seen);
        others[i]();
        EXPECT_TRUE(seen.opened) << "dialog " << i;
        EXPECT_TRUE(seen.onTop) << "dialog " << i;
    }
}

// The program started on a file that is not there, as from a command line.
class StartWithMissingFile : public ::testing::Test {
protected:
    void TearDown() override {
        DestroyForms();
        QApplication::processEvents();
        frontEnd.reset();
        ui::Application::Reset();
    }
    std::unique_ptr<qtfe::FrontEnd> frontEnd;
};

TEST_F(StartWithMissingFile, ShowsTheMessageOverTheMainWindowWhichThenHasTheKeyboard) {
    ui::Application::Reset();
    frontEnd = std::make_unique<qtfe::FrontEnd>();
    // The message is answered whenever it comes, also before the windows exist.
    bool mainShownAtMessage = false;
    Seen message;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        const QWidget* main = frontEnd->windowOf(*Form1);
        mainShownAtMessage = main != nullptr && main->isVisible();
        message.opened = true;
        poll.stop();
        box->buttons().front()->click();
    });
    poll.start(20);
    // As the program's entry does it.
    CreateForms();
    StartMainWindow({"/nergens/kapot.npr"});
    frontEnd->attachAll();
    qtfe::FormWindow* window = frontEnd->windowOf(*Form1);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return message.opened && QApplication::activeModalWidget() == nullptr; }, 10000));
    EXPECT_TRUE(mainShownAtMessage);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window, 10000));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(window->isAncestorOf(focus));
}

} // namespace
