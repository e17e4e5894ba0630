// Clicks on objects in the 3D viewer: the right click on a selected opening that opens the bulk editor, the right
// clicks on a facade that open the facade editor, and the display options window at the pointer.
#include "forms/editgevel.h"
#include "forms/selecteditfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "view3d/picking.h"

namespace qv {

void Tvisualform::OptiesBijMuis(const ui::MouseEvent&) {}

void Tvisualform::ObjectKlik(const ui::MouseEvent& e) {
    if (e.button != ui::MouseButton::Right) return;
    Label1.setVisible(true);
    const int o = FindOpeningByName(gekozengevel);
    geselecteerdeopening = o;
    const int g = o != -1 && muisisopening ? 0 : ZoekGevel(gekozengevel);
    if (o != -1 && muisisopening && selecteditform != nullptr && o >= 1 && o < static_cast<int>(openingen.size()) &&
        openingen[static_cast<size_t>(o)].selected) {
        // Bulk edit of the selection.
        selecteditform->PreFormActivate();
        selecteditform->showModal();
    } else if (g > 0 && !muisisopening && g < static_cast<int>(gevels.size())) {
        const ui::ShiftState toetsen = e.shift & (ui::ssShift | ui::ssAlt | ui::ssCtrl);
        if (gevels[static_cast<size_t>(g)].selected || (ListBox2.count() > 0 && toetsen == ui::ssCtrl)) {
            laatsteformulier = "visualform";
            editgevel->showModal();
        }
    }
    Label1.setVisible(false);
    if (visible()) activate();
}

} // namespace qv
