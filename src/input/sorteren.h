// Sorting the model tables in place (facades, compartments, openings, scenarios), each by its text key with the
// exchange sort that the grids' sort commands rely on.
#pragma once

namespace qv {

// Facades 1..nrgevels by name, exact case.
void SorteerGevels();
// Compartments 1..nrbrandruimten by name, exact case.
void SorteerBrandruimten();
// Openings by facade, level ("000.000"), compartment and position along the facade ("000.000"), as one text.
void SorteerOpeningen();
// Scenarios by compartment, opening, position, the three offsets ("0.000") and edition, as one text.
void SorteerScenarios();
// Scenarios by result, largest first.
void SorteerScenariosOpResultaat();
// Scenarios by comment.
void SorteerScenariosOpCommentaar();

} // namespace qv
