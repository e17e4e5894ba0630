// The 15 facets of a window-type flame over its 18 corner points: the layout shared by the window flames of every
// edition, the dormer flame and the roof-window flame.
#pragma once

#include "model/declaratie_type.h"

namespace qv {

// Fills facets 0 to 14 of the opening from hoekpunten 1 to 18: corners, atemp and ctemp from the temperatures of
// corners a and c (facets 0 and 1, the opening itself, at Topening), normals, all active, facets 9, 10, 13 and 14
// triangles and the others parallelograms. Switching facets off is left to the caller.
void VulRaamvlamvlakken(TOpening& opening, double Topening);

} // namespace qv
