// The outline curves of IFC profiles (polylines, composite curves, trimmed lines and circles) as points, the file's
// plane angle unit that trimming parameters are given in, and a wall body extruded along a horizontal direction read
// as the wall's elevation.
#pragma once

#include "io/ifc/ifcbestand.h"

#include <cstddef>
#include <cstdint>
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

// --- a wall's axis curve -------------------------------------------------------------------------------------------

// Facades that follow an arc: each chord lies within IfcBoogAfwijking (millimetres) of the arc and spans at most
// IfcMaxBoogHoek degrees, and none is shorter than IfcMinKoorde unless the arc is.
constexpr double IfcBoogAfwijking = 50.0;
constexpr double IfcMaxBoogHoek = 15.0;
constexpr double IfcMinKoorde = 1.0;
// The chord that carries a window spans it with this much to spare at each side (millimetres).
constexpr double IfcRaamMarge = 5.0;

// The pieces of an axis curve, in order along it, in the curve's own axes: the segments of a polyline, a trimmed line,
// an arc of a circle trimmed by points or by parameters (in the file's plane angle unit, in the sense its
// SenseAgreement gives), a whole circle, and the segments of a composite curve (each reversed when its SameSense is
// false; to a bounded depth, at most 64 pieces). An arc must lie in a horizontal plane. False, `uit` empty, when the
// curve or any of its segments cannot be read, a number lies beyond the bound, or the work runs out.
bool IfcAsKromme(int nr, std::vector<TIFCAsStuk>& uit, long long& werk);
// Whether an axis holds an arc.
bool IfcAsGebogen(const std::vector<TIFCAsStuk>& as);
// The plan length of an axis (millimetres).
double IfcAsLengte(const std::vector<TIFCAsStuk>& as);
// The place along the axis (millimetres from its start) of its point nearest to p in plan; `links` gets p's signed
// distance left of the axis there.
double IfcOpAs(const std::vector<TIFCAsStuk>& as, const TIFCcoords& p, double* links = nullptr);

// An axis prepared for many look-ups of IfcOpAs: the same answer for every point (to the last bit, ties going to the
// first segment as there), found by looking only at the segments that can hold the point's nearest point. Each segment
// has a box that holds it and a few points on it; a point's nearest segment lies no farther than the nearest of those
// points, so a segment whose box lies beyond that is passed by. A grid over the axis's plan lists per cell the segments
// that can be nearest to some point of the cell; a point outside the grid looks at every segment's box.
class IfcAsZoeker {
public:
    // Prepares the look-ups along `as`, which must stay as it is while they last; answers the work it took (segments
    // looked at).
    long long zet(const std::vector<TIFCAsStuk>& as);
    // IfcOpAs(as, p, links); `werk` is counted down by the segments looked at (at least 1).
    double op(const TIFCcoords& p, double* links, long long& werk) const;

private:
    struct Kader {
        double x0, y0, x1, y1; // the segment's box in plan, with the rounding allowance
        double px[3], py[3];   // points on the segment: its ends and, of an arc, its middle
        int punten;            // how many of those
    };
    double opLijst(const TIFCcoords& p, const std::uint32_t* lijst, std::size_t n, double* links) const;

    const std::vector<TIFCAsStuk>* as_ = nullptr;
    std::vector<double> voor_; // the place along the axis where each segment starts
    std::vector<Kader> kaders_;
    std::vector<std::uint32_t> alle_; // 0, 1, ..., n - 1
    double marge_ = 0.0;              // allowance for rounding, millimetres
    // The grid: cell (i, j) covers [x0 + i cel, x0 + (i + 1) cel) x [y0 + j cel, ...); its segments are
    // celStukken_[celBegin_[c] .. celBegin_[c + 1]), in the axis's order.
    double gx0_ = 0.0, gy0_ = 0.0, cel_ = 0.0;
    int nx_ = 0, ny_ = 0;
    std::vector<std::uint32_t> celBegin_, celStukken_;
};

// A window on a curved axis: its opening's extent along the axis (millimetres from the axis start) and the window's own
// width (0: the opening's).
struct IfcAsRaam {
    double van = 0.0, tot = 0.0, breedte = 0.0;
};

// The chords that follow an axis, as their ends from the axis start to its end (the axis's own axes) with the unit
// vector left of the axis at each (where two pieces meet at an angle, their mitre instead, longer than a unit, so
// that an offset along it lies on the offsets of both): a straight piece as itself; an arc by chords within the limits,
// except that each window whose middle lies on the arc stands on one chord that spans the window's width (on the face
// nearer the centre: `binnenLinks` and `binnenRechts` are how far the faces lie left and right of the axis,
// millimetres) and its opening, wherever that chord then lies; windows whose chords would overlap share one. At most
// `max` chords: beyond it the arcs get fewer. False when the axis gives no chord, or its windows alone would ask for
// more than `max`.
bool IfcVolgAs(const std::vector<TIFCAsStuk>& as, const std::vector<IfcAsRaam>& ramen, double binnenLinks,
               double binnenRechts, std::size_t max, std::vector<TIFCcoords>& punten, std::vector<TIFCcoords>& links);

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
