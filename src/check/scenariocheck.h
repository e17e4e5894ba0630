// The check of one calculation scenario's text fields: observation position, edition, burning compartment and
// burning opening.
#pragma once

namespace qv {

// Checks scenario 1..nrscenarios; reports to the error list window (fewer than 500 lines) and the error table and
// sets ernstfout (position, opening) or ernstbuitennorm (edition, compartment). A scenario naming neither a
// compartment nor an opening is not checked.
void CheckScenario(int scenario);

} // namespace qv
