// The underlay tracing window.
#include "forms/bitmapfrm.h"

namespace qv {

Tbitmapform::Tbitmapform() : ui::Form("bitmapform", "bitmapform") {
    setClientSize(800, 600);
    setPosition(ui::Position::ScreenCenter);
}

} // namespace qv
