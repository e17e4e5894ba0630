// The steel-heating tool window.
#include "calc/staal_form.h"

namespace qv {

Tstaal_frm* staal_frm = nullptr;

Tstaal_frm::Tstaal_frm() : ui::Form("staal_frm", "staal_frm") {
    setClientSize(420, 300);
    setPosition(ui::Position::ScreenCenter);
}

} // namespace qv
