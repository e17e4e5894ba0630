// Writers that turn model records back into the text of their grids: one record into one row, and the whole
// tables record i into row i after operations that change records directly (renaming, sorting, mirroring,
// rescaling, variant runs, copying). Both use one text per column.
#pragma once

namespace qv::ui {
class StringGrid;
}

namespace qv {

struct Tgevel;
struct Tbrandruimte;
struct TOpening;

// One record into columns 1.. of a row of its grid (column 0 and the cells beyond the record's columns untouched);
// horizontal numbers times factorHorizontal, vertical ones times factorVertical (the angle is never scaled).
void FacadeToRow(const Tgevel& g, ui::StringGrid& grid, int row, double factorHorizontal = 1.0,
                 double factorVertical = 1.0);
void RoomToRow(const Tbrandruimte& b, ui::StringGrid& grid, int row);
void OpeningToRow(const TOpening& o, ui::StringGrid& grid, int row, double factorHorizontal = 1.0,
                  double factorVertical = 1.0);

// Facade, compartment and opening index into a row of inputform's facade, compartment and opening grid.
void GevelRijSchrijven(int gevel, int row);
void BrandruimteRijSchrijven(int brandruimte, int row);
void OpeningRijSchrijven(int opening, int row);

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
