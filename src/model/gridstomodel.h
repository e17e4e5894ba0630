// The conversion of the input screen's three grids (openings, facades, compartments) into the model records, in
// its fixed order of steps, with the facade rows, the model box, the selection lists and the underlay orientation.
#pragma once

#include <string>

namespace qv {

// Rebuilds the facade, compartment and opening tables from the grids. Records whose row text is unchanged keep
// their derived data and scene objects. Every step runs whatever the severity flags say; findings go to the error
// list window and the error table and set the flags, which the conversion never clears. User-interface thread.
void GridsToModel();

// The conversion as the input check runs it before its dimension checks: a ring facade that does not exist is not
// listed again (the check's own line names it, and sets the same flag), and the error window is left as it is, for
// the check to show or not. Its other findings are listed as GridsToModel lists them.
void GridsToModelVoorControle();

// Whether the conversion running now is the input check's.
bool ConversieVoorControle();

// The first grid row the conversion could not read whole, as "opening Ø001", "gevel G1" or "brandruimte K"; empty
// when every row was read. Commands that write the model tables back into the grids must not run while it is set:
// the table then lacks what the grid still holds. Cleared when a conversion starts.
const std::string& OngelezenRij();

// Called by the row conversions for a row they could not read; the first such row is kept.
void MeldOngelezenRij(const std::string& rij);

// The refusal of a command that cannot read a row, named as the conversion names it ("opening O1", "gevel G1"):
// true when rij is empty, else the message and false.
bool RijGelezen(const std::string& rij);

} // namespace qv
