// Dialogs through the headless backend: recorded calls, scripted answers, suppression, file dialog options.
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include <thread>

using namespace qv::ui;

namespace {

class UiDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        Headless().reset();
        SetDialogBackend(nullptr);
        SetMessageSuppressed(nullptr);
    }
    void TearDown() override {
        SetMessageSuppressed(nullptr);
        Headless().reset();
    }
};

TEST_F(UiDialogs, MessageBoxesAreRecordedAndAnswerFromTheScript) {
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
    for (const Case& c : {Case{mbYesNoCancel, mrCancel}, Case{mbYesNo, mrNo}, Case{mbOK, mrOk}})
        EXPECT_EQ(MessageDlg("?", MsgDlgType::Warning, c.buttons), c.result);
}

TEST_F(UiDialogs, WhileSuppressedAMessageBoxShowsNothing) {
    bool batch = true;
    SetMessageSuppressed([&] { return batch; });
    Headless().scriptResult(mrYes);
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
    d.multiSelect = true;
    EXPECT_FALSE(d.execute()); // cancelled
    Headless().scriptFiles({"/m/a.npr", "/m/b.npr"});
    ASSERT_TRUE(d.execute());
    EXPECT_EQ(d.files, (std::vector<std::string>{"/m/a.npr", "/m/b.npr"}));
    EXPECT_EQ(d.fileName, "/m/a.npr");
    const FileRequest& r = Headless().calls().back().file;
    EXPECT_EQ(r.kind, FileDialogKind::Open);
    EXPECT_EQ(r.title, "Open model");
    EXPECT_EQ(r.filter, "Modellen|*.npr|Alles|*.*");
    EXPECT_EQ(r.initialDir, "/home/u/modellen");
    EXPECT_TRUE(r.multiSelect);
}

TEST_F(UiDialogs, SaveDialogAddsTheDefaultExtensionOnlyWhenTheNameHasNone) {
    SaveDialog d;
    d.defaultExt = "npr";
    d.overwritePrompt = true;
    d.fileName = "voorstel.npr";
    d.initialDir = "/data";
    struct Case {
        const char* chosen;
        const char* result;
    };
    for (const Case& c : {Case{"/d/model", "/d/model.npr"}, Case{"/d/model.NPR", "/d/model.NPR"},
                          Case{"/d.x/model", "/d.x/model.npr"}, Case{"/d/a.txt", "/d/a.txt"}}) {
        Headless().scriptFiles({c.chosen});
        ASSERT_TRUE(d.execute());
        EXPECT_EQ(d.fileName, c.result);
    }
    const FileRequest& r = Headless().calls()[0].file;
    EXPECT_EQ(r.kind, FileDialogKind::Save);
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
    EXPECT_EQ(Headless().calls().back().color, clRed);
}

TEST_F(UiDialogs, AMessageFromAWorkerIsShownOnTheUiThread) {
    std::thread::id shownOn;
    struct Recorder : DialogBackend {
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
        Application::Queue([&] { done = true; });
    });
    EXPECT_TRUE(Application::ProcessUntil([&] { return done; }, 5000));
    worker.join();
    SetDialogBackend(nullptr);
    EXPECT_EQ(result, mrYes);
    EXPECT_EQ(shownOn, std::this_thread::get_id());
}

} // namespace
