// Joining backward-leaning facades: the top corners of facades that meet a leaning neighbour are moved onto its
// plane, with the join ratios of every facade and the reports of joins that cannot be made.
#pragma once

namespace qv {

// Over the whole model: starts every facade from its entered top corners (c2, d2), joins each pair of facades of the
// same level and height of which at least one leans, records clinks, crechts and cmidden, and reports (raw error
// list, error table, ernstbuitennorm) openings in a facade that a leaning facade ends against, joins that conflict
// with an earlier one and top edges of a compartment ring that end reversed or vanished. Repeated calls give the
// same result.
void SluitHellendeGevelsAan();

// One pair r < s of that walk: joins them when their bottom lines meet within both bottom edges at an end of one of
// them, with its reports. Nothing for a pair of two upright facades (|alfa| below 1e-12).
void SluitPaarAan(int r, int s);

} // namespace qv
