// The line of a wall without an axis read from its footprint in plan: the outline of an upright extrusion's profile,
// or the plan outline of a body of faces.
#pragma once

#include "io/ifc/ifcbestand.h"

#include <cstddef>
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

// A footprint that is a strip of one width whose centre line turns: an L or a U of straight legs, an S or a bend of
// arcs, in the footprint's plane (X and Y; millimetres).
struct IfcVoetStrook {
    std::vector<TIFCAsStuk> as; // the centre line as pieces from one end to the other (Z 0): legs and arcs
    double dikte = 0.0;         // the strip's width; its faces lie at -dikte / 2 and dikte / 2 left of the line
};

// A strip's outline has at most this many points, and its centre line at most this many pieces.
constexpr std::size_t MaxVoetStrookPunten = 4096;
constexpr std::size_t MaxVoetStrookStukken = 256;

// The centre line of a closed footprint polygon (as for IfcVoetafdrukLijn) that is a strip of one width with an end
// square to it at each end: its two sides run at that width from each other between the ends, with mitred corners
// between legs and arcs whose radius exceeds half the width. The line runs from the middle of one end to the middle
// of the other with the longer side on its left, and between sides of one length along the side after the first
// end in polygon order. Points within 1 mm of a line, each step along it, are one leg; points within 1 mm of a
// circle, in steps of at most 20 degrees, one arc; a leg and an arc that touch meet where they touch. Points of the
// outline within a millimetre or two of each other and of the line between their neighbours count once. False when
// the footprint is no such strip, when its centre line does not turn (a straight strip is IfcVoetafdrukLijn's),
// when a number is not finite or lies beyond the bound, or when `werk` (counted down by the work done) runs out.
bool IfcVoetafdrukStrook(const std::vector<TIFCcoords>& omtrek, IfcVoetStrook& uit, long long& werk);

// The outline of closed footprint polygons (X and Y; millimetres) that lie side by side and meet along their edges,
// as the layers of a wall or a piece beside it do, as one closed polygon, anticlockwise. Points within `marge` of
// each other are one point, a point within `marge` of another polygon's edge splits that edge, and the edges two
// polygons share (run one way by the one and the other way by the other) lie inside and drop out. False when what
// remains is not one closed outline (polygons that lie apart, overlap or meet at a point only), when a polygon has
// fewer than three points, when a number is not finite or lies beyond the bound, when there are more than
// MaxVoetStrookPunten points in all, or when `werk` (counted down by the work done) runs out.
bool IfcPlanSamen(const std::vector<std::vector<TIFCcoords>>& vlakken, double marge, std::vector<TIFCcoords>& uit,
                  long long& werk);

// Replaces the points by their convex hull in plan (X and Y; Z 0), counter-clockwise, without repeated points;
// points that are not finite are left out.
void IfcPlanOmhullende(std::vector<TIFCcoords>& punten);

} // namespace qv
