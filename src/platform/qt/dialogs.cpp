// Qt dialogs behind the window layer's dialog functions.
#include "platform/qt/dialogs.h"

#include "platform/qt/convert.h"
#include "platform/qt/frontend.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>

namespace qv::qtfe {

namespace {
// Carries out the window layer's dialog requests with Qt dialogs and translates the user's answer
// back into result codes, strings, file lists and colours. Each backend method builds its dialog
// on the stack with DialogParent as its parent, passes it to KeepAbove, runs exec and reads the
// answer before the dialog is destroyed. Nothing is remembered between calls, so the request must
// bring every starting value.
QMessageBox::Icon IconOf(ui::MsgDlgType t) {
    switch (t) {
    case ui::MsgDlgType::Warning:
        return QMessageBox::Warning;
    case ui::MsgDlgType::Error:
        return QMessageBox::Critical;
    case ui::MsgDlgType::Information:
        return QMessageBox::Information;
    case ui::MsgDlgType::Confirmation:
        return QMessageBox::Question;
    case ui::MsgDlgType::Custom:
        return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

struct ButtonMap {
    ui::MsgDlgButtons button;
    QMessageBox::StandardButton qt;
    int result;
};
// Read in both directions by message: request flags select Qt buttons, and the clicked Qt button
// selects the result code. A button without a row here would be neither shown nor recognised.
constexpr ButtonMap kButtons[] = {
    {ui::mbYes, QMessageBox::Yes, ui::mrYes},
    {ui::mbNo, QMessageBox::No, ui::mrNo},
    {ui::mbOK, QMessageBox::Ok, ui::mrOk},
    {ui::mbCancel, QMessageBox::Cancel, ui::mrCancel},
    {ui::mbAbort, QMessageBox::Abort, ui::mrAbort},
    {ui::mbRetry, QMessageBox::Retry, ui::mrRetry},
    {ui::mbIgnore, QMessageBox::Ignore, ui::mrIgnore},
    {ui::mbAll, QMessageBox::YesToAll, ui::mrAll},
};
} // namespace

namespace {
// A picture dialog shows the picture under the cursor beside the file list.
void AddPicturePreview(QFileDialog& dlg) {
    // Must come before layout(): a native dialog is drawn by the platform and offers no Qt grid to
    // add the preview to.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    auto* grid = qobject_cast<QGridLayout*>(dlg.layout());
    // With any other layout the dialog still works, just without a preview.
    if (!grid) return;
    auto* preview = new QLabel(&dlg);
    preview->setFixedSize(200, 200);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    // columnCount() is one past the last column, so the preview gets a new column of its own and
    // covers no existing widget.
    grid->addWidget(preview, 1, grid->columnCount(), 1, 1);
    QObject::connect(&dlg, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        const QPixmap p(path);
        // A folder or a file that is no readable picture gives a null pixmap, which empties the
        // label. Others are fitted with their proportions kept: 400 x 100 becomes 200 x 50.
        preview->setPixmap(p.isNull() ? QPixmap()
                                      : p.scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
}
} // namespace

namespace {
// The window of the form the program holds active (shown), nullptr when it has none.
QWidget* ActiveFormWindow() {
    const ui::Form* active = ui::Application::ActiveForm();
    if (active == nullptr) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* fw = dynamic_cast<FormWindow*>(w);
        // Forms are matched by address, and a hidden window is passed over so that no dialog hangs
        // under something the user cannot see.
        if (fw != nullptr && fw->form() == active && fw->isVisible()) return fw;
    }
    return nullptr;
}

// A dialog belongs to the window the user works in; at start-up, before the desktop has activated any window, that
// is the form the program made active.
QWidget* DialogParent() {
    QWidget* w = QApplication::activeWindow();
    return w != nullptr ? w : ActiveFormWindow();
}

// Every dialog opens above every other window of the program, the stay-on-top ones (the error list) included.
void KeepAbove(QWidget& dialog) {
    // Set before exec, because changing window flags hides a widget that is already showing.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

} // namespace

QStringList QtFilters(const std::string& filter) {
    QStringList out;
    const QStringList parts = Q(filter).split('|');
    // Descriptions and patterns alternate, so the step is two; a last description without a
    // pattern is dropped. An empty filter splits into one empty part and gives an empty list.
    // "Pictures|*.bmp;*.png" becomes "Pictures (*.bmp *.png)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        patterns.replace("*.*", "*"); // every file, also those without an extension
        // A description that names its patterns already ("PDF file (*.PDF)") is shown as it is.
        if (parts[i].endsWith("(" + patterns + ")"))
            out << parts[i];
        else
            out << parts[i] + " (" + patterns + ")";
    }
    return out;
}

int QtDialogBackend::message(const ui::MessageRequest& r) {
    // The title falls back from the request's caption to the application title, and then to Qt's
    // display name.
    const std::string caption = r.caption.empty() ? ui::Application::Title() : r.caption;
    QMessageBox box(IconOf(r.type), caption.empty() ? QApplication::applicationDisplayName() : Q(caption), Q(r.text),
                    QMessageBox::NoButton, DialogParent());
    KeepAbove(box);
    QMessageBox::StandardButtons buttons;
    for (const auto& b : kButtons)
        if (r.buttons & b.button) buttons |= b.qt;
    // A request with no known button flag still gets a button to answer with.
    if (!buttons) buttons = QMessageBox::Ok;
    box.setStandardButtons(buttons);
    // Escape and the close box count as Cancel when it is offered, otherwise as No: Yes, No and
    // Cancel together escape to Cancel, Yes and No alone to No.
    if (r.buttons & ui::mbCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (r.buttons & ui::mbNo)
        box.setEscapeButton(QMessageBox::No);
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& b : kButtons)
        if (b.qt == chosen) return b.result;
    return ui::CancelResult(r.buttons); // closed without a button
}

bool QtDialogBackend::input(const ui::InputRequest& r, std::string& value) {
    QInputDialog dlg(DialogParent());
    KeepAbove(dlg);
    dlg.setWindowTitle(Q(r.caption));
    dlg.setLabelText(Q(r.prompt));
    if (r.password) dlg.setTextEchoMode(QLineEdit::Password);
    dlg.setTextValue(Q(value));
    const bool ok = dlg.exec() == QDialog::Accepted;
    // On cancel the caller's text stays as it was.
    if (ok) value = dlg.textValue().toStdString();
    return ok;
}

ui::FileAnswer QtDialogBackend::file(const ui::FileRequest& r) {
    QFileDialog dlg(DialogParent(), Q(r.title), Q(r.initialDir));
    KeepAbove(dlg);
    const QStringList filters = QtFilters(r.filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // The request counts filters from 1, so 2 selects filters[1]; an index outside the list
        // leaves Qt's own choice.
        if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) dlg.selectNameFilter(filters[r.filterIndex - 1]);
    }
    if (r.kind == ui::FileDialogKind::Save) {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        // Qt's option is the negative of the request's, hence the inversion.
        dlg.setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(r.multiSelect ? QFileDialog::ExistingFiles
                                      : (r.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    }
    if (r.kind == ui::FileDialogKind::OpenPicture) AddPicturePreview(dlg);
    if (!r.defaultExt.empty()) dlg.setDefaultSuffix(Q(r.defaultExt));
    if (!r.fileName.empty()) dlg.selectFile(Q(r.fileName));
    ui::FileAnswer a;
    if (dlg.exec() != QDialog::Accepted) return a;
    for (const QString& f : dlg.selectedFiles())
        a.files.push_back(f.toStdString());
    a.ok = !a.files.empty();
    // Back to counting from 1: the third filter has index 2 and gives 3. A filter that is not
    // found gives -1 + 1 = 0, which is raised to 1.
    a.filterIndex = std::max(1, static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1);
    return a;
}

bool QtDialogBackend::color(ui::Color& c) {
    QColorDialog dlg(ToQColor(c), DialogParent());
    KeepAbove(dlg);
    const bool accepted = dlg.exec() == QDialog::Accepted;
    const QColor chosen = dlg.selectedColor();
    // The caller's colour is overwritten only after an accepted, valid choice.
    if (!accepted || !chosen.isValid()) return false;
    c = ui::RGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

} // namespace qv::qtfe
