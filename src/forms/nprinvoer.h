// The single-compartment input window; the scenario calculation writes its search step, radiation and counter
// line into three of its fields.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qv {

class TNPR : public ui::Form {
public:
    TNPR();

    ui::Label Label15{this, "Label15"}; // "Hoogte  [m]" or "Afstand [m]", beside veiligedit
    ui::Label lblStraling{this, "lblStraling"};
    ui::Label lblStatus{this, "lblStatus"};
    ui::Edit veiligedit{this, "veiligedit"};     // search step, "0.000"
    ui::Edit stralingedit{this, "stralingedit"}; // radiation, "0.00"
    ui::Edit statusedit{this, "statusedit"};     // counter line
};

extern TNPR* NPR;

} // namespace qv
