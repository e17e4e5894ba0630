// Dialog functions and objects over the installed backend; the headless backend that records and replays.
#include "platform/ui/dialogs.h"

#include "platform/ui/application.h"

#include <mutex>

namespace qv::ui {

namespace {
// Sends every message, input, file and colour dialog to one backend and carries the answer back.
// The public functions and the dialog objects fill a request, run the backend call on the UI
// thread, and change the caller's fields only when the dialog was accepted. The backend pointer
// and the suppression hook share one mutex-guarded state. With no backend installed, the headless
// one logs each call and answers it from its queue.
struct DialogState {
    std::mutex mutex;
    DialogBackend* backend = nullptr;
    std::function<bool()> suppressed;
};
DialogState& DialogStateOf() {
    static DialogState d;
    return d;
}

// Dialogs belong to the UI thread: a call from a worker runs there and waits.
template <class F> auto OnUiThread(F&& f) -> decltype(f()) {
    if (Application::IsUiThread()) return f();
    // The result type needs a default constructor and assignment, because the value is filled in
    // from inside the lambda. Both captures are references to this stack frame, so the code
    // depends on Synchronize returning only after f has run.
    decltype(f()) result{};
    Application::Synchronize([&] { result = f(); });
    return result;
}

std::string FileExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "a.b/c" has no extension, while
    // "a/b.txt" gives "txt".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return path.substr(dot + 1);
}

void AddDefaultExt(std::string& path, const std::string& ext) {
    if (path.empty() || ext.empty() || !FileExtension(path).empty()) return;
    // The extension may come with or without its dot: "scan" becomes "scan.png" for both "png" and
    // ".png".
    path += (ext.front() == '.' ? "" : ".") + ext;
}

// The request fields the open and the save dialog share.
template <class Dialog> FileRequest FileRequestOf(FileDialogKind kind, const Dialog& d) {
    FileRequest r;
    r.kind = kind;
    r.title = d.title;
    r.filter = d.filter;
    r.filterIndex = d.filterIndex;
    r.initialDir = d.initialDir;
    r.fileName = d.fileName;
    r.defaultExt = d.defaultExt;
    return r;
}

FileAnswer ShowFileDialog(const FileRequest& r) {
    // The backend is looked up inside the lambda, so the one installed when the dialog really
    // opens is used.
    return OnUiThread([&] { return GetDialogBackend().file(r); });
}
} // namespace

HeadlessDialogBackend& Headless() {
    static HeadlessDialogBackend h;
    return h;
}

// Only the pointer is stored, and GetDialogBackend hands out a reference that is used after the
// lock is released. A backend must therefore outlive its installation and every dialog still
// running on it.
void SetDialogBackend(DialogBackend* b) {
    std::lock_guard lock(DialogStateOf().mutex);
    DialogStateOf().backend = b;
}

DialogBackend& GetDialogBackend() {
    std::lock_guard lock(DialogStateOf().mutex);
    return DialogStateOf().backend ? *DialogStateOf().backend : Headless();
}

void SetMessageSuppressed(std::function<bool()> suppressed) {
    std::lock_guard lock(DialogStateOf().mutex);
    DialogStateOf().suppressed = std::move(suppressed);
}

bool MessageSuppressed() {
    std::function<bool()> query;
    {
        std::lock_guard lock(DialogStateOf().mutex);
        // The hook is copied under the lock and called after it is released. Called under the
        // lock, a hook that itself uses SetMessageSuppressed or opens a dialog would deadlock on
        // this non-recursive mutex.
        query = DialogStateOf().suppressed;
    }
    return query && query();
}

int CancelResult(MsgDlgButtons buttons) {
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbNo) return mrNo;
    return mrOk;
}

int MessageBox(const std::string& text, const std::string& caption, MsgDlgType type, MsgDlgButtons buttons) {
    // Checked on the calling thread before any switch, so a suppressed worker does not wait for
    // the UI thread and the backend sees no request.
    if (MessageSuppressed()) return mrNone;
    // An empty button set becomes OK, so the box has a button to close it.
    if (buttons == 0) buttons = mbOK;
    MessageRequest r{caption, text, type, buttons};
    return OnUiThread([&] { return GetDialogBackend().message(r); });
}

int MessageDlg(const std::string& msg, MsgDlgType type, MsgDlgButtons buttons, int /*helpCtx*/) {
    return MessageBox(msg, std::string(), type, buttons);
}

void ShowMessage(const std::string& msg) {
    MessageBox(msg, std::string(), MsgDlgType::Custom, mbOK);
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    InputRequest r{caption, prompt, value};
    // The backend edits a copy, so a cancelled box leaves the caller's value as it was.
    std::string typed = value;
    const bool ok = OnUiThread([&] { return GetDialogBackend().input(r, typed); });
    if (ok) value = typed;
    return ok;
}

bool PasswordQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    InputRequest r{caption, prompt, value, true};
    std::string typed = value;
    const bool ok = OnUiThread([&] { return GetDialogBackend().input(r, typed); });
    if (ok) value = typed;
    return ok;
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) {
    std::string value = defaultText;
    // Cancelling and accepting the unchanged default look the same to the caller; InputQuery tells
    // them apart.
    if (!InputQuery(caption, prompt, value)) return defaultText;
    return value;
}

// ---- dialog objects ----

bool OpenDialog::execute() {
    return run(FileDialogKind::Open);
}

bool OpenDialog::run(FileDialogKind kind) {
    FileRequest r = FileRequestOf(kind, *this);
    r.multiSelect = multiSelect;
    r.fileMustExist = fileMustExist;
    const FileAnswer a = ShowFileDialog(r);
    // An accepted answer without files counts as cancelled, which also keeps files.front() below
    // valid. The object's fields are untouched up to here.
    if (!a.ok || a.files.empty()) return false;
    files = a.files;
    for (auto& f : files)
        AddDefaultExt(f, defaultExt);
    // Taken after the extensions are added: with defaultExt "png", the choices "/p/a" and
    // "/p/b.jpg" become "/p/a.png" and "/p/b.jpg", and fileName is "/p/a.png". It is also the
    // proposed name of the next execute().
    fileName = files.front();
    filterIndex = a.filterIndex;
    return true;
}

OpenPictureDialog::OpenPictureDialog() {
    filter = "Alle afbeeldingen (*.jpg;*.jpeg;*.bmp;*.png;*.tga;*.tif;*.tiff;*.gif;*.webp)|"
             "*.jpg;*.jpeg;*.bmp;*.png;*.tga;*.tif;*.tiff;*.gif;*.webp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
             "Bitmaps (*.bmp)|*.bmp|PNG (*.png)|*.png|Targa (*.tga)|*.tga|TIFF (*.tif;*.tiff)|*.tif;*.tiff";
    fileMustExist = true;
}

// Not virtual: a call through an OpenDialog reference runs the base version and asks for the plain
// Open kind.
bool OpenPictureDialog::execute() {
    return run(FileDialogKind::OpenPicture);
}

bool SaveDialog::execute() {
    FileRequest r = FileRequestOf(FileDialogKind::Save, *this);
    r.overwritePrompt = overwritePrompt;
    const FileAnswer a = ShowFileDialog(r);
    // An empty name is refused as well, so a successful save always leaves a usable fileName.
    if (!a.ok || a.files.empty() || a.files.front().empty()) return false;
    fileName = a.files.front();
    AddDefaultExt(fileName, defaultExt);
    filterIndex = a.filterIndex;
    return true;
}

bool ColorDialog::execute() {
    Color c = color;
    const bool ok = OnUiThread([&] { return GetDialogBackend().color(c); });
    if (ok) color = c;
    return ok;
}

// ---- headless backend ----

bool HeadlessDialogBackend::next(Answer& a) {
    // All dialog kinds share one queue, and each dialog takes the front answer whatever its kind,
    // so a script must follow the order in which the dialogs open. On false the answer keeps its
    // default result, mrOk, so callers must test the return value first.
    if (answers_.empty()) return false;
    a = std::move(answers_.front());
    answers_.pop_front();
    return true;
}

int HeadlessDialogBackend::message(const MessageRequest& r) {
    Call c{Kind::Message, r, {}, {}, 0};
    calls_.push_back(std::move(c));
    Answer a;
    return next(a) ? a.result : CancelResult(r.buttons);
}

bool HeadlessDialogBackend::input(const InputRequest& r, std::string& value) {
    calls_.push_back(Call{Kind::Input, {}, r, {}, 0});
    Answer a;
    if (!next(a) || a.result != mrOk) return false;
    value = a.text;
    return true;
}

FileAnswer HeadlessDialogBackend::file(const FileRequest& r) {
    calls_.push_back(Call{Kind::File, {}, {}, r, 0});
    Answer a;
    FileAnswer out;
    if (!next(a) || a.result != mrOk || a.files.empty()) return out;
    out.ok = true;
    // Without multiSelect only the first scripted file is passed on, as a single-choice dialog
    // would do.
    out.files = r.multiSelect ? a.files : std::vector<std::string>{a.files.front()};
    out.filterIndex = a.filterIndex;
    return out;
}

bool HeadlessDialogBackend::color(Color& c) {
    // Recorded before c is overwritten, so the log keeps the initial colour.
    calls_.push_back(Call{Kind::Color, {}, {}, {}, c});
    Answer a;
    if (!next(a) || a.result != mrOk) return false;
    c = a.color;
    return true;
}

int HeadlessDialogBackend::messageCount() const {
    int n = 0;
    for (const auto& c : calls_)
        n += c.kind == Kind::Message;
    return n;
}

const MessageRequest* HeadlessDialogBackend::lastMessage() const {
    // Searches from the newest call back. The pointer refers into calls_, so the next recorded
    // dialog or reset() can invalidate it.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->kind == Kind::Message) return &it->message;
    return nullptr;
}

void HeadlessDialogBackend::reset() {
    calls_.clear();
    // Unused answers go too; otherwise they would answer the dialogs of the next run.
    answers_.clear();
}

} // namespace qv::ui
