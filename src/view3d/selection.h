// Selection of facades and openings in the 3D view: the two hidden lists of the 3D window hold the 1-based table
// indices in selection order (most recent last), shown with at least six digits; items are read and compared as
// numbers, so that lists written by other code without the leading zeros work the same.
#pragma once

#include <string>
#include <vector>

namespace qv {

namespace ui {
class ListBox;
}

// The text of a selection item: the index with leading zeros to six digits; longer indices keep all their digits.
std::string SelectieItem(int index);
// The indices of a selection list in order; items that are no number count as 0.
std::vector<int> SelectieIndices(const ui::ListBox& lijst);

// Toggles facade `gevel`: selects it; a selected facade that is the most recent selection or listed twice is
// deselected; an earlier selected one is made the current selection (listed once more) and its outline drawn in
// the highlight colour.
void SelecteerGevel3D(int gevel);
// Toggles opening `opening`.
void SelecteerOpening3D(int opening);
// Selects every facade connected to `gevel` through shared or touching bottom edges (within 0.1 m), directly or
// through other facades; facades already selected end the walk.
void SelecteerAangrenzendeGevels(int gevel);

} // namespace qv
