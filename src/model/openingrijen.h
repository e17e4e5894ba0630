// New opening rows in the input screen's opening grid: the row that takes the next opening, a free "to_" name, and
// the roof opening row of a compartment.
#pragma once

#include <string>

namespace qv::ui {
class StringGrid;
}

namespace qv {

// The row for a new opening: the row after the last named one. The grid gets one row more when its last row is
// named, and rows up to that row + 25 when the row would lie beyond the grid.
int NieuweOpeningRij(ui::StringGrid& grid);

// "to_" + the first number n from 0 on that no opening of the model and no name cell of the grid holds (case of a
// to z ignored); past 100000 the message is shown and 100001 is used.
std::string VrijeOpeningNaam(const ui::StringGrid& grid);

// A new opening row on facade gevel for compartment brandruimte (valid 1-based table indices): omhoog, measured
// from the facade's bottom edge, is converted to the compartment's floor; column 8 takes the main compartment (the
// name up to its first "#"). Values with "0.000", "ja" in column 6. True.
bool AddOpeningRow(int gevel, int brandruimte, double rechts, double omhoog, double breed, double hoogte);

// A roof opening row in inputform's opening grid: gevel (the compartment whose roof holds it) in column 7,
// brandruimte in column 8, the four values as given; semi-open without a fire-resistant band. True.
bool AddRoofOpeningRow(const std::string& gevel, const std::string& brandruimte, const std::string& rechts,
                       const std::string& omhoog, const std::string& breed, const std::string& hoogte);

} // namespace qv
