// Change detection between grid rows and model records: the row text each record was read from, the search and
// exchange of records by that text, the row matching before a conversion, and marking the whole model for rebuild.
#pragma once

#include <string>

namespace qv::ui {
class StringGrid;
}

namespace qv {

// The cells of columns 1..ColCount-1 of a grid row joined without separator (column 0 is not part of it).
std::string GridRowText(const ui::StringGrid& grid, int row);

// The first record from index `first` to the count whose MemGridTekst (MemGridtekst for compartments) equals the
// text exactly; 0 when none.
int FindFacadeByRowText(const std::string& text, int first);
int FindOpeningByRowText(const std::string& text, int first);
int FindRoomByRowText(const std::string& text, int first);

// Exchange two whole records of a table (indices within the table's length).
void SwapFacades(int i, int j);
void SwapOpenings(int i, int j);
void SwapRooms(int i, int j);
// Reverses the order of facade records 1..nrgevels.
void ReverseFacades();

// Moves the records so that record j belongs to the j-th filled row of its grid whose text it holds; records that
// found no row give back their scene objects and lose their row text. Facades: inputform->StringGrid2 (its last
// row is not searched), openings: StringGrid1, compartments: StringGrid3.
void MatchFacadeRows();
void MatchOpeningRows();
void MatchRoomRows();

// Marks every facade, opening, compartment and scenario changed, releases their scene objects and makes hidden
// facades and openings visible again.
void InvalidateGeometry();

} // namespace qv
