// The tool palette of the 3D view; here its underlay chooser.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qv {

class Tsnelbuttonform : public ui::Form {
public:
    Tsnelbuttonform();

    // Underlay chooser: "" , "nieuwe plattegrond", "nieuw gevelaanzicht", then the underlay names.
    ui::ComboBox combo_plattegrond{this, "combo_plattegrond"};
};

extern Tsnelbuttonform* snelbuttonform;

} // namespace qv
