// A label whose caption breaks into lines at its width; the lines its height cannot hold are reached by scrolling,
// so that a long caption can be read whole.
#pragma once

#include "platform/ui/controls.h"

namespace qv::ui {

class WrapLabel : public Label {
public:
    using Label::Label;
    const char* kind() const override { return "WrapLabel"; }
};

} // namespace qv::ui
