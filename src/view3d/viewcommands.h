// The view commands of the 3D window that the drawing and picking code share: the crossing of a line of sight with
// the horizontal drawing plane and the number of the next automatic opening name.
#pragma once

#include "forms/vectorj.h"

namespace qv {

// The line through p and q against the horizontal plane Y = tekenniveau: (u, X, Z) with the crossing at
// q + u * (q - p); (1, -1, -1) for a line parallel to the plane.
TVectorj SnijSegmentMetHulpvlak(const TVectorj& p, const TVectorj& q);

// The number for the next automatic opening name "O" + number: one more than the highest number among the
// openings named "O" or "o" followed by digits only (names compare without case); 1 when there is none.
int VolgendOpeningNummer();

} // namespace qv
