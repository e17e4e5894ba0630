// Front end: Qt hooks of the window layer and the windows of the forms.
#include "platform/qt/frontend.h"

#include "platform/qt/convert.h"
#include "platform/qt/desktop.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/widgets.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/timer.h"

#include <cstring>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QTranslator>

namespace qv::qtfe {

// ---- form window ----

class FormWindow::FormBinding : public Binding {
public:
    FormBinding(ui::Form& f, FormWindow* w) : Binding(f, w), window_(w) { filterKeys_ = false; }

protected:
    void changed(const ui::Change& c) override {
        // Visibility and geometry of a window are the window's own business (refresh).
        if (c.prop == ui::Prop::Destroyed) return;
        window_->onChange(c);
    }
    void controlGone() override {
        window_->form_ = nullptr;
        window_->hide();
    }

private:
    FormWindow* window_;
};

FormWindow::FormWindow(ui::Form& form, QWidget* parent) : QMainWindow(parent), form_(&form) {
    setObjectName(Q(form.name()));
    central_ = new QWidget(this);
    setCentralWidget(central_);
    menu_ = new MenuMirror(form.mainMenu(), menuBar(), this);
    menuBar()->setVisible(form.mainMenu().count() > 0);
    new FormBinding(form, this);
    central_->installEventFilter(this);
    for (ui::Control* c : form.controls())
        addControl(*c);
    // Controls inside a panel go into its widget.
    for (ui::Control* c : form.controls()) {
        QWidget* w = widgetOf(*c);
        QWidget* panel = c->parentControl() ? Binding::ContainerOf(widgetOf(*c->parentControl())) : nullptr;
        if (w && panel) {
            w->setParent(panel);
            w->setVisible(c->visible());
        }
    }
    applyFrame();
    applySize();
    refresh();
}

QWidget* FormWindow::ownerWindow() const {
    if (!form_ || !form_->popupParent()) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* fw = dynamic_cast<FormWindow*>(w);
        if (fw && fw != this && fw->form() == form_->popupParent()) return fw;
    }
    return nullptr;
}

bool FormWindow::keptOnTop() const {
    // A modal window is a dialog: it opens above every other window of the program, stay-on-top ones included.
    return form_ != nullptr && (form_->stayOnTop() || form_->isModal());
}

int FormWindow::menuHeight() const {
    return form_ && form_->mainMenu().count() > 0 ? menuBar()->sizeHint().height() : 0;
}

void FormWindow::applySize() {
    if (!form_ || form_->width() <= 0 || form_->height() <= 0) return;
    const Syncing s(syncing_);
    const QSize size(form_->width(), form_->height() + menuHeight());
    const bool fixed =
        form_->borderStyle() != ui::BorderStyle::Sizeable && form_->borderStyle() != ui::BorderStyle::SizeToolWin;
    if (fixed)
        setFixedSize(size);
    else
        resize(size);
}

void FormWindow::reportGeometry() {
    // Also while the window is being shown or placed: the form must learn the size it really got.
    if (!form_ || reporting_ || windowState() & Qt::WindowMinimized) return;
    const Syncing r(reporting_);
    const Syncing s(syncing_);
    // The form's size is its client area: the central widget below the menu bar.
    form_->setBounds(x(), y(), central_->width(), central_->height());
}

void FormWindow::applyFrame() {
    if (!form_) return;
    Qt::WindowFlags f = Qt::Window;
    switch (form_->borderStyle()) {
    case ui::BorderStyle::Dialog:
        f = Qt::Dialog;
        break;
    case ui::BorderStyle::ToolWindow:
    case ui::BorderStyle::SizeToolWin:
        f = Qt::Tool;
        break;
    case ui::BorderStyle::None:
        f |= Qt::FramelessWindowHint;
        break;
    default:
        break;
    }
    const ui::BorderIcons icons = form_->borderIcons();
    if (!(icons & ui::biSystemMenu) || form_->borderStyle() == ui::BorderStyle::Dialog) {
        // Only the title: no close button unless the form asks for it; a window that is no dialog keeps the
        // minimise and maximise buttons it asks for.
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (icons & ui::biSystemMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form_->borderStyle() != ui::BorderStyle::Dialog) {
            if (icons & ui::biMinimize) f |= Qt::WindowMinimizeButtonHint;
            if (icons & ui::biMaximize) f |= Qt::WindowMaximizeButtonHint;
        }
    } else {
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (icons & ui::biMinimize) f |= Qt::WindowMinimizeButtonHint;
        if (icons & ui::biMaximize) f |= Qt::WindowMaximizeButtonHint;
    }
    if (keptOnTop()) f |= Qt::WindowStaysOnTopHint;
    // A tool window belongs to its owner's window: the desktop keeps it in front of that window.
    if (QWidget* owner = ownerWindow(); owner != parentWidget()) {
        const bool shown = isVisible();
        setParent(owner, f);
        if (shown) show();
    } else if (f != windowFlags()) {
        const bool shown = isVisible();
        setWindowFlags(f);
        if (shown) show();
    }
}

void FormWindow::placeOnFirstShow() {
    if (placed_ || !form_) return;
    placed_ = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    if (form_->windowState() == ui::WindowState::Maximized) {
        // Also without a window manager to do it, a maximised window covers the screen.
        setGeometry(avail);
        return;
    }
    // A window never starts larger than the screen: its controls follow the smaller size.
    const QSize full = size();
    if (full.width() > avail.width() || full.height() > avail.height()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(std::min(full.width(), avail.width()), std::min(full.height(), avail.height()));
    }
    QRect centreOn;
    switch (form_->position()) {
    case ui::Position::ScreenCenter:
        centreOn = avail;
        break;
    case ui::Position::MainFormCenter:
        centreOn = avail;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fw = dynamic_cast<FormWindow*>(w);
            if (fw && fw != this && fw->form() && fw->form() == ui::Application::MainForm() && fw->isVisible())
                centreOn = fw->frameGeometry();
        }
        break;
    case ui::Position::Designed:
        move(std::clamp(form_->left(), avail.left(), std::max(avail.left(), avail.right() - width())),
             std::clamp(form_->top(), avail.top(), std::max(avail.top(), avail.bottom() - height())));
        return;
    case ui::Position::Default:
        return;
    }
    QRect r(QPoint(0, 0), size());
    r.moveCenter(centreOn.center());
    move(std::max(avail.left(), r.left()), std::max(avail.top(), r.top()));
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == central_ && event->type() == QEvent::Resize) reportGeometry();
    return QMainWindow::eventFilter(watched, event);
}

void FormWindow::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    reportGeometry();
}

FormWindow::~FormWindow() {
    for (auto& [popup, id] : popupObservers_)
        const_cast<ui::PopupMenu*>(popup)->removeObserver(id);
}

QWidget* FormWindow::widgetOf(const ui::Control& c) const {
    const auto it = widgets_.find(&c);
    return it == widgets_.end() ? nullptr : it->second.data();
}

void FormWindow::addControl(ui::Control& c) {
    if (auto* p = dynamic_cast<ui::PopupMenu*>(&c)) {
        popupObservers_[p] = p->addObserver([this, p](ui::Control&, const ui::Change& ch) {
            if (ch.prop == ui::Prop::Destroyed) {
                popupObservers_.erase(p);
                popups_.erase(p);
            } else if (ch.prop == ui::Prop::Popup) {
                showPopup(*p);
            }
        });
        return;
    }
    QWidget* w = CreateControlWidget(c, central_);
    if (!w) return;
    widgets_[&c] = w;
    if (c.width() <= 0 || c.height() <= 0) {
        // No bounds given: stack it below the previous one.
        const QSize hint = w->sizeHint();
        w->setGeometry(4, nextTop_, std::max(hint.width(), 120), hint.height());
        nextTop_ += hint.height() + 4;
    }
}

void FormWindow::showPopup(ui::PopupMenu& p) {
    auto& menu = popups_[&p];
    if (!menu) {
        menu = new QMenu(this);
        new MenuMirror(p, menu.data(), menu.data());
    }
    menu->popup(QPoint(p.popupX(), p.popupY()));
}

void FormWindow::refresh() {
    if (!form_) return;
    const Syncing s(syncing_);
    setWindowTitle(Q(form_->caption()));
    const bool top = keptOnTop();
    if (top != bool(windowFlags() & Qt::WindowStaysOnTopHint)) setWindowFlag(Qt::WindowStaysOnTopHint, top);
    Qt::WindowStates st = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (form_->windowState() == ui::WindowState::Minimized) st |= Qt::WindowMinimized;
    if (form_->windowState() == ui::WindowState::Maximized) st |= Qt::WindowMaximized;
    if (st != windowState()) setWindowState(st);
    setEnabled(form_->enabled());
    // Qt takes a new modality only at the next showing: hide a shown window first.
    const Qt::WindowModality modality = form_->isModal() ? Qt::ApplicationModal : Qt::NonModal;
    if (modality != windowModality()) {
        if (isVisible()) hide();
        setWindowModality(modality);
    }
    if (form_->visible() && !isVisible()) placeOnFirstShow();
    if (form_->visible() != isVisible()) {
        setVisible(form_->visible());
        if (!isVisible()) giveUpFocus();
    }
}

void FormWindow::giveUpFocus() {
    // A tool window hidden while it had the keyboard: the desktop gives the focus back to its owner without telling
    // Qt, which would go on sending the owner's keys to a control of the hidden window (a palette shown and hidden at
    // the start took the main window's Ctrl+F9). The focus leaves it and its owner becomes the active window.
    if (QWidget* fw = QApplication::focusWidget(); fw != nullptr && isAncestorOf(fw)) fw->clearFocus();
    // The owner: the nearest shown window it belongs to, else the main window.
    QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    while (owner != nullptr && !owner->isVisible())
        owner = owner->parentWidget() != nullptr ? owner->parentWidget()->window() : nullptr;
    if (owner == nullptr)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<FormWindow*>(w);
                f != nullptr && f->isVisible() && f->form_ != nullptr && f->form_ == ui::Application::MainForm())
                owner = f;
    if (QApplication::activeWindow() == this && !isVisible() && owner != nullptr) {
        owner->activateWindow();
        QApplication::setActiveWindow(owner);
    }
}

void FormWindow::onChange(const ui::Change& c) {
    switch (c.prop) {
    case ui::Prop::WindowState:
        if (syncing_) break;
        applyFrame();
        refresh();
        break;
    case ui::Prop::Caption:
    case ui::Prop::Visible:
    case ui::Prop::Enabled:
    case ui::Prop::Modal:
        refresh();
        break;
    case ui::Prop::Active:
        if (form_ && form_->active() && isVisible() && !isActiveWindow() && !syncing_) {
            const Syncing s(syncing_);
            activateWindow();
            raise();
        }
        break;
    case ui::Prop::Bounds:
        if (form_ && form_->width() > 0 && form_->height() > 0 && !syncing_) {
            applySize();
            const Syncing s(syncing_);
            if (placed_ && form_->windowState() == ui::WindowState::Normal) move(form_->left(), form_->top());
        }
        break;
    default:
        break;
    }
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The form decides (close query, close action); its visibility then hides this window.
    e->ignore();
    if (form_) form_->close();
}

void FormWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && form_ && !syncing_) {
        // Maximised or minimised by the user or the window system: the form hears of it.
        const Syncing s(syncing_);
        const Qt::WindowStates st = windowState();
        form_->setWindowState(st & Qt::WindowMinimized   ? ui::WindowState::Minimized
                              : st & Qt::WindowMaximized ? ui::WindowState::Maximized
                                                         : ui::WindowState::Normal);
    }
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !isVisible()) {
        // Made active after it was hidden (the desktop's activation came late): the owner takes the keys.
        QMetaObject::invokeMethod(this, [this] { giveUpFocus(); }, Qt::QueuedConnection);
        return;
    }
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // The tool windows this window owns come back in front of it, also on a desktop that does not keep them
        // there itself.
        for (FormWindow* owned : findChildren<FormWindow*>(Qt::FindDirectChildrenOnly))
            if (owned->isVisible()) owned->raise();
        if (form_ && !syncing_) {
            const Syncing s(syncing_);
            form_->activate();
        }
    }
}

bool FormWindow::keyReachedControl() const {
    // A key that a bound control's widget ignored travels up to this window: the control has seen it already.
    const Binding* b = Binding::of(QApplication::focusWidget());
    return b && b->widget() != this;
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    if (form_ && !keyReachedControl()) DeliverKeyPress(*form_, *e);
    e->accept();
}

void FormWindow::keyReleaseEvent(QKeyEvent* e) {
    if (form_ && !keyReachedControl()) DeliverKeyRelease(*form_, *e);
    e->accept();
}

// ---- front end ----

FrontEnd::FrontEnd() : dialogs_(std::make_unique<QtDialogBackend>()) {
    ui::Application::SetUiThread();
    // Something queued (from any thread) wakes the event loop once; nothing else does, apart from due timers.
    ui::Application::SetWaker([this] {
        QMetaObject::invokeMethod(
            &context_, [this] { pump(); }, Qt::QueuedConnection);
    });
    // Long work on the UI thread that calls ProcessMessages lets Qt paint and take input meanwhile.
    ui::Application::SetEventPump([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    timerWake_.setSingleShot(true);
    timerWake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timerWake_, &QTimer::timeout, &context_, [this] { pump(); });
    ui::Application::SetTimerHook([this] { armTimers(); });
    ui::Application::SetModalLoop([this](ui::Form& f) {
        attach(f)->refresh(); // shows the window, application-modal
        QEventLoop loop;
        auto done = [&f] { return f.modalResult() != ui::mrNone || !f.visible() || ui::Application::Terminated(); };
        const int id = f.addObserver([&](ui::Control&, const ui::Change& c) {
            if ((c.prop == ui::Prop::Modal || c.prop == ui::Prop::Visible) && done()) loop.quit();
        });
        if (!done()) loop.exec();
        f.removeObserver(id);
    });
    ui::SetDialogBackend(dialogs_.get());
    ui::Clipboard::SetBackend(
        [] {
            std::string text;
            ui::Application::Synchronize([&] { text = QGuiApplication::clipboard()->text().toStdString(); });
            return text;
        },
        [](const std::string& t) {
            ui::Application::Synchronize([&] {
                if (t.empty())
                    QGuiApplication::clipboard()->clear();
                else
                    QGuiApplication::clipboard()->setText(Q(t));
            });
        });
    // The clipboard's picture, as RGBA.
    ui::Clipboard::SetPictureBackend(
        [](ui::Bitmap& out) {
            ui::Application::Synchronize([&] {
                const QImage img = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGBA8888);
                if (img.isNull()) return;
                out.width = img.width();
                out.height = img.height();
                out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
                for (int y = 0; y < out.height; ++y)
                    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * out.width * 4, img.constScanLine(y),
                                static_cast<size_t>(out.width) * 4);
            });
            return !out.empty();
        },
        [](const ui::Bitmap& b) {
            ui::Application::Synchronize([&] {
                if (b.empty()) return;
                const QImage view(b.rgba.data(), b.width, b.height, b.width * 4, QImage::Format_RGBA8888);
                QGuiApplication::clipboard()->setImage(view.copy());
            });
        });
    // Anything queued before the front end existed is served once the loop runs.
    if (ui::Application::HasPending()) ui::Application::Queue([] {});
    armTimers();
}

FrontEnd::~FrontEnd() {
    timerWake_.stop();
    ui::Application::SetWaker(nullptr);
    ui::Application::SetEventPump(nullptr);
    ui::Application::SetTimerHook(nullptr);
    ui::Application::SetModalLoop(nullptr);
    ui::SetDialogBackend(nullptr);
    ui::Clipboard::SetBackend(nullptr, nullptr);
    ui::Clipboard::SetPictureBackend(nullptr, nullptr);
    for (auto& [form, w] : windows_)
        delete w.data();
}

void FrontEnd::pump() {
    ++wakeUps_;
    ui::Application::RunQueued();
    armTimers();
    if (ui::Application::Terminated()) QCoreApplication::exit(0);
}

void FrontEnd::armTimers() {
    const std::int64_t delay = ui::Application::NextTimerDelay();
    if (delay < 0) {
        timerWake_.stop();
        return;
    }
    timerWake_.start(static_cast<int>(std::min<std::int64_t>(delay, 24LL * 3600 * 1000)));
}

FormWindow* FrontEnd::attach(ui::Form& f) {
    // The window a tool window belongs to comes first.
    if (ui::Form* owner = f.popupParent(); owner != nullptr && owner != &f && !windowOf(*owner)) attach(*owner);
    auto& w = windows_[&f];
    if (!w) {
        w = new FormWindow(f);
        // A form made active before it had a window gets the desktop's focus now.
        if (f.visible() && f.active()) {
            w->activateWindow();
            w->raise();
        }
    }
    return w;
}

void FrontEnd::attachAll() {
    // The main window comes up last, so that it starts in front of the windows shown while the program was made.
    ui::Form* hoofd = ui::Application::MainForm();
    for (ui::Form* f : ui::Application::Forms())
        if (f != hoofd) attach(*f);
    if (hoofd != nullptr) attach(*hoofd);
}

FormWindow* FrontEnd::windowOf(const ui::Form& f) const {
    const auto it = windows_.find(&f);
    return it == windows_.end() ? nullptr : it->second.data();
}

QWidget* FrontEnd::widgetOf(const ui::Control& c) const {
    if (const ui::Form* owner = c.owner())
        if (FormWindow* w = windowOf(*owner)) return w->widgetOf(c);
    return nullptr;
}

int FrontEnd::exec() {
    if (ui::Application::Terminated()) return 0;
    return QApplication::exec();
}

void LoadDutchTranslations() {
    // Qt's own texts (standard buttons, file and input dialogs) in the program's language. Without the translation
    // files they stay English.
    static QTranslator* translator = nullptr;
    if (translator != nullptr) return;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::Dutch, QLocale::Netherlands), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return;
    }
    QCoreApplication::installTranslator(t);
    translator = t;
}

int RunDesktop(int& argc, char** argv, const std::function<void()>& createForms) {
    QApplication app(argc, argv);
    LoadDutchTranslations();
    FrontEnd frontEnd;
    if (createForms) createForms();
    frontEnd.attachAll();
    return frontEnd.exec();
}

} // namespace qv::qtfe
