// The underlay tracing window.
#include "io/bitmapfrm.h"

namespace qv {

Tbitmapform* bitmapform = nullptr;

Tbitmapform::Tbitmapform() : ui::Form("bitmapform", "bitmapform") {
    setClientSize(800, 600);
    setPosition(ui::Position::ScreenCenter);
}

} // namespace qv
