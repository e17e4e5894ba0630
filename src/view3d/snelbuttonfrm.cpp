// The tool palette of the 3D view.
#include "forms/snelbuttonfrm.h"

namespace qv {

Tsnelbuttonform::Tsnelbuttonform() : ui::Form("snelbuttonform", "Sneltoets") {
    // A narrow palette beside the 3D screen, at the left edge below its top panel.
    setStayOnTop(true);
    setKeyPreview(true);
    setBorderStyle(ui::BorderStyle::Single);
    setBounds(0, 100, 225, 42);
    combo_plattegrond.setBounds(8, 10, 209, 22);
    combo_plattegrond.setStyle(ui::ComboStyle::DropDownList);
    combo_plattegrond.setItems({"", "nieuwe plattegrond", "nieuw gevelaanzicht"});
    combo_plattegrond.setItemIndex(0);
}

} // namespace qv
