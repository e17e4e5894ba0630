// Dialogs through the headless backend: recorded calls, scripted answers, suppression, file dialog options.
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include <thread>

using namespace qv::ui;

namespace {

// Exercises the dialog functions and dialog classes through a headless backend that records each
// request and takes its answers from a script. A test queues answers, runs the dialog, then checks
// both what came back and what was recorded. The backend choice, the script and the suppression
// predicate are global state, so the fixture resets them around each test. An answer has to be
// scripted before the call that uses it; without one the dialog gets the cancelling result. The
// last test installs its own backend to learn which thread calls it.
class UiDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        Headless().reset();
        // With no backend installed the dialogs go to Headless(), which is what the other tests
        // read their calls from.
        SetDialogBackend(nullptr);
        SetMessageSuppressed(nullptr);
    }
    void TearDown() override {
        // The suppression test installs a lambda that refers to a local variable, so the predicate
        // must not outlive that test.
        SetMessageSuppressed(nullptr);
        Headless().reset();
    }
};

TEST_F(UiDialogs, MessageBoxesAreRecordedAndAnswerFromTheScript) {
    // One scripted answer serves one dialog: MessageDlg uses it up, and ShowMessage below runs
    // without a script.
    Headless().scriptResult(mrNo);
    EXPECT_EQ(MessageDlg("Model opslaan?", MsgDlgType::Confirmation, mbYesNoCancel), mrNo);
    ShowMessage("Klaar");
    ASSERT_EQ(Headless().messageCount(), 2);
    const auto& first = Headless().calls()[0].message;
    EXPECT_EQ(first.text, "Model opslaan?");
    EXPECT_EQ(first.type, MsgDlgType::Confirmation);
    EXPECT_EQ(first.buttons, mbYesNoCancel);
    EXPECT_EQ(Headless().lastMessage()->text, "Klaar");
    EXPECT_EQ(Headless().lastMessage()->buttons, mbOK);
}

TEST_F(UiDialogs, WithoutAScriptedAnswerTheCancellingButtonIsChosen) {
    struct Case {
        MsgDlgButtons buttons;
        int result;
    };
    // Cancel wins over No, and No wins over the rest: Cancel with No gives mrCancel, No with OK
    // gives mrNo. A set with neither gives mrOk, even when it has no OK button, as with Abort,
    // Retry and Ignore.
    for (const Case& c : {Case{mbYesNoCancel, mrCancel}, Case{mbYesNo, mrNo}, Case{mbOK, mrOk},
                          Case{mbOKCancel, mrCancel}, Case{mbCancel | mbNo, mrCancel}, Case{mbNo | mbOK, mrNo},
                          Case{mbAbort | mbRetry | mbIgnore, mrOk}, Case{mbYes, mrOk}}) {
        EXPECT_EQ(CancelResult(c.buttons), c.result) << c.buttons;
        // Nothing is scripted here, so the backend's own fallback has to agree with CancelResult
        // for the same buttons.
        EXPECT_EQ(MessageDlg("?", MsgDlgType::Warning, c.buttons), c.result) << c.buttons;
    }
}

TEST_F(UiDialogs, WhileSuppressedAMessageBoxShowsNothing) {
    bool batch = true;
    // The predicate is asked at each call and sees batch by reference, so changing batch below
    // takes effect without installing it again.
    SetMessageSuppressed([&] { return batch; });
    Headless().scriptResult(mrYes);
    // The result is mrNone although mrYes is waiting in the script: a suppressed call never
    // reaches the backend, so it neither records a call nor uses up an answer.
    EXPECT_EQ(MessageDlg("Fout", MsgDlgType::Error, mbOK), mrNone);
    ShowMessage("Fout");
    EXPECT_EQ(MessageBox("Fout", "Titel", MsgDlgType::Error, mbOK), mrNone);
    EXPECT_EQ(Headless().messageCount(), 0);
    batch = false;
    EXPECT_EQ(MessageDlg("Nu wel", MsgDlgType::Confirmation, mbYesNo), mrYes); // the script was kept
    EXPECT_EQ(Headless().messageCount(), 1);
}

TEST_F(UiDialogs, InputBoxGivesTheTypedTextOrTheDefaultWhenCancelled) {
    Headless().scriptText("B");
    EXPECT_EQ(InputBox("Invoer", "Voer de letter in", ""), "B");
    Headless().scriptCancel();
    // The third argument comes back on cancel; a different value from the first call's empty
    // default shows that it is really passed through.
    EXPECT_EQ(InputBox("Invoer", "Voer de letter in", "x"), "x");
    const auto& call = Headless().calls()[0];
    EXPECT_EQ(call.kind, HeadlessDialogBackend::Kind::Input);
    EXPECT_EQ(call.input.caption, "Invoer");
    EXPECT_EQ(call.input.prompt, "Voer de letter in");
    std::string value = "keep";
    EXPECT_FALSE(InputQuery("a", "b", value)); // nothing scripted: cancelled, value untouched
    EXPECT_EQ(value, "keep");
}

TEST_F(UiDialogs, OpenDialogPassesItsOptionsAndReturnsSeveralFiles) {
    OpenDialog d;
    d.title = "Open model";
    d.filter = "Modellen|*.npr|Alles|*.*";
    d.initialDir = "/home/u/modellen";
    d.filterIndex = 2;
    d.fileName = "voorstel.npr";
    d.defaultExt = "npr";
    d.multiSelect = true;
    d.fileMustExist = true;
    // With no scripted answer the dialog is cancelled, and the fields set above must survive that
    // unchanged.
    EXPECT_FALSE(d.execute()); // cancelled
    EXPECT_EQ(d.filterIndex, 2);
    EXPECT_EQ(d.fileName, "voorstel.npr");
    // The directory in "/m.x/b" has a dot but the file name has none, so it still gets ".npr".
    // "/m/c.NPR" already has an extension and keeps its capitals.
    Headless().script({mrOk, {}, {"/m/a.npr", "/m.x/b", "/m/c.NPR"}, 1, 0});
    ASSERT_TRUE(d.execute());
    EXPECT_EQ(d.files, (std::vector<std::string>{"/m/a.npr", "/m.x/b.npr", "/m/c.NPR"}));
    // With several files chosen, fileName is the first entry of files, after the default extension
    // has been applied.
    EXPECT_EQ(d.fileName, "/m/a.npr");
    EXPECT_EQ(d.filterIndex, 1); // the filter chosen in the dialog
    const FileRequest& r = Headless().calls().back().file;
    EXPECT_EQ(r.kind, FileDialogKind::Open);
    EXPECT_EQ(r.title, "Open model");
    EXPECT_EQ(r.filter, "Modellen|*.npr|Alles|*.*");
    // The record holds the request as it went in, so it still shows 2 although the answer has
    // since set d.filterIndex to 1.
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_EQ(r.initialDir, "/home/u/modellen");
    EXPECT_EQ(r.fileName, "voorstel.npr");
    EXPECT_EQ(r.defaultExt, "npr");
    EXPECT_TRUE(r.multiSelect);
    EXPECT_TRUE(r.fileMustExist);
    EXPECT_FALSE(r.overwritePrompt);
    // A single choice without an extension gets the default one too.
    d.multiSelect = false;
    Headless().scriptFiles({"/m/los"});
    ASSERT_TRUE(d.execute());
    EXPECT_EQ(d.fileName, "/m/los.npr");
    EXPECT_EQ(d.files, (std::vector<std::string>{"/m/los.npr"}));
    EXPECT_FALSE(Headless().calls().back().file.multiSelect);
}

TEST_F(UiDialogs, SaveDialogAddsTheDefaultExtensionOnlyWhenTheNameHasNone) {
    SaveDialog d;
    d.title = "Model opslaan als";
    d.filter = "Alles|*.*|Modellen|*.npr";
    d.filterIndex = 2;
    d.defaultExt = "npr";
    d.overwritePrompt = true;
    d.fileName = "voorstel.npr";
    d.initialDir = "/data";
    struct Case {
        const char* chosen;
        const char* result;
        int filterIndex; // chosen in the dialog
    };
    // An existing extension is kept even when it differs from defaultExt, so "/d/a.txt" stays as
    // it is, while the dot in "/d.x" does not count as one.
    for (const Case& c : {Case{"/d/model", "/d/model.npr", 1}, Case{"/d/model.NPR", "/d/model.NPR", 2},
                          Case{"/d.x/model", "/d.x/model.npr", 1}, Case{"/d/a.txt", "/d/a.txt", 2}}) {
        Headless().script({mrOk, {}, {c.chosen}, c.filterIndex, 0});
        ASSERT_TRUE(d.execute());
        EXPECT_EQ(d.fileName, c.result);
        EXPECT_EQ(d.filterIndex, c.filterIndex);
    }
    // Only the first request shows the values set above: each answer overwrites fileName and
    // filterIndex in d, and the next round starts from those.
    const FileRequest& r = Headless().calls()[0].file;
    EXPECT_EQ(r.kind, FileDialogKind::Save);
    EXPECT_EQ(r.title, "Model opslaan als");
    EXPECT_EQ(r.filter, "Alles|*.*|Modellen|*.npr");
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_EQ(r.fileName, "voorstel.npr");
    EXPECT_EQ(r.initialDir, "/data");
    EXPECT_EQ(r.defaultExt, "npr");
}

TEST_F(UiDialogs, ColorDialogKeepsTheColourWhenCancelled) {
    ColorDialog d;
    d.color = clRed;
    EXPECT_FALSE(d.execute());
    EXPECT_EQ(d.color, clRed);
    Headless().scriptColor(RGB(1, 2, 3));
    EXPECT_TRUE(d.execute());
    EXPECT_EQ(d.color, RGB(1, 2, 3));
    // The recorded colour is the one the dialog opened with, not the one picked.
    EXPECT_EQ(Headless().calls().back().color, clRed);
}

TEST_F(UiDialogs, AMessageFromAWorkerIsShownOnTheUiThread) {
    std::thread::id shownOn;
    struct Recorder : DialogBackend {
        // A local struct cannot use the enclosing function's variables, so the result goes out
        // through a pointer.
        std::thread::id* shownOn;
        int message(const MessageRequest&) override {
            *shownOn = std::this_thread::get_id();
            return mrYes;
        }
        bool input(const InputRequest&, std::string&) override { return false; }
        FileAnswer file(const FileRequest&) override { return {}; }
        bool color(Color&) override { return false; }
    } rec;
    rec.shownOn = &shownOn;
    SetDialogBackend(&rec);
    int result = 0;
    bool done = false;
    std::thread worker([&] {
        result = MessageDlg("?", MsgDlgType::Confirmation, mbYesNo);
        // Queued after result is written and run on the UI thread, so done is only touched there
        // and implies that the answer has arrived.
        Application::Queue([&] { done = true; });
    });
    // The worker waits in MessageDlg until this thread serves the request, so joining before this
    // loop would block both.
    EXPECT_TRUE(Application::ProcessUntil([&] { return done; }, 10000));
    worker.join();
    // rec is a local and TearDown does not uninstall a backend, so it is taken out here before it
    // goes out of scope.
    SetDialogBackend(nullptr);
    EXPECT_EQ(result, mrYes);
    EXPECT_EQ(shownOn, std::this_thread::get_id());
}

} // namespace
