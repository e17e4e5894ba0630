// The compartment geometry builder: turns a compartment's facade ring into a closed plan outline at floor level,
// decides per wall whether its facade runs against the ring, and checks that the ring encloses a room.
#pragma once

#include <span>
#include <vector>

#include "model/declaratie_type.h"

namespace qv {

// Builds the outline of compartment `brandruimte` (1-based) into the shared scratch polygon `tesspunten` with its
// count in the compartment's `nrpos` (0: no usable outline), and fills the ring's wall records. With rapporteer
// the findings go to the error list and the error table; without it most only keep the outline from being used.
// True only when the triangulation of the outline passes the final validation.
bool MaakBrandruimteGeometrie(int brandruimte, bool rapporteer);
// The same with the roof openings of the model given as DakopeningenVanModel() gives them, for a pass that builds
// many compartments while the openings stay as they are.
bool MaakBrandruimteGeometrie(int brandruimte, bool rapporteer, std::span<const int> dakopeningen);
// The ring of the compartment closes: it has three facades or more and the bottom edges of every two consecutive
// ones meet as the builder requires (not parallel, at an end of one of them, within both). A compartment whose ring
// does not close has no floor, no area and no fire. Reads the facades only; the builder reports why.
bool RingSluit(int brandruimte);
bool RingSluit(const Tbrandruimte& ruimte);
// The openings 1..nropeningen that are roof openings, ascending.
std::vector<int> DakopeningenVanModel();

// The triangles of the shared list fit the outline tesspunten[1..n]: every outline edge i -> next(i) lies on at
// most one triangle, no outline corner lies strictly inside a triangle, and no outline edge crosses a triangle's
// side away from the ends of both.
bool TriangulatieVolgtOmtrek(int n);

} // namespace qv
