// The 3D viewer's mouse-up: the click test and the choice of the click action.
#include <cstdlib>

#include "forms/info.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "view3d/picking.h"

namespace qv {

void Tvisualform::GLSceneViewer1MouseUp(const ui::MouseEvent& e) {
    if (info != nullptr) info->Label2.setCaption("");
    bindex = 0;
    // A movement of more than 2 pixels since the press was a drag.
    if (std::abs(gdx - e.x) > 2 || std::abs(gdy - e.y) > 2) return;

    const bool links = e.button == ui::MouseButton::Left;
    const bool rechts = e.button == ui::MouseButton::Right;
    const ui::ShiftState toetsen = e.shift & (ui::ssShift | ui::ssAlt | ui::ssCtrl);
    if (tekenopties.geveltekenen && links) {
        GevelKlik();
    } else if (tekenopties.ramentekenen && links) {
        OpeningKlik();
    } else if (gekozengevel.empty()) {
        if (!rechts) return;
        if (tekenopties.geveltekenen && tekenactief == 1)
            EindeGevelketen();
        else
            OptiesBijMuis(e);
    } else if (links && (toetsen == ui::ssCtrl || toetsen == (ui::ssShift | ui::ssCtrl))) {
        OpeningenToevoegenKlik(toetsen);
    } else {
        ObjectKlik(e);
    }
}

} // namespace qv
