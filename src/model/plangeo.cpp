// Plan geometry tests: line parameters, segment ends and crossings, point in triangle, polygon and outline.
#include "model/plangeo.h"

#include <cmath>
#include <numbers>

#include "model/declaratie.h"
#include "model/intersect.h"
#include "model/vectors.h"

namespace qv {

namespace {

// Direction of the ray of the polygon test: nearly +Z, tilted so that it seldom meets a vertex exactly.
constexpr TVectorj kPolygonRay{1e-9, 0.0, 1.0};

bool Near(const TVectorj& a, const TVectorj& b, double tol) {
    return VecLength(VecSub(a, b)) < tol;
}

// Drops the height, so that point comparisons on the result see only X and Z.
TVectorj Flat(const TVectorj& v) {
    return {v.X, 0.0, v.Z};
}

// The common part of IntersectLines2D and IntersectLines2DTol: steps 2 to 5 (flags and computed parameters).
void MeetLines(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, double alongZ, double& t,
               double& u, bool& parallel, bool& collinear) {
    // With a = a1 + t * da and b = b1 + u * db, eliminating t gives u = num / den; den is zero
    // when the directions are parallel, and num is then zero only if a1 lies on line b. Example in
    // (X, Z): a from (0,0) to (2,2) and b from (0,2) to (2,0) give den -8, num -4 and u 0.5, then
    // t 0.5.
    const TVectorj da = VecSub(a2, a1);
    const TVectorj db = VecSub(b2, b1);
    const double den = da.X * db.Z - da.Z * db.X;
    const double num = (a1.Z - b1.Z) * da.X - (a1.X - b1.X) * da.Z;
    // The general branch divides by da.X, so a line with almost no X extent is treated as lying
    // along Z: u then follows from X alone and t from Z. The limit is an absolute length, so a
    // very short line in another direction also comes here.
    if (std::abs(da.X) < alongZ) {
        if (db.X != 0.0) {
            u = (a1.X - b1.X) / db.X;
            // A first line without any extent has no direction to measure along; t then keeps the
            // value it came in with.
            if (da.Z != 0.0) t = (b1.Z - a1.Z + u * db.Z) / da.Z;
        } else if (a1.X == b1.X) {
            collinear = true;
        } else {
            parallel = true;
        }
    } else if (den != 0.0) {
        u = num / den;
        t = (b1.X - a1.X + db.X * u) / da.X;
    } else if (num != 0.0) {
        parallel = true;
    } else {
        collinear = true;
    }
}

// Parameter on a of a shared end of collinear lines a and b: 0 at a1, 1 at a2; unchanged without one.
void SharedEndOn(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, double& t) {
    // The first end is tried before the second, so lines that share both ends get 0.
    if (Near(a1, b1, 0.001) || Near(a1, b2, 0.001))
        t = 0.0;
    else if (Near(a2, b1, 0.001) || Near(a2, b2, 0.001))
        t = 1.0;
}

// The match a2 = b1 leaves both flags false, just as no match does, so only the return value tells
// them apart. The first match wins: segments that share both ends head to tail are reported as a2
// = b1.
bool ShareEndpoint(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, bool& endA,
                   bool& endB, double tol) {
    endA = false;
    endB = false;
    if (SamePointTol(a2, b1, tol)) return true;
    if (SamePointTol(a1, b1, tol)) {
        endA = true;
        return true;
    }
    if (SamePointTol(a1, b2, tol)) {
        endA = true;
        endB = true;
        return true;
    }
    if (SamePointTol(a2, b2, tol)) {
        endB = true;
        return true;
    }
    return false;
}

// The line from corner through p crosses the opposite side o1-o2 within [low, high].
bool CornerLineCrossesSide(const TVectorj& corner, const TVectorj& p, const TVectorj& o1, const TVectorj& o2,
                           double low, double high) {
    // Only u counts: t is not looked at, so p may lie on either side of the corner. For parallel
    // lines u stays 10, which is above the upper limits used here.
    double t, u;
    bool parallel, collinear;
    IntersectLines2D(corner, p, o1, o2, t, u, parallel, collinear);
    return u >= low && u <= high;
}

bool CornersCoincide(const TVectorj& a, const TVectorj& b, const TVectorj& c) {
    return Near(a, b, 1e-12) || Near(a, c, 1e-12) || Near(c, b, 1e-12);
}

// The line from each corner through p crosses the opposite side, within the margins that PointInTriangle2D and
// PointInTriangle2DLoose share.
bool InsideBySides(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& p) {
    // One test is not enough: a point behind corner a still has its line through a crossing side
    // b-c, but then fails the tests from b and c. The margins are fractions of the side crossed,
    // so -1e-5 on a side of 10 allows 0.0001.
    return CornerLineCrossesSide(a, p, b, c, -1e-5, 1.00001) && CornerLineCrossesSide(b, p, a, c, -1e-5, 1.00001) &&
           CornerLineCrossesSide(c, p, a, b, -1e-4, 1.00001);
}

} // namespace

// Both special results lie outside 0 to 1, so a caller that checks that range needs no separate
// test for lines that do not cross. A result of -1 can also be a real crossing, one segment length
// before b1.
double LineIntersectParam2D(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2) {
    const TVectorj da = VecSub(a2, a1);
    const TVectorj db = VecSub(b2, b1);
    const double den = da.X * db.Z - da.Z * db.X;
    const double num = (a1.Z - b1.Z) * da.X - (a1.X - b1.X) * da.Z;
    if (den == 0.0) return num == 0.0 ? 2.0 : -1.0;
    return num / den;
}

double RayCrossParam2D(const TVectorj& o, const TVectorj& through, const TVectorj& b1, const TVectorj& b2) {
    const double v = LineIntersectParam2D(o, through, b1, b2);
    const TVectorj da = VecSub(through, o);
    const double crossX = b1.X + v * (b2.X - b1.X);
    const double crossZ = b1.Z + v * (b2.Z - b1.Z);
    // w is the position of the crossing along the ray, taken from X unless the ray runs along Z.
    // It stays -1 when o and through coincide, and a crossing at o itself (w = 0) is also
    // rejected. A ray from (0,0) through (1,0) meets the segment from (-2,-1) to (-2,1) at v =
    // 0.5, but w = -2 turns that into -1.
    double w = -1.0;
    if (da.X != 0.0)
        w = (crossX - o.X) / da.X;
    else if (da.Z != 0.0)
        w = (crossZ - o.Z) / da.Z;
    return w > 0.0 ? v : -1.0;
}

// Crossings behind p count as well, since nothing here checks the position along dir.
double RaySegmentParam2D(const TVectorj& p, const TVectorj& dir, const TVectorj& b1, const TVectorj& b2) {
    const TVectorj db = VecSub(b2, b1);
    if (dir.X != 0.0) {
        const double den = dir.X * db.Z - dir.Z * db.X;
        if (den == 0.0) return 999.0;
        return (dir.X * (p.Z - b1.Z) - dir.Z * (p.X - b1.X)) / den;
    }
    if (db.X == 0.0) return -1.0;
    // Along Z the line keeps X at p.X, so the share of the segment's X extent is enough: p.X = 3
    // between 1 and 5 gives 0.5.
    return (p.X - b1.X) / db.X;
}

void IntersectLines2D(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, double& t,
                      double& u, bool& parallel, bool& collinear) {
    parallel = false;
    collinear = false;
    // 10 lies well outside a segment's 0 to 1, so range checks on t and u fail by themselves when
    // nothing was computed.
    t = 10.0;
    u = 10.0;
    MeetLines(a1, a2, b1, b2, 1e-6, t, u, parallel, collinear);
    if (!collinear) return;
    // The second call swaps the lines, so that u is expressed along b just as t is along a.
    SharedEndOn(a1, a2, b1, b2, t);
    SharedEndOn(b1, b2, a1, a2, u);
}

void IntersectLines2DTol(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, double& t,
                         double& u, bool& parallel, bool& collinear) {
    parallel = false;
    collinear = false;
    // Nothing is preset here: the caller must give t and u a value first, because parallel lines
    // leave both as they were.
    MeetLines(a1, a2, b1, b2, 0.001, t, u, parallel, collinear);
    if (collinear) SharedEndOn(a1, a2, b1, b2, t);
}

bool SegmentsShareEndpoint(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, bool& endA,
                           bool& endB) {
    return ShareEndpoint(a1, a2, b1, b2, endA, endB, 0.002);
}

bool SegmentsShareEndpointPlan(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2,
                               bool& endA, bool& endB) {
    return ShareEndpoint(Flat(a1), Flat(a2), Flat(b1), Flat(b2), endA, endB, 0.002);
}

bool SegmentsShareEndpointTol(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2,
                              bool& endA, bool& endB, double tol) {
    return ShareEndpoint(a1, a2, b1, b2, endA, endB, tol);
}

int ClassifySegmentMeetPoint(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2,
                             double tol) {
    double t, u;
    bool parallel, collinear;
    IntersectLines2D(a1, a2, b1, b2, t, u, parallel, collinear);
    if (parallel) return 0;
    // Collinear lines get this far too: with a shared end t is 0 or 1 and m is that end.
    const TVectorj m = VecLerp(a1, a2, t);
    const bool atA1 = SamePointTol(a1, m, tol), atA2 = SamePointTol(a2, m, tol);
    const bool atB1 = SamePointTol(b1, m, tol), atB2 = SamePointTol(b2, m, tol);
    // The pairs come before the single ends; otherwise a corner where both segments end would be
    // reported as 1 or 2.
    if (atA1 && atB1) return 5;
    if (atA1 && atB2) return 6;
    if (atA2 && atB1) return 7;
    if (atA2 && atB2) return 8;
    if (atA1) return 1;
    if (atA2) return 2;
    if (atB1) return 3;
    if (atB2) return 4;
    return 0;
}

// Example in (X, Z): a from (0,0) to (4,0) and b from (4,0) to (4,3) meet at t = 1, u = 0. With
// dir 1 that is ahead and side becomes 1; with dir -1 the trace starts there and the result is
// false. On false side is not written.
bool SegmentOverlapSide(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, int dir,
                        int& side, double tol) {
    double t, u;
    bool parallel, collinear;
    IntersectLines2D(a1, a2, b1, b2, t, u, parallel, collinear);
    if (parallel) return false;
    TVectorj m;
    if (collinear) {
        // Collinear segments have no single crossing, so only a shared end serves as meeting
        // point; an overlap without one gives false.
        if (SamePointTol(a1, b1, tol) || SamePointTol(a1, b2, tol))
            m = a1;
        else if (SamePointTol(a2, b1, tol) || SamePointTol(a2, b2, tol))
            m = a2;
        else
            return false;
    } else {
        if (t < -0.001 || t > 1.001 || u < -0.001 || u > 1.001) return false;
        m = VecLerp(a1, a2, t);
    }
    if (SamePointTol(m, a1, tol) && dir == 1) return false;
    if (SamePointTol(m, a2, tol) && dir == -1) return false;
    if (SamePointTol(m, b1, tol))
        side = 1;
    else if (SamePointTol(m, b2, tol))
        side = -1;
    else
        side = 0;
    return true;
}

bool SegmentTouchesAtEnd(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, int& which,
                         double tol) {
    double t, u;
    bool parallel, collinear;
    IntersectLines2D(a1, a2, b1, b2, t, u, parallel, collinear);
    // u needs no range check, as m must coincide with an end of b further down. which is written
    // only when the result is true.
    if (parallel || collinear || t < 0.0 || t > 1.0) return false;
    const TVectorj m = VecLerp(a1, a2, t);
    if (SamePointTol(m, a1, tol) || SamePointTol(m, a2, tol)) return false;
    if (SamePointTol(m, b1, tol)) {
        which = 0;
        return true;
    }
    if (SamePointTol(m, b2, tol)) {
        which = 1;
        return true;
    }
    return false;
}

bool SegmentsIntersectInclusive(const TVectorj& p1, const TVectorj& p2, const TVectorj& p3, const TVectorj& p4) {
    constexpr double low = -1e-12, high = 1.000000000001;
    const double v = LineIntersectParam2D(p1, p2, p3, p4);
    // p2 and p1 are passed in reverse, so w runs from p2 to p1; the limits are symmetric, so this
    // does not affect the outcome. Collinear (2) and parallel (-1) results fall outside them.
    const double w = LineIntersectParam2D(p3, p4, p2, p1);
    return v >= low && v <= high && w >= low && w <= high;
}

bool SegmentsCrossMargin(const TVectorj& p1, const TVectorj& p2, const TVectorj& p3, const TVectorj& p4) {
    const double v = RayCrossParam2D(p1, p2, p3, p4);
    const double w = RayCrossParam2D(p3, p4, p2, p1);
    return v > 0.001 && v < 0.999 && w > 0.001 && w < 0.999;
}

// The counters are added to, so the caller sets them to 0 before going round an outline with its
// edges as a. beyond counts edges that line b meets past b2, before those it meets ahead of b1. An
// edge from (5,-1) to (5,1) and b from (0,0) to (2,0) give t = 0.5 and u = 2.5: beyond goes up and
// the result is false. An edge or b without length raises both and returns true.
bool CountSegmentCrossing(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, int& beyond,
                          int& before) {
    if (Near(a1, a2, 1e-12) || Near(b2, b1, 1e-12)) {
        ++beyond;
        ++before;
        return true;
    }
    double t, u;
    bool parallel, collinear;
    IntersectLines2D(a1, a2, b1, b2, t, u, parallel, collinear);
    if (parallel || collinear) return false;
    if (t >= 0.0 && t <= 1.0) {
        if (u > 1.0) ++beyond;
        if (u < 0.0) ++before;
    }
    constexpr double low = -1e-12, high = 1.000000000001;
    return u > low && u < high && t > low && t < high;
}

bool SegmentCrossesTriangle(const TVectorj& c1, const TVectorj& c2, const TVectorj& c3, const TVectorj& dir,
                            const TVectorj& point) {
    if (CornersCoincide(c1, c2, c3)) return true;
    bool parallel;
    const TVectorj r = IntersectSegmentTriangle(point, VecAdd(point, dir), c1, c2, c3, parallel);
    // Y and Z of the result are used as the two parameters in the triangle's plane: inside,
    // neither is negative and their sum is at most 1.
    const double s = r.Y, t = r.Z;
    return s >= -0.001 && t >= -0.001 && s + t <= 1.001;
}

bool PointInTriangle2D(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& p) {
    // This comes before the corner test, so a triangle with two coinciding corners also contains
    // its own corners.
    if (CornersCoincide(a, b, c)) return true;
    // At a corner the line from that corner through p has no direction, so the side tests could
    // not decide.
    if (Near(p, a, 1e-12) || Near(p, b, 1e-12) || Near(p, c, 1e-12)) return false;
    return InsideBySides(a, b, c, p);
}

bool PointInTriangle2DLoose(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& p) {
    if (Near(p, a, 0.001) || Near(p, b, 0.001) || Near(p, c, 0.001)) return true;
    return InsideBySides(a, b, c, p);
}

bool PointInTriangle2DStrict(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& p) {
    if (CornersCoincide(a, b, c)) return true;
    return CornerLineCrossesSide(a, p, b, c, 0.0, 1.0) && CornerLineCrossesSide(b, p, a, c, 0.0, 1.0) &&
           CornerLineCrossesSide(c, p, a, b, 0.0, 1.0);
}

bool SegmentsCrossStrict(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& p) {
    // The ends are left out, and the -1 and 2 of rays that do not cross fail here too.
    auto inside = [](double v) { return v > 1e-12 && v < 0.999999999999; };
    return inside(RayCrossParam2D(a, p, b, c)) && inside(RayCrossParam2D(b, p, a, c)) &&
           inside(RayCrossParam2D(c, p, a, b));
}

// The order of the indices does not matter. e1 and e2 must differ, as two equal ones would pass on
// a single vertex.
bool TriangleHasEdge(int i1, int i2, int i3, int e1, int e2) {
    const bool has1 = e1 == i1 || e1 == i2 || e1 == i3;
    const bool has2 = e2 == i1 || e2 == i2 || e2 == i3;
    return has1 && has2;
}

bool PointInPolygon(int first, int last, const TVectorj& point, const std::vector<TVectorj>& points) {
    if (first < 0 || last < first || last >= int(points.size())) return false;
    // Holds the turn of the first of two edges met at a vertex: binnen for a left turn, buiten for
    // the other. It says nothing about where the point lies.
    enum class Pending { niets, binnen, buiten };
    Pending state = Pending::niets;
    int count = 0;
    const TVectorj through = VecAdd(point, kPolygonRay);
    for (int j = first; j <= last; ++j) {
        const TVectorj& from = points[j];
        const TVectorj& to = j < last ? points[j + 1] : points[first];
        const double v = RayCrossParam2D(point, through, from, to);
        // Written as a negation so that a NaN is skipped as well, along with edges behind the
        // point or parallel to the ray.
        if (!(v >= 0.0 && v <= 1.0)) continue;
        if (v > 0.0 && v < 1.0) {
            ++count;
            continue;
        }
        // The ray passes through a vertex: both edges there meet it; count the vertex once when the outline
        // crosses the ray and twice when it only touches it.
        const bool turnsLeft = AngleBetween2Pi(kPolygonRay, VecSub(to, from)) < std::numbers::pi;
        if (state == Pending::niets) {
            state = turnsLeft ? Pending::binnen : Pending::buiten;
            ++count;
        } else {
            // Edges that turn the same way pass through the ray, and the vertex keeps its single
            // count; opposite turns only touch it, and the second count leaves the parity
            // unchanged.
            if (turnsLeft != (state == Pending::binnen)) ++count;
            state = Pending::niets;
        }
    }
    // In the square (0,0), (4,0), (4,4), (0,4) the point (1,1) has only the top edge ahead of it,
    // at about v = 0.75: count 1, inside.
    return count % 2 == 1;
}

bool PointInBrandruimteOutline(const TVectorj& point, int index, bool outer) {
    if (index < 1 || index >= int(brandruimtes.size())) return false;
    const Tbrandruimte& ruimte = brandruimtes[index];
    const std::vector<TVectorj>& pts = outer ? ruimte.PosarrOut : ruimte.PosarrIn;
    // This one count serves both outlines, so the inner list is read as having as many points as
    // the outer.
    int n = ruimte.PosarrNrOut;
    if (n > int(pts.size()) - 1) n = int(pts.size()) - 1; // never read past the stored points
    if (n < 3) return false;
    bool inside = false;
    // Points are stored from index 1; j trails i and starts at n, which makes the closing edge the
    // first one tested.
    for (int i = 1, j = n; i <= n; j = i++) {
        const double xi = pts[i].X, zi = pts[i].Z, xj = pts[j].X, zj = pts[j].Z;
        // Here the ray runs along +X. The half-open ranges in Z count a vertex at the point's
        // height for one edge where the outline passes through, and they leave out edges of
        // constant Z, so the divisor is never zero.
        if (((zi <= point.Z && point.Z < zj) || (zj <= point.Z && point.Z < zi)) &&
            point.X < xi + (xj - xi) * (point.Z - zi) / (zj - zi))
            inside = !inside;
    }
    return inside;
}

} // namespace qv
