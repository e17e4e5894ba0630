// Key translation between Qt and the window layer.
#include "platform/qt/keys.h"

#include <QKeyEvent>

namespace qv::qtfe {

// Translates Qt input into the window layer's key codes, shift bits and mouse buttons, and
// window-layer shortcuts back into Qt key sequences. The functions keep no state; ToKeyEvent
// builds on VirtualKey and ShiftOf, while ToKeySequence runs the opposite way with a switch of its
// own, so a key added to one direction has to be added to the other separately. Letters, digits
// and F1 to F12 are mapped by their offset within a contiguous range, the rest case by case.
int VirtualKey(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return ui::vk::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return ui::vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return ui::vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ui::vk::Return;
    case Qt::Key_Shift:
        return ui::vk::Shift;
    case Qt::Key_Control:
        return ui::vk::Control;
    case Qt::Key_Alt:
        return ui::vk::Menu;
    case Qt::Key_Escape:
        return ui::vk::Escape;
    case Qt::Key_Space:
        return ui::vk::Space;
    case Qt::Key_PageUp:
        return ui::vk::Prior;
    case Qt::Key_PageDown:
        return ui::vk::Next;
    case Qt::Key_End:
        return ui::vk::End;
    case Qt::Key_Home:
        return ui::vk::Home;
    case Qt::Key_Left:
        return ui::vk::Left;
    case Qt::Key_Up:
        return ui::vk::Up;
    case Qt::Key_Right:
        return ui::vk::Right;
    case Qt::Key_Down:
        return ui::vk::Down;
    case Qt::Key_Insert:
        return ui::vk::Insert;
    case Qt::Key_Delete:
        return ui::vk::Delete;
    case Qt::Key_Backslash:
        return ui::vk::Backslash;
    default:
        return 0;
    }
}

// Keyboard modifiers and held mouse buttons share one bit set. Key events leave the buttons at
// their default, so they carry keyboard bits alone.
ui::ShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
    ui::ShiftState s = 0;
    if (mods & Qt::ShiftModifier) s |= ui::ssShift;
    if (mods & Qt::ControlModifier) s |= ui::ssCtrl;
    if (mods & Qt::AltModifier) s |= ui::ssAlt;
    if (buttons & Qt::LeftButton) s |= ui::ssLeft;
    if (buttons & Qt::RightButton) s |= ui::ssRight;
    if (buttons & Qt::MiddleButton) s |= ui::ssMiddle;
    return s;
}

ui::KeyEvent ToKeyEvent(const QKeyEvent& e) {
    ui::KeyEvent k;
    k.key = VirtualKey(e.key());
    k.shift = ShiftOf(e.modifiers());
    // Qt reports Shift+Tab as its own key, which VirtualKey folds into Tab. The shift bit is then
    // all that tells backward from forward, so it is set whatever the modifiers say.
    if (e.key() == Qt::Key_Backtab) k.shift |= ui::ssShift;
    return k;
}

ui::MouseButton ButtonOf(Qt::MouseButton b) {
    // Whatever is neither right nor middle counts as left, including the NoButton that Qt gives
    // for mouse moves; the held buttons are in the shift state.
    if (b == Qt::RightButton) return ui::MouseButton::Right;
    if (b == Qt::MiddleButton) return ui::MouseButton::Middle;
    return ui::MouseButton::Left;
}

QKeySequence ToKeySequence(ui::ShortCut sc) {
    if (sc == 0) return {};
    // The low byte is the key, and the modifier flags are tested on the whole value below. For
    // Ctrl+S, 'S' - 'A' is 18, Key_A + 18 is Key_S, and scCtrl adds Qt::CTRL.
    const int vkey = sc & 0xFF;
    int key = 0;
    if (vkey >= 'A' && vkey <= 'Z')
        key = Qt::Key_A + (vkey - 'A');
    else if (vkey >= '0' && vkey <= '9')
        key = Qt::Key_0 + (vkey - '0');
    else if (vkey >= ui::vk::F1 && vkey <= ui::vk::F12)
        key = Qt::Key_F1 + (vkey - ui::vk::F1);
    else {
        switch (vkey) {
        case ui::vk::Back:
            key = Qt::Key_Backspace;
            break;
        case ui::vk::Tab:
            key = Qt::Key_Tab;
            break;
        case ui::vk::Return:
            key = Qt::Key_Return;
            break;
        case ui::vk::Escape:
            key = Qt::Key_Escape;
            break;
        case ui::vk::Space:
            key = Qt::Key_Space;
            break;
        case ui::vk::Prior:
            key = Qt::Key_PageUp;
            break;
        case ui::vk::Next:
            key = Qt::Key_PageDown;
            break;
        case ui::vk::End:
            key = Qt::Key_End;
            break;
        case ui::vk::Home:
            key = Qt::Key_Home;
            break;
        case ui::vk::Left:
            key = Qt::Key_Left;
            break;
        case ui::vk::Up:
            key = Qt::Key_Up;
            break;
        case ui::vk::Right:
            key = Qt::Key_Right;
            break;
        case ui::vk::Down:
            key = Qt::Key_Down;
            break;
        case ui::vk::Insert:
            key = Qt::Key_Insert;
            break;
        case ui::vk::Delete:
            key = Qt::Key_Delete;
            break;
        default:
            // A key without a mapping drops the modifiers too, giving an empty sequence.
            return {};
        }
    }
    int mods = 0;
    if (sc & ui::scShift) mods |= Qt::SHIFT;
    if (sc & ui::scCtrl) mods |= Qt::CTRL;
    if (sc & ui::scAlt) mods |= Qt::ALT;
    return QKeySequence(key | mods);
}

} // namespace qv::qtfe
