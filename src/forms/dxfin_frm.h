// The DXF import window; here its file dialog.
#pragma once

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace qv {

class Tdxfin_form : public ui::Form {
public:
    Tdxfin_form();

    ui::OpenDialog OpenDialog1;
};

extern Tdxfin_form* dxfin_form;

} // namespace qv
