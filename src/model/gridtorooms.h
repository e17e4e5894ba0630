// Grid conversion of the compartments grid into the compartment records, and the spreading of `changed` marks
// between compartments, facades, openings, sub-compartments, combined fires and scenarios.
#pragma once

namespace qv {

// Rebuilds `brandruimtes` / `nrbrandruimten` from rows 1..RowCount-1 of the input screen's compartments grid;
// writes the normalised composition back into column 10. A row with a number cell that is not a number is
// reported (`ernstfout`) and keeps what was read before that cell; an unknown linked facade is reported
// (`ernstbuitennorm`) and leaves 0 in `blokgevels`.
void ConvertRoomRows();

// Marks everything that depends on a changed record changed, so that geometry, fire model and 3D view rebuild it.
// Also sets `VideOfDakGevel` and overwrites `geselecteerdeopening` with the opening look-up of the last scenario.
void PropagateChanges();

} // namespace qv
