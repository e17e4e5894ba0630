// Writers that turn the record tables back into the text of their grids, record i into row i, after operations
// that change records directly (renaming, sorting, mirroring, rescaling, variant runs).
#pragma once

namespace qv {

// Openings 1..nropeningen into inputform->StringGrid1; horizontal numbers times factorHorizontal, vertical ones
// times factorVertical.
void OpeningsToGrid();
void OpeningsToGridScaled(double factorHorizontal, double factorVertical);

// Facades 1..nrgevels into inputform->StringGrid2, scaled as above (the angle is never scaled).
void FacadesToGrid();
void FacadesToGridScaled(double factorHorizontal, double factorVertical);

// Compartments 1..nrbrandruimten into inputform->StringGrid3.
void RoomsToGrid();

// Scenarios with a compartment into Form1->StringGrid0, from row 1 on; grows the grid when needed.
void ScenariosToGrid();

} // namespace qv
