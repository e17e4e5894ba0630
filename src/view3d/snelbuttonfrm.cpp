// The tool palette of the 3D view.
#include "view3d/snelbuttonfrm.h"

namespace qv {

Tsnelbuttonform* snelbuttonform = nullptr;

Tsnelbuttonform::Tsnelbuttonform() : ui::Form("snelbuttonform", "snelbuttonform") {
    combo_plattegrond.setStyle(ui::ComboStyle::DropDownList);
    combo_plattegrond.setItems({"", "nieuwe plattegrond", "nieuw gevelaanzicht"});
    combo_plattegrond.setItemIndex(0);
}

} // namespace qv
