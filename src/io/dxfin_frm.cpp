// The DXF import window.
#include "forms/dxfin_frm.h"

namespace qv {

Tdxfin_form::Tdxfin_form() : ui::Form("dxfin_form", "dxfin_form") {
    setClientSize(420, 300);
    setPosition(ui::Position::ScreenCenter);
}

} // namespace qv
