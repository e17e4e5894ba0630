// Grid conversion of the openings grid into the opening records: sizes and position on the facade, kind, the
// fire-resistant strip, balcony or overhang, levels and corner points; and the link pass that follows it.
#pragma once

#include <string>

namespace qv {

struct TOpening;
struct Tgevel;

// Rebuilds `openingen` / `nropeningen` from rows 1..RowCount-1 of the input screen's openings grid and writes each
// record number into column 0. Runs after the compartment rows. The first row that cannot be read ends the step
// (`ernstfout`, reported); `nropeningen` then includes that row.
void ConvertOpeningRows();

// Whether naam (the letters a to z in either case) stands on a row of the openings grid that the last conversion did
// not read because the step ended at an unreadable row at or above it: the opening exists, its record waits for that
// row to be corrected.
bool OpeningNietBereikt(const std::string& naam);

// Whether a command may write cells from opening record o (1..nropeningen) as the last conversion left it: true when
// the record's row still holds the text the record was read from and that conversion read the row whole. Otherwise
// shows why (the row could not be read, or was changed since) and returns false; the command then writes nothing.
bool OpeningRijOngewijzigd(int o);

// Looks up each opening's facade, compartment and roof compartment again; an opening whose facade column names a
// compartment becomes a roof opening and gets its outline from that compartment.
void LinkOpenings();

// Corner points of the burning part of o on facade G, h0 above its bottom edge, with the opening's normal and
// direction vectors; a roof opening gets only its upward normal.
void Hoeken(TOpening& o, const Tgevel& G, double h0);

// Corners of the whole opening, the fire-resistant strip included, from the corners Hoeken set.
void HeleOpening(TOpening& o);

} // namespace qv
