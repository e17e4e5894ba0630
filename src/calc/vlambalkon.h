// The flame of a burning wall opening with a balcony above it, for the editions before 2020 and the other rule sets
// of the earlier path.
#pragma once

#include "model/declaratie_type.h"

namespace qv {

// Builds the balcony flame of `opening` from compartment brandruimtes[brandruimte] (1-based): the flame leaves the
// opening, runs under the balcony, turns around its front edge, bends back over it and rises along the facade.
// Writes nfrac (without calc_neutraal), Zi, Pvi, Xi, Toi, stap[0..5], corner points 1 to 33, facets 0 to 25
// (nrvlamvlak 25) and construction facet 1, the balcony's underside (nrConstructievlak 1). The opening's Tf is not
// written. A compartment index outside the table does nothing; an opening without width or height is an input error
// and gets no flame.
void MaakVlamBalkon(int brandruimte, TOpening& opening);

} // namespace qv
