// Column tables of the four model grids: the current column names, the names of the columns of a model file of the
// version being read, and the maps from a file's value positions to grid columns.
#pragma once

#include <array>
#include <string>

namespace qv {

// Eight tables of 26 names (0..25): 0 compartments, 1 facades, 2 openings, 3 scenarios (current names);
// 4..7 the same grids as they appear in the model file being read.
extern std::array<std::array<std::string, 26>, 8> kolomkoppen;

// Entry k (from 1) is the grid column that receives the k-th value of a row of the model file.
extern std::array<int, 26> kolomindex0; // scenario grid
extern std::array<int, 26> kolomindex1; // opening grid
extern std::array<int, 26> kolomindex2; // facade grid
extern std::array<int, 26> kolomindex3; // compartment grid

// Header texts the input screen shows in row 0 of its grids, from column 1 on (column 0 stays empty).
extern const std::array<const char*, 10> koppenopeningen;
extern const std::array<const char*, 9> koppengevels;
extern const std::array<const char*, 11> koppenbrandruimten;
// Header of the scenario grid's edition column (column 8), which differs from its file column name.
inline constexpr const char* kopNENversie = "NEN versie";

// Fills kolomkoppen from the version line `bestandsversie` and builds the four maps.
void InitGridColumnHeaders();

} // namespace qv
