// The three opening tools of the bulk editing window: make each selected opening fill its facade, mirror each one
// within its facade, and select the openings lying between the last two selected ones.
#pragma once

namespace qv {

// Each selected opening (the 3D window's opening selection) that is no roof opening and is the only opening of its
// compartment on its facade spans the facade between its inner corners, less 1 mm at each end; unless alleenbreed,
// it also starts at the floor with the compartment's height. Openings whose compartment is not found or whose
// facade has no corner points are left as they are and named in the message. One undo step, then the 3D update.
void OpeningenGevelvullend(bool alleenbreed, bool selectieHandhaven);

// Each selected opening that is no roof opening moves to its mirror position within its facade. One undo step,
// then the 3D update.
void OpeningenSpiegelen(bool selectieHandhaven);

// Adds to the 3D selection every opening of a painted facade whose lower-left or upper-right corner or centre lies
// in the plane of the second-last selected opening and between it and the last one; the last one stays last.
// False, with the message, when fewer than two openings are selected.
bool TussenliggendeOpeningenSelecteren();

} // namespace qv
