// The 3D viewer's mouse-up: the click test, the right click on a selected opening that opens the bulk editor, and
// the right clicks on a facade that open the facade editor.
#include <cstdlib>

#include "forms/editgevel.h"
#include "forms/selecteditfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "view3d/picking.h"

namespace qv {

void Tvisualform::GLSceneViewer1MouseUp(const ui::MouseEvent& e) {
    bindex = 0;
    // A movement of more than 2 pixels since the press was a drag.
    if (std::abs(gdx - e.x) > 2 || std::abs(gdy - e.y) > 2) return;
    if (gekozengevel.empty() || e.button != ui::MouseButton::Right) return;

    // Right click on an object.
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
