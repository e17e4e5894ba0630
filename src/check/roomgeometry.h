// The compartment geometry builder: turns a compartment's facade ring into a closed plan outline at floor level,
// decides per wall whether its facade runs against the ring, and checks that the ring encloses a room.
#pragma once

namespace qv {

// Builds the outline of compartment `brandruimte` (1-based) into the shared scratch polygon `tesspunten` with its
// count in the compartment's `nrpos` (0: no usable outline), and fills the ring's wall records. With rapporteer
// the findings go to the error list and the error table; without it most only keep the outline from being used.
// True only when the triangulation of the outline passes the final validation.
bool MaakBrandruimteGeometrie(int brandruimte, bool rapporteer);

} // namespace qv
