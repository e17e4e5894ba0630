// Conversions of window-layer texts and colours into their Qt forms, shared by the widgets, views and dialogs.
#pragma once

#include "platform/ui/control.h"

#include <QColor>
#include <QString>
#include <string>

namespace qv::qtfe {

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A window-layer colour (0x00BBGGRR) as a Qt colour.
inline QColor ToQColor(ui::Color c) {
    return QColor(ui::RedOf(c), ui::GreenOf(c), ui::BlueOf(c));
}

} // namespace qv::qtfe
