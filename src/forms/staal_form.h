// The steel-heating tool window; its open dialog names the steel data files that the input screen reads.
#pragma once

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace qv {

class Tstaal_frm : public ui::Form {
public:
    Tstaal_frm();

    ui::OpenDialog OpenDialog1;
};

extern Tstaal_frm* staal_frm;

} // namespace qv
