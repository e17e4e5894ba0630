// The drawing modes of the 3D view and their snapping: the palette's mode switches and what they set.
#include "forms/snelbuttonfrm.h"

#include <initializer_list>

namespace qv {

void Tsnelbuttonform::PlaatsTekenpaneel() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Panel5, &cb_tekengevel, &cb_tekenraam, &cb_hulplijnen,
                                                              &cb_snapgrid, &cb_snaphoek, &snaptekst, &cb_plakafstand})
        c->setVisible(false);
}

} // namespace qv
