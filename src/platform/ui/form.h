// Form: a window with caption, visibility, activation, closing (refusable), modal showing with a modal result,
// key preview, window state and stay-on-top flag. It keeps the list of its controls and its main menu.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/menu.h"

#include <string>
#include <vector>

namespace qv::ui {

class Button;

// Modal results.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;
constexpr int mrAll = 8;
constexpr int mrNoToAll = 9;
constexpr int mrYesToAll = 10;

enum class WindowState { Normal, Minimized, Maximized };
// Where a window appears when it is first shown: at its own left and top, where the desktop puts it, centred on
// the screen, or centred on the main window.
enum class Position { Designed, Default, ScreenCenter, MainFormCenter };
// Frame of a window: resizable, fixed size, fixed-size dialog, small tool-window title, or no frame at all.
enum class BorderStyle { Sizeable, Single, Dialog, ToolWindow, SizeToolWin, None };
// Title-bar buttons (bit set); without biSystemMenu the window has no close button.
using BorderIcons = unsigned;
constexpr BorderIcons biSystemMenu = 1;
constexpr BorderIcons biMinimize = 2;
constexpr BorderIcons biMaximize = 4;
enum class CloseAction { None, Hide, Free, Minimize };

class Form : public Control {
public:
    explicit Form(std::string name = {}, std::string caption = {});
    ~Form() override;
    const char* kind() const override { return "Form"; }
    bool isVisual() const override { return false; }

    // Geometry: left() and top() are the window's screen position, width() and height() the size of its client
    // area (below the menu bar), in which the controls lie. A user's resize arrives here too and fires onResize.
    void setClientSize(int width, int height) { setBounds(left(), top(), width, height); }
    Position position() const { return position_; }
    void setPosition(Position p);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle b);
    BorderIcons borderIcons() const { return borderIcons_; }
    void setBorderIcons(BorderIcons b);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);

    // Showing: show() makes the form visible (onShow) and active, and brings a form that is visible already to the
    // front as the active one; hide() hides it (onHide).
    void setVisible(bool v) override;
    void show() {
        if (visible())
            activate();
        else
            setVisible(true);
    }
    void showForm() { show(); } // same as show()
    // Closing asks onCloseQuery (which may refuse), then onClose decides the action (default Hide). Returns
    // whether the form closed. Closing the application's main form terminates the application.
    bool close();
    // Shows the form modally: runs the application's modal loop until a modal result is set or the form is
    // closed; returns the result (mrCancel when closed without one). The form is hidden afterwards.
    int showModal();
    bool isModal() const { return modal_; }
    int modalResult() const { return modalResult_; }
    // While modal, a non-zero result ends the modal loop once the close handlers agree.
    void setModalResult(int r);

    // Activation (the application keeps the active form); a hidden form cannot be activated.
    void activate();
    bool active() const;
    Control* activeControl() const { return activeControl_; }
    void setActiveControl(Control* c); // onExit of the old, onEnter of the new control

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool k);
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s);
    bool stayOnTop() const { return stayOnTop_; }
    void setStayOnTop(bool s);
    // The window this one belongs to as its tool window (nullptr: none): the desktop keeps it in front of that
    // window, also where it ignores stay-on-top. Cleared when that window is destroyed.
    Form* popupParent() const { return popupParent_; }
    void setPopupParent(Form* p);

    // Main menu: the top-level items are the sub-items of this root.
    MenuItem& mainMenu() { return menu_; }
    const MenuItem& mainMenu() const { return menu_; }

    // Controls constructed with this form as owner, in construction order.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* findControl(const std::string& name) const; // case-insensitive

    // Keyboard input for the focused control (or the form itself when none): menu shortcuts first (the control's
    // popup menu, then the main menu), then the form's key handlers when keyPreview is set; then Enter clicks the
    // default button (unless a memo, grid or button has the focus) and Esc the cancel button (unless a grid's cell
    // editor is open); otherwise the control.
    void dispatchKeyDown(KeyEvent& e);
    void dispatchKeyUp(KeyEvent& e);
    void dispatchKeyPress(KeyPressEvent& e);

    std::function<void()> onShow;
    std::function<void()> onHide;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void(bool& canClose)> onCloseQuery;
    std::function<void(CloseAction& action)> onClose;
    std::function<void()> onResize;

protected:
    void sizeChanged() override {
        if (onResize) onResize();
    }

private:
    friend class Control;
    friend class Application;
    friend class Button;
    void registerControl(Control* c);
    void unregisterControl(Control* c);
    void activated();
    void deactivated();
    // Asks onCloseQuery, then onClose (`action` starts as Hide); false when either refuses.
    bool closeAllowed(CloseAction& action);
    // The visible, enabled default (Enter) or cancel (Esc) button, nullptr when none.
    Button* dialogButton(int key) const;

    std::string caption_;
    bool modal_ = false;
    int modalResult_ = mrNone;
    int holdModal_ = 0; // > 0 while a button's click handler runs: results are only stored
    Control* activeControl_ = nullptr;
    bool keyPreview_ = false;
    WindowState windowState_ = WindowState::Normal;
    bool stayOnTop_ = false;
    Form* popupParent_ = nullptr;
    Position position_ = Position::Designed;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    BorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    MenuItem menu_;
    std::vector<Control*> controls_;
};

} // namespace qv::ui
