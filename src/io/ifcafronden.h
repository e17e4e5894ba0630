// The end of an IFC import: facades moved to their walls' outer faces, walls joined, windows made into openings;
// and the abort that removes the import's facades again. Plain functions over the IFC tables and the input grids.
#pragma once

#include "io/ifcwanden.h"

#include <string>
#include <vector>

namespace qv::ui {
class StringGrid;
}

namespace qv {

// False while an import waits for its completion; the completion sets it just before its window closes.
extern bool ifcbezig;
// What the conversion of the pending import wrote (the control window's Button1 sets it).
extern IfcWandenUitkomst ifcuitkomst;

// The facade names of the import's walls that became rows: the walls' VeltroGevelNaam, skipped walls left out.
std::vector<std::string> IfcImportGevelnamen(const IfcWandenUitkomst& uitkomst);

// Moves every facade of the import from its wall's centre line to the face its normal points at: by half the wall
// thickness, measured square to the wall, along the normal's horizontal part. Walls sloping less than 1 degree and
// walls thinner than 1 mm stay. Returns the number of rows moved.
int IfcGevelsNaarBuitenvlak(const IfcWandenUitkomst& uitkomst, ui::StringGrid& gevelgrid);

// Joins walls that the file connects (standard-case walls) and faceted walls whose facade ends lie within 0.5 m of
// an end of another facade of the import, at the crossing of their lines.
void IfcWandenAansluiten(const IfcWandenUitkomst& uitkomst, ui::StringGrid& gevelgrid, ui::StringGrid& openinggrid);

// Writes an opening row for every window of the import on the facade it lies in, linked to the import's
// compartment. Returns the number of rows written.
int IfcRamenNaarOpeningen(const IfcWandenUitkomst& uitkomst, ui::StringGrid& openinggrid);

// The whole completion on the grids and the model: facades to outer faces, joins, windows, the model rebuilt from
// the grids and one undo step.
void IfcImportAfronden(const IfcWandenUitkomst& uitkomst, ui::StringGrid& gevelgrid, ui::StringGrid& openinggrid);

// The abort: empties the rows of the import's facades (its compartment row stays), rebuilds the model from the
// grids, stores one undo step and empties the IFC tables.
void IfcImportAfbreken(const IfcWandenUitkomst& uitkomst, ui::StringGrid& gevelgrid);

} // namespace qv
