// Whether the Ctrl key went up with no other key pressed while it was down. Windows that close on Ctrl alone use it,
// so that Ctrl+V or Ctrl+C typed into one of their fields keeps them open.
#pragma once

#include "platform/ui/control.h"

namespace qv::ui {

class LoneCtrl {
public:
    // Every key down: Ctrl starts a press, any other key spoils it.
    void keyDown(int key) { alone_ = key == vk::Control; }
    // Every key up: true when this is Ctrl going up after a press of Ctrl alone.
    bool releasedAlone(int key) {
        if (key != vk::Control) return false;
        const bool alone = alone_;
        alone_ = false;
        return alone;
    }
    void reset() { alone_ = false; }

private:
    bool alone_ = false;
};

} // namespace qv::ui
