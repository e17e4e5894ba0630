// The line of a wall without an axis read from its footprint in plan: the outline of an upright extrusion's profile,
// or the plan outline of a body of faces.
#pragma once

#include "io/ifcbestand.h"

#include <vector>

namespace qv {

// A wall's line as its footprint gives it, in the footprint's plane (X and Y; millimetres): the line through the
// middle of the footprint's width over its whole extent along the wall's direction.
struct IfcVoetafdruk {
    TIFCcoords begin, eind;  // the line's ends (Z 0)
    TIFCcoords langs, links; // unit vectors along the line and left of it
    double lengte = 0.0;     // the footprint's extent along the line
    double dikte = 0.0;      // its width across the line; the faces lie at -dikte / 2 and dikte / 2 along links
};

// Edges within this many degrees of each other count as parallel.
constexpr double IfcVoetafdrukHoek = 2.0;

// The line of a closed footprint polygon (its X and Y; the closing edge from the last point to the first is implied,
// a repeated first point is allowed). The direction is that of the footprint's longest pair of (nearly) parallel
// edges that lie apart: a pair is as long as its shorter side, where the edges that lie on one line count as one
// side; a footprint without such a pair takes the direction of its longest edge. The line runs with the pair's
// longer side on its left (the outer face of a mitred corner), and between sides of one length the way the pair's
// first edge in polygon order runs. False when a point is not finite or the footprint has no length or no width.
bool IfcVoetafdrukLijn(const std::vector<TIFCcoords>& omtrek, IfcVoetafdruk& uit);

// Replaces the points by their convex hull in plan (X and Y; Z 0), counter-clockwise, without repeated points;
// points that are not finite are left out.
void IfcPlanOmhullende(std::vector<TIFCcoords>& punten);

} // namespace qv
