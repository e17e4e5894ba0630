// Roof openings: the outline, triangles, area, perimeter, normal and corner points of a roof opening, taken from
// the roof-level outline of the compartment whose facades surround it.
#pragma once

namespace qv {

// Builds the outline of roof opening `opening` (1-based) from the compartment named by its DakopeningB_index;
// nothing happens when that index is below 1. Findings are recorded in the error table with ernstbuitennorm.
void MaakDakopeningen(int opening);

} // namespace qv
