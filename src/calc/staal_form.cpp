// The steel-heating tool window.
#include "forms/staal_form.h"

namespace qv {

Tstaal_frm::Tstaal_frm() : ui::Form("staal_frm", "staal_frm") {
    setClientSize(420, 300);
    setPosition(ui::Position::ScreenCenter);
}

} // namespace qv
