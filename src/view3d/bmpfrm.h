// The picture export window; here its project fields.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qv {

class Tbmp_form : public ui::Form {
public:
    Tbmp_form();

    // The caption fields of the picture, each beside its label, on one panel.
    ui::Panel PanelOmschrijving{this, "PanelOmschrijving"};
    ui::Label lblProjectnummer{this, "lblProjectnummer"};
    ui::Label lblProjectomschrijving{this, "lblProjectomschrijving"};
    ui::Label lblVariant{this, "lblVariant"};
    ui::Edit Edit2{this, "Edit2"}; // project number
    ui::Edit Edit3{this, "Edit3"}; // project name
    ui::Edit Edit4{this, "Edit4"}; // variant
};

extern Tbmp_form* bmp_form;

} // namespace qv
