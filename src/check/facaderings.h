// The facade ring of a compartment: keeping it counter-clockwise seen from above, and the checks of what a ring
// must contain (facades of its openings) or satisfy (vertical facades without wall thickness under NEN 6060 and
// for the vides of a multi-storey compartment).
#pragma once

#include <string>

namespace qv {

// Rebuilds the model from the grids and turns the ring of compartment naam counter-clockwise when it is not.
void OrdenBlokgevels(const std::string& naam);
// Reverses ring positions 2..n of compartment brandruimte, rewrites its facade list in the model and in the
// compartment grid, and clears ernstfout and ernstbuitennorm. Always true.
bool KeerBlokgevelsOm(int brandruimte);
// Every opening of the compartment must lie on a facade of its ring or of one of its patios.
void CheckGekoppeldeGevels(int brandruimte);
// NEN 6060: the ring's facades must be vertical and have no wall thickness.
void CheckNEN6060Gevels(int brandruimte);
// The vides of a multi-storey compartment: vertical facades without wall thickness, no overlap between vides,
// and each vide inside every storey it reaches.
void CheckVideGevels(int brandruimte);

} // namespace qv
