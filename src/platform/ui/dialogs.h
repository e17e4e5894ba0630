// Dialogs: message boxes, input box, open/save/colour dialogs. Every call goes to the installed DialogBackend
// (the Qt one shows real dialogs; the headless one records calls and answers from a script). Message boxes show
// nothing while the suppression hook says so. Calls from a worker thread are run on the UI thread.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/form.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qv::ui {

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

// Message box buttons (bit set).
using MsgDlgButtons = unsigned;
constexpr MsgDlgButtons mbYes = 1;
constexpr MsgDlgButtons mbNo = 2;
constexpr MsgDlgButtons mbOK = 4;
constexpr MsgDlgButtons mbCancel = 8;
constexpr MsgDlgButtons mbAbort = 16;
constexpr MsgDlgButtons mbRetry = 32;
constexpr MsgDlgButtons mbIgnore = 64;
constexpr MsgDlgButtons mbAll = 128;
constexpr MsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;

// The result of a message box closed without a button: mrCancel when it has Cancel, else mrNo when it has No,
// else mrOk.
int CancelResult(MsgDlgButtons buttons);

// Returns the modal result of the chosen button (mrYes, mrNo, mrOk, mrCancel, ...). While suppressed it shows
// nothing and returns mrNone.
int MessageDlg(const std::string& msg, MsgDlgType type, MsgDlgButtons buttons, int helpCtx = 0);
// Same with a window caption of its own instead of the program's title.
int MessageBox(const std::string& text, const std::string& caption, MsgDlgType type, MsgDlgButtons buttons);
// Information box with an OK button; suppressed like MessageDlg.
void ShowMessage(const std::string& msg);
// Returns the typed text, or `defaultText` when cancelled. Not suppressed (the caller asked for input).
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText);
// Like InputBox; returns whether OK was chosen; `value` in: default, out: the typed text.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

// Like InputQuery in a box that hides what is typed (passwords).
bool PasswordQuery(const std::string& caption, const std::string& prompt, std::string& value);

// Message boxes show nothing while this returns true (the program wires it to its batch-run flag).
void SetMessageSuppressed(std::function<bool()> suppressed);
bool MessageSuppressed();

// ---- requests and answers exchanged with the backend ----

struct MessageRequest {
    std::string caption; // "" for the application's title
    std::string text;
    MsgDlgType type = MsgDlgType::Information;
    MsgDlgButtons buttons = mbOK;
};

struct InputRequest {
    std::string caption;
    std::string prompt;
    std::string defaultText;
    bool password = false; // the box hides what is typed
};

// OpenPicture: an open dialog for pictures, which shows a preview of the chosen picture.
enum class FileDialogKind { Open, Save, OpenPicture };

struct FileRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string title;
    std::string filter; // "Description|*.ext;*.ex2|All|*.*"
    int filterIndex = 1;
    std::string initialDir;
    std::string fileName;   // proposed name
    std::string defaultExt; // without dot; added by SaveDialog/OpenDialog when the chosen name has no extension
    bool multiSelect = false;
    bool overwritePrompt = false; // save: ask before replacing an existing file (the backend asks)
    bool fileMustExist = false;
};

struct FileAnswer {
    bool ok = false;
    std::vector<std::string> files; // chosen files (one unless multiSelect)
    int filterIndex = 1;
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual int message(const MessageRequest& r) = 0;
    virtual bool input(const InputRequest& r, std::string& value) = 0;
    virtual FileAnswer file(const FileRequest& r) = 0;
    virtual bool color(Color& c) = 0; // in: initial colour; returns false when cancelled
};

// Installs the backend (not owned; nullptr: the built-in headless backend). Returns the active one.
void SetDialogBackend(DialogBackend* b);
DialogBackend& GetDialogBackend();

// Records every call; answers from a script (front first). Without a scripted answer: a message box returns the
// cancelling button (mrCancel, else mrNo, else mrOk), input/file/colour dialogs are cancelled.
class HeadlessDialogBackend : public DialogBackend {
public:
    enum class Kind { Message, Input, File, Color };
    struct Call {
        Kind kind;
        MessageRequest message; // Kind::Message
        InputRequest input;     // Kind::Input
        FileRequest file;       // Kind::File
        Color color = 0;        // Kind::Color: initial colour
    };
    struct Answer {
        int result = mrOk;              // message box result; for input/file/colour: mrOk accepts, else cancel
        std::string text;               // input
        std::vector<std::string> files; // file dialogs
        int filterIndex = 1;
        Color color = 0;
    };

    int message(const MessageRequest& r) override;
    bool input(const InputRequest& r, std::string& value) override;
    FileAnswer file(const FileRequest& r) override;
    bool color(Color& c) override;

    void script(Answer a) { answers_.push_back(std::move(a)); }
    void scriptResult(int result) { script(Answer{result, {}, {}, 1, 0}); }
    void scriptText(std::string text) { script(Answer{mrOk, std::move(text), {}, 1, 0}); }
    void scriptFiles(std::vector<std::string> files) { script(Answer{mrOk, {}, std::move(files), 1, 0}); }
    void scriptColor(Color c) { script(Answer{mrOk, {}, {}, 1, c}); }
    void scriptCancel() { scriptResult(mrCancel); }
    const std::vector<Call>& calls() const { return calls_; }
    int messageCount() const;
    const MessageRequest* lastMessage() const; // nullptr when none
    void reset();

private:
    bool next(Answer& a);
    std::vector<Call> calls_;
    std::deque<Answer> answers_;
};

// The built-in headless backend (active when no other is installed).
HeadlessDialogBackend& Headless();

// ---- dialog objects, as windows keep them ----

class OpenDialog {
public:
    std::string title;
    std::string filter;
    int filterIndex = 1;
    std::string initialDir;
    std::string fileName;   // in: proposed; out: the (first) chosen file
    std::string defaultExt; // without dot
    bool multiSelect = false;
    bool fileMustExist = false;
    std::vector<std::string> files; // out: every chosen file
    bool execute();

protected:
    bool run(FileDialogKind kind);
};

// The open dialog for pictures; its filter starts as every picture kind the program reads.
class OpenPictureDialog : public OpenDialog {
public:
    OpenPictureDialog();
    bool execute();
};

class SaveDialog {
public:
    std::string title;
    std::string filter;
    int filterIndex = 1;
    std::string initialDir;
    std::string fileName;
    std::string defaultExt; // added to a chosen name without extension
    bool overwritePrompt = false;
    bool execute();
};

class ColorDialog {
public:
    Color color = clBlack;
    bool execute();
};

} // namespace qv::ui
