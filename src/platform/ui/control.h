// Base of the headless window controls: name, bounds, visibility, focus, input events and change observers.
// Colours, key codes and shift states shared by every control live here too.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv::ui {

class Form;
class PopupMenu;

// Colours use the Windows layout 0x00BBGGRR so stored colour numbers keep their meaning.
using Color = std::uint32_t;
constexpr Color RGB(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr Color clDefault = 0x20000000; // "use the control's own colour"
constexpr Color clBlack = 0x000000;
constexpr Color clMaroon = 0x000080;
constexpr Color clGreen = 0x008000;
constexpr Color clOlive = 0x008080;
constexpr Color clNavy = 0x800000;
constexpr Color clPurple = 0x800080;
constexpr Color clTeal = 0x808000;
constexpr Color clGray = 0x808080;
constexpr Color clSilver = 0xC0C0C0;
constexpr Color clRed = 0x0000FF;
constexpr Color clLime = 0x00FF00;
constexpr Color clYellow = 0x00FFFF;
constexpr Color clBlue = 0xFF0000;
constexpr Color clFuchsia = 0xFF00FF;
constexpr Color clAqua = 0xFFFF00;
constexpr Color clWhite = 0xFFFFFF;

// Shift state of key and mouse events (bit set).
using ShiftState = unsigned;
constexpr ShiftState ssShift = 1;
constexpr ShiftState ssAlt = 2;
constexpr ShiftState ssCtrl = 4;
constexpr ShiftState ssLeft = 8;
constexpr ShiftState ssRight = 16;
constexpr ShiftState ssMiddle = 32;
constexpr ShiftState ssDouble = 64;

// Virtual key codes (Windows numbering; letters and digits are their upper-case ASCII codes).
namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32;
constexpr int Prior = 33, Next = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int Insert = 45, Delete = 46;
// The key that types the backslash (on keyboards where that takes AltGr too).
constexpr int Backslash = 220;
constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120, F10 = 121,
              F11 = 122, F12 = 123;
} // namespace vk

// Key down / key up: `key` is a virtual key code. A handler consumes the key by setting `consumed` (or key = 0).
struct KeyEvent {
    int key = 0;
    ShiftState shift = 0;
    bool consumed = false;
    bool handled() const { return consumed || key == 0; }
};

// Key press: one typed character (UTF-32). A handler consumes it by setting `consumed` (or ch = 0).
struct KeyPressEvent {
    char32_t ch = 0;
    bool consumed = false;
    bool handled() const { return consumed || ch == 0; }
};

enum class MouseButton { Left, Right, Middle };

struct MouseEvent {
    MouseButton button = MouseButton::Left;
    ShiftState shift = 0;
    int x = 0; // client coordinates of the control, pixels
    int y = 0;
};

// Mouse wheel: `delta` in eighths of a degree (one notch is 120, positive away from the user). A handler that
// used it sets `handled`; an unhandled wheel goes on to the form.
struct MouseWheelEvent {
    int delta = 0;
    ShiftState shift = 0;
    int x = 0; // client coordinates of the control, pixels
    int y = 0;
    bool handled = false;
};

// Where a control docks inside its container; docked controls are laid out by the container.
enum class Align { None, Top, Bottom, Left, Right, Client };

// Anchors (bit set): the container edges whose distance a control keeps when the container is resized.
using Anchors = unsigned;
constexpr Anchors akLeft = 1;
constexpr Anchors akTop = 2;
constexpr Anchors akRight = 4;
constexpr Anchors akBottom = 8;

// The mouse pointer shown over a control.
enum class Cursor { Default, Arrow, SizeWE, SizeNS, SizeAll, Cross };

// Font of a control: an empty name and size 0 keep the desktop's own; colour clDefault keeps the control's.
struct Font {
    std::string name;
    int size = 0; // points
    bool bold = false;
    bool italic = false;
    Color color = clDefault;
    // Direction of text drawn on a canvas, in tenths of a degree counter-clockwise: -900 runs it downward.
    int orientation = 0;
    bool operator==(const Font&) const = default;
};

// The desktop's font in bold, in the given colour.
inline Font BoldFont(Color color = clDefault) {
    Font f;
    f.bold = true;
    f.color = color;
    return f;
}

// What changed, for observers (the Qt front end). `index`/`col`/`row` narrow it down when >= 0.
enum class Prop {
    Any,
    Name,
    Bounds,
    Visible,
    Enabled,
    Focus,
    Caption, // Label, Button, CheckBox, Panel, Form, MenuItem caption; also Edit/Memo/ComboBox text
    Text,
    Items,        // list contents (col >= 0: the text of that line only)
    ItemInserted, // a list line was inserted at col
    ItemRemoved,  // list line col was deleted
    ItemIndex,    // current line / selection of a list
    Checked,
    Layout, // align, anchors
    Font,
    Cursor,
    Range, // min/max of gauge and track bar
    Position,
    Cells,     // grid cells (col/row >= 0: one cell)
    GridSize,  // row/column counts, fixed rows/columns
    ColWidths, // column widths and row heights
    Selection, // grid selection, row, column
    TopRow,    // grid scroll position
    EditorMode,
    Options,
    Style, // colours, fonts, drawing
    Shortcut,
    Children,    // menu items inserted or deleted
    WindowState, // form window state, stay-on-top
    Modal,       // form modal state / modal result
    Active,      // form activation
    Interval,
    Hint,
    Tag,
    Popup,     // a popup menu asks to be shown at (col, row) = screen (x, y)
    Destroyed, // sent from the base destructor: only the Control part is still valid
};

struct Change {
    Prop prop = Prop::Any;
    int col = -1; // or list index
    int row = -1;
};

// Controls belong to the UI thread: create, change and destroy them there (workers use Application::Synchronize).
class Control {
public:
    using Observer = std::function<void(Control&, const Change&)>;

    explicit Control(Form* owner = nullptr, std::string name = {});
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form* owner() const { return owner_; }
    const std::string& name() const { return name_; }
    void setName(std::string name);

    bool visible() const { return visible_; }
    virtual void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool e);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setBounds(int left, int top, int width, int height);
    void setLeft(int v) { setBounds(v, top_, width_, height_); }
    void setTop(int v) { setBounds(left_, v, width_, height_); }
    void setWidth(int v) { setBounds(left_, top_, v, height_); }
    void setHeight(int v) { setBounds(left_, top_, width_, v); }
    // The area children are placed in (the whole control; a form: its client area).
    int clientWidth() const { return width_; }
    int clientHeight() const { return height_; }

    // Docking inside the container (the parent control, or the form). Setting it lays the container out again.
    Align align() const { return align_; }
    void setAlign(Align a);
    Anchors anchors() const { return anchors_; }
    void setAnchors(Anchors a);
    // Lays out the docked children of this control (or form) in its client area: top, bottom, left and right
    // docked controls in creation order along the remaining edges, then the client-docked ones fill the rest.
    void realign();
    // The visual controls whose container is this control (for a form: those without a parent control).
    std::vector<Control*> children() const;
    // Whether the control has a place on screen (menus, timers and forms have not).
    virtual bool isVisual() const { return true; }

    const Font& font() const { return font_; }
    void setFont(const Font& f);
    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor c);

    const std::string& hint() const { return hint_; }
    void setHint(std::string h);
    int tag() const { return tag_; }
    void setTag(int t);

    // Optional container (a Panel) for layout by the front end.
    Control* parentControl() const { return parent_; }
    void setParentControl(Control* p);

    PopupMenu* popupMenu() const { return popup_; }
    void setPopupMenu(PopupMenu* m);

    // Focus: makes this control its form's active control (onExit of the previous one, then onEnter).
    void setFocus();
    bool focused() const;

    // Runs onClick, also when the control is hidden or disabled (as code calls it).
    virtual void click();

    // Input from the user (front end or tests). They return false when the control is disabled.
    bool keyDown(KeyEvent& e);
    bool keyUp(KeyEvent& e);
    bool keyPress(KeyPressEvent& e);
    void mouseDown(const MouseEvent& e);
    void mouseMove(const MouseEvent& e);
    void mouseUp(const MouseEvent& e);
    void dblClick();
    // Runs onMouseWheel; an unhandled wheel goes on to the owner form's handler. Returns whether it was handled.
    bool mouseWheel(MouseWheelEvent& e);

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::function<void(KeyEvent&)> onKeyDown;
    std::function<void(KeyEvent&)> onKeyUp;
    std::function<void(KeyPressEvent&)> onKeyPress;
    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(const MouseEvent&)> onMouseMove;
    std::function<void(const MouseEvent&)> onMouseUp;
    std::function<void(MouseWheelEvent&)> onMouseWheel;

    // Observers of state changes; the id removes it again. Safe to add/remove from inside a notification.
    int addObserver(Observer fn);
    void removeObserver(int id);
    bool hasObservers() const { return liveObservers_ > 0; }

    // Kind name for the front end ("StringGrid", "Button", ...).
    virtual const char* kind() const { return "Control"; }

protected:
    void notify(Prop p, int col = -1, int row = -1);
    // Called after the bounds changed (before observers hear of it).
    virtual void boundsChanged() {}
    // Moves anchored children after this container's client area changed size, then lays out docked ones.
    void containerResized(int oldWidth, int oldHeight);
    // Lays out the container this control docks in (after its own dock, size or visibility changed).
    void realignContainer();
    // Called after the size changed and the children were laid out.
    virtual void sizeChanged() {}
    // Default key handling after the handlers (grid navigation etc.).
    virtual void defaultKeyDown(KeyEvent&) {}
    virtual void defaultKeyPress(KeyPressEvent&) {}
    Form* owner_ = nullptr;

private:
    friend class Form;
    struct ObserverSlot {
        int id;
        Observer fn;
        bool removed;
    };
    std::string name_;
    bool visible_ = true;
    bool enabled_ = true;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::string hint_;
    int tag_ = 0;
    Control* parent_ = nullptr;
    PopupMenu* popup_ = nullptr;
    Align align_ = Align::None;
    Anchors anchors_ = akLeft | akTop;
    Font font_;
    Cursor cursor_ = Cursor::Default;
    bool aligning_ = false;
    std::vector<std::unique_ptr<ObserverSlot>> observers_; // stable slots: observers may add observers
    int nextObserverId_ = 1;
    int liveObservers_ = 0;
    int notifyDepth_ = 0;
};

} // namespace qv::ui
