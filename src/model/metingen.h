// Angles and distances between two facades or two openings, as report texts for the information window, and the
// offset of one opening from another along a facade.
#pragma once

#include <string>

namespace qv {

// Angles between facades a and b (1-based), where a's bottom line crosses b's plane and a's distances to it.
// Lines end in CR LF. Indices outside the facade table give an empty text.
std::string RapporteerHoekGevels(int a, int b);
// Angle between the normals of openings a and b and their horizontal and vertical distances.
std::string RapporteerAfstandOpeningen(int a, int b);
// Signed offset of b's bottom centre, carried back onto a's plane, from the middle of a, positive towards a's
// right bottom corner; 0 for indices outside the opening table.
double HorizontaleAfstandOpeningen(int a, int b);

} // namespace qv
