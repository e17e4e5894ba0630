// The conversion of the input screen's three grids (openings, facades, compartments) into the model records, in
// its fixed order of steps, with the facade rows, the model box, the selection lists and the underlay orientation.
#pragma once

namespace qv {

// Rebuilds the facade, compartment and opening tables from the grids. Records whose row text is unchanged keep
// their derived data and scene objects. Every step runs whatever the severity flags say; findings go to the error
// list window and the error table and set the flags, which the conversion never clears. User-interface thread.
void GridsToModel();

} // namespace qv
