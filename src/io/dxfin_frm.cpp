// The DXF import window.
#include "io/dxfin_frm.h"

namespace qv {

Tdxfin_form* dxfin_form = nullptr;

Tdxfin_form::Tdxfin_form() : ui::Form("dxfin_form", "dxfin_form") {
    setClientSize(420, 300);
    setPosition(ui::Position::ScreenCenter);
}

} // namespace qv
