// The flame of a burning wall opening with an overhang slab above it: the builder of the editions from 2020 on and
// the one of the earlier path.
#pragma once

#include "model/declaratie_type.h"

namespace qv {

// Editions from 2020 on: dimensions from BerekenVlamparameters, a path under the slab, around its edge, past it and
// up in front of it; corner points 1 to 24, facets 0 to 21 (nrvlamvlak 21), the height profile VlamStartY,
// VlamTipY and dTdH, stap[0..4], and the slab with the slab's own thickness over the opening's width as
// construction facets 1 to 5 (active, nrConstructievlak 5). Facet temperatures follow the height profile.
void MaakVlamOverstek2020(int brandruimte, TOpening& opening);

// The earlier path: dimensions by the window rules without the continuous-facade rules; corner points 1 to 20,
// facets 0 to 17 (nrvlamvlak 17), stap[0..3] and the slab, 0.01 m thick and widened on both sides, as construction
// facets 1 to 5 (inactive; nrConstructievlak is left as it was). Also sets the opening's Tf.
void MaakVlamOverstek(int brandruimte, TOpening& opening);

} // namespace qv
