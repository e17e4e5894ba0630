// Translation of Qt key and mouse events into the window layer's key codes, shift states and mouse buttons.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/menu.h"

#include <QKeySequence>
#include <Qt>

class QKeyEvent;
class QMouseEvent;

namespace qv::qtfe {

// Virtual key code of a Qt key (0 when it has none).
int VirtualKey(int qtKey);
ui::ShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton);
ui::KeyEvent ToKeyEvent(const QKeyEvent& e);
ui::MouseButton ButtonOf(Qt::MouseButton b);
// The shortcut as a Qt key sequence, for showing it in menus.
QKeySequence ToKeySequence(ui::ShortCut sc);

} // namespace qv::qtfe
