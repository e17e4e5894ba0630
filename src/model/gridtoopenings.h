// Grid conversion of the openings grid into the opening records: sizes and position on the facade, kind, the
// fire-resistant strip, balcony or overhang, levels and corner points; and the link pass that follows it.
#pragma once

namespace qv {

// Rebuilds `openingen` / `nropeningen` from rows 1..RowCount-1 of the input screen's openings grid and writes each
// record number into column 0. Runs after the compartment rows. The first row that cannot be read ends the step
// (`ernstfout`, reported); `nropeningen` then includes that row.
void ConvertOpeningRows();

// Looks up each opening's facade, compartment and roof compartment again; an opening whose facade column names a
// compartment becomes a roof opening and gets its outline from that compartment.
void LinkOpenings();

} // namespace qv
