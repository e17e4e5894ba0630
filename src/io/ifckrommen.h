// The outline curves of IFC profiles (polylines, composite curves, trimmed lines and circles) as points, the file's
// plane angle unit that trimming parameters are given in, and a wall body extruded along a horizontal direction read
// as the wall's elevation.
#pragma once

#include "io/ifcbestand.h"

#include <cstddef>
#include <vector>

namespace qv {

// Radians per plane angle unit of the file: the unit the project's unit assignment names (a conversion based unit
// by its conversion factor, "degree" without a readable factor as pi / 180), radians when none is named.
double IFCBepaalHoekFactor();
// The factor of the file last analysed; trimming parameters of circles are multiplied by it.
extern double IFCHoekFactor;

// The points of a bounded curve in its own axes, in order along the curve (millimetres; a 2D curve keeps Z 0): a
// polyline's points, the ends of a trimmed line, an arc (trimmed circle, or a whole circle) followed closely enough
// that its extreme points in any direction lie within 0.05 mm (its quarter points always among them), and the
// segments of a composite curve (each reversed when its SameSense is false; composite curves nest to a bounded
// depth). Work done is taken from `werk`. False, with `uit` as it was, when the curve or any of its segments
// cannot be read, when the work runs out, or when it would give more than `max` points.
bool IfcKrommePunten(int nr, std::vector<TIFCcoords>& uit, long long& werk, std::size_t max = 16384);

// A wall drawn as an elevation: a profile in a vertical plane, extruded along a horizontal direction. In the wall's
// placement axes (millimetres): the facade line at the outline's lowest level along the plane's horizontal line
// over the outline's extent, the horizontal unit vector left of that line, and the wall's two faces as offsets
// along it (the profile's plane at 0, the far face at the extrusion's horizontal depth).
struct IfcAanzicht {
    TIFCcoords begin, eind, links;
    double hoogte = 0.0;
    double vlakMin = 0.0, vlakMax = 0.0;
};

// The elevation of an extruded profile: `omtrek` the outline in the profile's XY plane, O, X, Y, Z the solid's
// position and `richting` its unit extrusion direction (all in the wall's placement axes), `diepte` the extruded
// depth, `omhoog` the world's up direction in the wall's placement axes. False when the extrusion does not lie within
// 1 degree of horizontal, does not leave the profile's plane, or the outline has no height or length.
bool IfcAlsAanzicht(const std::vector<TIFCcoords>& omtrek, const TIFCcoords& O, const TIFCcoords& X,
                    const TIFCcoords& Y, const TIFCcoords& Z, const TIFCcoords& richting, double diepte,
                    const TIFCcoords& omhoog, IfcAanzicht& uit);

} // namespace qv
