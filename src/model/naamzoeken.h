// Look-ups by name that the drawing tools and the facade editor use besides ZoekGevel: underlay figures, grid rows
// and a free derived name for a new row.
#pragma once

#include <string>

namespace qv::ui {
class StringGrid;
}

namespace qv {

// The first underlay figure 1..nrfiguren whose naam equals naam exactly; 0 when none.
int ZoekFiguur3D(const std::string& naam);

// The first row 1..RowCount - 1 whose column 1 is the name naam, the letters a to z compared without case as names
// are; -1 when none. The head row is never looked at.
int ZoekRijInGrid(const std::string& naam, const ui::StringGrid& grid);

// A name that ZoekRijInGrid does not find: naam up to and including its last scheiding (or naam + scheiding when
// it holds none), followed by the first number from 1 on that is free.
void VrijeNaamInGrid(const std::string& naam, const std::string& scheiding, const ui::StringGrid& grid,
                     std::string& nieuw);

} // namespace qv
