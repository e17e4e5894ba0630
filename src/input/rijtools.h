// Renaming openings in a batch: the scenarios' opening references follow, each at most once per batch.
#pragma once

#include <string>

namespace qv {

// Every scenario row whose opening cell equals oud (exact case, not empty) gets "&" + nieuw, so that a later rename
// in the same batch cannot match it again.
void MarkeerOpeningHernoeming(const std::string& oud, const std::string& nieuw);

// Ends the batch: the "&" marker is taken off every opening cell of the scenario grid.
void RondOpeningHernoemingAf();

} // namespace qv
