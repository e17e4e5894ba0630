// Form: showing, activation, closing, modal showing, key dispatch to menus and controls.
#include "platform/ui/form.h"

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/stringgrid.h"

#include <algorithm>
#include <cctype>

namespace qv::ui {

namespace {
// Carries a window through showing, activation, closing and modal running, and routes its keys.
// Setters return early when nothing changes, then store the value and notify, so a receiver
// already sees the new state. Both close() and setModalResult() pass through closeAllowed(), where
// handlers can refuse. Key events use the focused control as target, but menus, form handlers and
// dialog buttons may take a key down before it gets there.
bool IsModifierKey(int key) {
    return key == vk::Shift || key == vk::Control || key == vk::Menu;
}

bool SameName(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The casts matter because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

Form::Form(std::string name, std::string caption) : Control(nullptr, std::move(name)), caption_(std::move(caption)) {
    // The qualified call skips Form::setVisible, which would run hide and activation logic on a
    // form not yet registered.
    Control::setVisible(false); // windows start hidden until shown
    setBounds(0, 0, 640, 480);
    Application::registerForm(this);
}

Form::~Form() {
    // Controls can outlive the form, so their back pointers are cleared before it goes.
    for (Control* c : controls_)
        c->owner_ = nullptr;
    Application::unregisterForm(this);
    for (Form* f : Application::Forms())
        if (f->popupParent_ == this) f->setPopupParent(nullptr);
}

void Form::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    notify(Prop::Caption);
}

void Form::setVisible(bool v) {
    if (v == visible()) return;
    Control::setVisible(v);
    if (v) {
        if (onShow) onShow();
        // onShow may have hidden the form again; then it must not become active.
        if (visible()) activate();
    } else {
        if (onHide) onHide();
        if (Application::ActiveForm() == this) Application::activateNextForm(this);
    }
}

bool Form::close() {
    if (modal_) {
        setModalResult(mrCancel);
        // The close handlers can refuse the cancel, which leaves the result at mrNone and makes
        // close() return false. When accepted, showModal() does the hiding.
        return modalResult_ != mrNone;
    }
    CloseAction action = CloseAction::Hide;
    if (!closeAllowed(action)) return false;
    // For the main form the action chosen by onClose is not looked at beyond None: even Minimize
    // terminates the application.
    if (Application::MainForm() == this) {
        Application::Terminate();
        hide();
    } else if (action == CloseAction::Minimize) {
        setWindowState(WindowState::Minimized);
    } else {
        hide();
    }
    return true;
}

int Form::showModal() {
    if (modal_) return mrCancel; // already modal: no second loop
    // Remembered before show(), which changes the active form.
    Form* previous = Application::ActiveForm();
    modalResult_ = mrNone;
    modal_ = true;
    notify(Prop::Modal);
    show();
    activate();
    Application::RunModalLoop(*this);
    // The loop can also end without a result having been set; callers then get mrCancel, never
    // mrNone.
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    const int result = modalResult_;
    // The result is copied and modal_ cleared before hide(), so an onHide handler that sets a
    // modal result neither changes the return value nor asks the close handlers again.
    modal_ = false;
    hide();
    notify(Prop::Modal);
    if (previous && previous != this && previous->visible()) previous->activate();
    return result;
}

void Form::setModalResult(int r) {
    // A result stored here has passed neither the close handlers nor a notification, and a later
    // one overwrites it.
    if (holdModal_ > 0) {
        modalResult_ = r;
        return;
    }
    // Ending a modal showing asks the close handlers, which may refuse.
    CloseAction action = CloseAction::Hide;
    // On refusal the old result stays and the modal loop goes on. Resetting to mrNone, or setting
    // a result on a non-modal form, asks nobody.
    if (modal_ && r != mrNone && !closeAllowed(action)) return;
    modalResult_ = r;
    notify(Prop::Modal);
}

bool Form::closeAllowed(CloseAction& action) {
    bool canClose = true;
    if (onCloseQuery) onCloseQuery(canClose);
    // onClose runs only after the query has agreed. Each call runs the handlers anew, so ask once
    // per attempt to close.
    if (!canClose) return false;
    action = CloseAction::Hide;
    if (onClose) onClose(action);
    return action != CloseAction::None;
}

void Form::activate() {
    if (!visible()) return;
    Application::SetActiveForm(this);
}

bool Form::active() const {
    return Application::ActiveForm() == this;
}

void Form::setActiveControl(Control* c) {
    if (c == activeControl_) return;
    // A control of another form is refused; nullptr passes and clears the focus.
    if (c && c->owner_ != this) return;
    Control* old = activeControl_;
    activeControl_ = c;
    if (old) {
        if (old->onExit) old->onExit();
        old->notify(Prop::Focus);
    }
    // onExit may have moved the focus on. If leaving A for B makes A's handler choose C, the
    // nested call has already exited B and entered C, so B must not get onEnter now.
    if (c && activeControl_ == c) {
        if (c->onEnter) c->onEnter();
        c->notify(Prop::Focus);
    }
}

void Form::setKeyPreview(bool k) {
    if (k == keyPreview_) return;
    keyPreview_ = k;
    notify(Prop::Options);
}

void Form::setWindowState(WindowState s) {
    if (s == windowState_) return;
    windowState_ = s;
    notify(Prop::WindowState);
}

void Form::setPosition(Position p) {
    if (p == position_) return;
    position_ = p;
    // Position, frame, title-bar buttons, stay-on-top and popup parent all report as WindowState,
    // so a receiver has to reread them all.
    notify(Prop::WindowState);
}

void Form::setBorderStyle(BorderStyle b) {
    if (b == borderStyle_) return;
    borderStyle_ = b;
    notify(Prop::WindowState);
}

void Form::setBorderIcons(BorderIcons b) {
    if (b == borderIcons_) return;
    borderIcons_ = b;
    notify(Prop::WindowState);
}

Button* Form::dialogButton(int key) const {
    for (Control* c : controls_) {
        auto* b = dynamic_cast<Button*>(c);
        if (!b || !b->visible() || !b->enabled()) continue;
        // With several matching buttons the one constructed first wins. Keys other than Enter and
        // Esc match none.
        if ((key == vk::Return && b->isDefault()) || (key == vk::Escape && b->cancel())) return b;
    }
    return nullptr;
}

void Form::setStayOnTop(bool s) {
    if (s == stayOnTop_) return;
    stayOnTop_ = s;
    notify(Prop::WindowState);
}

void Form::setPopupParent(Form* p) {
    if (p == popupParent_ || p == this) return;
    popupParent_ = p;
    notify(Prop::WindowState);
}

Control* Form::findControl(const std::string& name) const {
    for (Control* c : controls_)
        if (SameName(c->name(), name)) return c;
    return nullptr;
}

void Form::registerControl(Control* c) {
    controls_.push_back(c);
}

void Form::unregisterControl(Control* c) {
    std::erase(controls_, c);
    // Cleared directly instead of through setActiveControl, so no onExit runs for a control that
    // is leaving the form.
    if (activeControl_ == c) activeControl_ = nullptr;
}

void Form::deactivated() {
    if (onDeactivate) onDeactivate();
    notify(Prop::Active);
}

void Form::activated() {
    if (onActivate) onActivate();
    notify(Prop::Active);
}

void Form::dispatchKeyDown(KeyEvent& e) {
    Control* target = activeControl_;
    if (!IsModifierKey(e.key)) {
        const ShortCut sc = MakeShortCut(e.key, e.shift);
        MenuItem* item = nullptr;
        // The popup menu of the focused control is asked first, so it wins when the main menu uses
        // the same shortcut.
        if (target && target->popupMenu()) item = target->popupMenu()->findShortCut(sc);
        if (!item) item = menu_.findShortCut(sc);
        // The search starts at the root itself, which only holds the top-level items and is not a
        // command.
        if (item && item != &menu_) {
            e.consumed = true;
            item->click();
            return;
        }
    }
    if (keyPreview_ || !target) {
        // A disabled form drops the key here, but the menu shortcuts above have already had their
        // chance.
        if (!enabled()) return;
        if (onKeyDown) onKeyDown(e);
        if (e.handled()) return;
    }
    if ((e.key == vk::Return || e.key == vk::Escape) && e.shift == 0) {
        auto* grid = dynamic_cast<StringGrid*>(target);
        const bool keepsEnter = dynamic_cast<Memo*>(target) || grid || dynamic_cast<Button*>(target);
        const bool keepsEsc = grid && grid->editorMode();
        // With a memo focused, Enter goes to the memo while Esc still clicks the cancel button. A
        // grid keeps Enter always, but Esc only while its cell editor is open.
        if (e.key == vk::Return ? !keepsEnter : !keepsEsc) {
            if (Button* b = dialogButton(e.key)) {
                e.consumed = true;
                b->click();
                return;
            }
        }
    }
    if (target) target->keyDown(e);
}

void Form::dispatchKeyUp(KeyEvent& e) {
    Control* target = activeControl_;
    if (keyPreview_ || !target) {
        if (onKeyUp) onKeyUp(e);
        // Without a focused control the form is the last receiver, whether or not its handler took
        // the key.
        if (e.handled() || !target) return;
    }
    target->keyUp(e);
}

void Form::dispatchKeyPress(KeyPressEvent& e) {
    Control* target = activeControl_;
    if (keyPreview_ || !target) {
        if (onKeyPress) onKeyPress(e);
        if (e.handled() || !target) return;
    }
    target->keyPress(e);
}

} // namespace qv::ui
