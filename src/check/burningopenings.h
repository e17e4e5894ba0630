// The burning openings of a fire: which openings of a compartment burn, collected into the two lists that the
// effective depth, the flow balance, the flames and the 3D view read.
#pragma once

#include <vector>

namespace qv {

// Opening indices of the burning openings of the compartment collected last, used from element 1; grows by 25
// entries when full.
extern thread_local std::vector<int>& brandendeopeningen;
extern thread_local int& nrbrandendeopeningen;
// Opening indices of the flaming burning openings of every compartment collected since the count was cleared,
// used from element 1; always sized to what it holds (count + 1).
extern thread_local std::vector<int>& brandendeopeningen2;
extern thread_local int& nrbrandendeopeningen2;

// Collects the burning openings of compartment brandruimte (1-based): a wall opening burns when both bottom
// corners lie inside the compartment's floor plan. Openings partly inside, outside their facade or wider than
// the facade part that bounds the compartment are reported (ernstbuitennorm); no burning opening at all sets
// ernstfout. Vides and patios collect nothing. Rebuilds Posarr and the shared triangulation (outer floor).
void VerzamelBrandendeOpeningen(int brandruimte);

} // namespace qv
