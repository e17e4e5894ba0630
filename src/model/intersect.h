// Intersections of lines, segments and rays with facades, openings, facets and triangles; projections onto them,
// the sight and blocking tests of the radiation calculation and the point-to-point view-factor kernel.
#pragma once

#include <cmath>
#include <numbers>

#include "model/declaratie_type.h"
#include "model/vectors.h"

namespace qv {

// Every primitive returns a parameter triple (X: line parameter, Y: parameter s along the surface's first edge,
// Z: parameter t along its second edge); the hit point is origin + s * first edge + t * second edge.

namespace detail {

// Solves k * dir + s * e1 + t * e2 = rhs for (k, s, t).
inline TVectorj SolveAlongEdges(const TVectorj& dir, const TVectorj& e1, const TVectorj& e2, const TVectorj& rhs) {
    return SolveLinear3({TVectorj{dir.X, e1.X, e2.X}, TVectorj{dir.Y, e1.Y, e2.Y}, TVectorj{dir.Z, e1.Z, e2.Z}}, rhs);
}

// The line through p and q against the plane origin + s * e1 + t * e2: (u, s, t) with hit = q + u * (q - p);
// (1, -1, -1) and parallel set when |cos(p - q, normal)| < bound.
inline TVectorj SegmentOnPlane(const TVectorj& p, const TVectorj& q, const TVectorj& origin, const TVectorj& e1,
                               const TVectorj& e2, const TVectorj& normal, double bound, bool& parallel) {
    const TVectorj qp = VecSub(q, p);
    if (std::abs(CosAngle(qp, normal)) < bound) { // |cos(p - q, normal)|
        parallel = true;
        return {1.0, -1.0, -1.0};
    }
    parallel = false;
    const TVectorj r = SolveAlongEdges(qp, e1, e2, VecSub(q, origin));
    return {-r.X, r.Y, r.Z};
}

// The ray from point along dir against the plane: (u, 1, t) with hit = point + u * dir; (0, -1, -1) when
// |cos(dir, normal)| < bound. The second component is 1, not the edge parameter s.
inline TVectorj RayOnPlane(const TVectorj& point, const TVectorj& dir, const TVectorj& origin, const TVectorj& e1,
                           const TVectorj& e2, const TVectorj& normal, double bound) {
    if (std::abs(CosAngle(dir, normal)) < bound) return {0.0, -1.0, -1.0};
    const TVectorj r = SolveAlongEdges(dir, e1, e2, VecSub(point, origin));
    return {-r.X, 1.0, r.Z};
}

} // namespace detail

// Segment p-q against a facade (origin a, edges b - a and c - a): (u, s, t), hit = q + u * (q - p), so the segment
// is u in [-1, 0]; (1, -1, -1) when parallel.
inline TVectorj IntersectSegmentGevel(const TVectorj& p, const TVectorj& q, const Tgevel& gevel) {
    bool parallel;
    return detail::SegmentOnPlane(p, q, gevel.a, VecSub(gevel.b, gevel.a), VecSub(gevel.c, gevel.a), gevel.normaal,
                                  1e-99, parallel);
}

// Segment p-q against the whole (rotated) rectangle of an opening, rLO with edges rRO - rLO and rLB - rLO.
inline TVectorj IntersectSegmentOpening(const TVectorj& p, const TVectorj& q, const TOpening& opening) {
    bool parallel;
    return detail::SegmentOnPlane(p, q, opening.rLO, VecSub(opening.rRO, opening.rLO), VecSub(opening.rLB, opening.rLO),
                                  opening.normaal, 1e-99, parallel);
}

// Segment p-q against a facet; parallel tells whether the direction lies within 1e-12 (cosine) of the plane.
inline TVectorj IntersectSegmentVlamvlak(const TVectorj& p, const TVectorj& q, const TVlamvlak& facet, bool& parallel) {
    return detail::SegmentOnPlane(p, q, facet.a, VecSub(facet.b, facet.a), VecSub(facet.c, facet.a), facet.normaal,
                                  1e-12, parallel);
}
inline TVectorj IntersectSegmentVlamvlak(const TVectorj& p, const TVectorj& q, const TVlamvlak& facet) {
    bool parallel;
    return IntersectSegmentVlamvlak(p, q, facet, parallel);
}

// Segment p-q against the triangle c1, c2, c3: (k, s, t) with hit = q + k * (p - q), so k = 0 at q and 1 at p
// (the opposite sign of the other segment primitives); (1, -1, -1) and parallel set when parallel.
inline TVectorj IntersectSegmentTriangle(const TVectorj& p, const TVectorj& q, const TVectorj& c1, const TVectorj& c2,
                                         const TVectorj& c3, bool& parallel) {
    const TVectorj normal = VecNormalize(VecCross(VecSub(c1, c2), VecSub(c1, c3)));
    const TVectorj r = detail::SegmentOnPlane(p, q, c1, VecSub(c2, c1), VecSub(c3, c1), normal, 1e-99, parallel);
    if (parallel) return r;
    return {-r.X, r.Y, r.Z};
}

// Rays from point along dir: (u, 1, t) with hit = point + u * dir; (0, -1, -1) when parallel.
inline TVectorj IntersectRayGevel(const TVectorj& point, const TVectorj& dir, const Tgevel& gevel) {
    return detail::RayOnPlane(point, dir, gevel.a, VecSub(gevel.b, gevel.a), VecSub(gevel.c, gevel.a), gevel.normaal,
                              1e-99);
}
// On the burning part of the opening: LO with edges RO - LO and LB - LO.
inline TVectorj IntersectRayOpening(const TVectorj& point, const TVectorj& dir, const TOpening& opening) {
    return detail::RayOnPlane(point, dir, opening.LO, VecSub(opening.RO, opening.LO), VecSub(opening.LB, opening.LO),
                              opening.normaal, 1e-99);
}
inline TVectorj IntersectRayVlamvlak(const TVectorj& point, const TVectorj& dir, const TVlamvlak& facet) {
    return detail::RayOnPlane(point, dir, facet.a, VecSub(facet.b, facet.a), VecSub(facet.c, facet.a), facet.normaal,
                              1e-12);
}

// (u, s, t) with point + u * normaal on the rotated rectangle's plane at rLO + s * (rRO - rLO) + t * (rLB - rLO).
TVectorj ProjectPointOnOpening(const TVectorj& point, const TOpening& opening);

// (u, s, t) with the projection point - u * normaal on the facet's plane: u > 0 on the side the normal points to.
inline TVectorj ProjectPointOnVlamvlak(const TVectorj& point, const TVlamvlak& facet) {
    return IntersectSegmentVlamvlak(VecAdd(point, facet.normaal), point, facet);
}

// Strictly on the side of the facet's plane to which its normal points (edges do not matter).
inline bool PointInFrontOfVlamvlak(const TVectorj& point, const TVlamvlak& facet) {
    return ProjectPointOnVlamvlak(point, facet).X > 0.0;
}

// The projection of point along the normal falls inside the facet (parallelogram or triangle).
bool PointProjectsInsideVlamvlak(const TVectorj& point, const TVlamvlak& facet);

// The sight line from point to target does not pass through the facade (narrowed towards its top by its join
// ratios). A target on the facade's plane counts as blocked, a point on it as clear.
bool SegmentClearOfGevel(const TVectorj& point, const TVectorj& target, const Tgevel& gevel);
// 2 when every corner of the facet is seen past the facade, 0 when none is, 1 otherwise.
int CountGevelCornersVisible(const TVectorj& point, const TVlamvlak& facet, const Tgevel& gevel);
// At least one corner of the facet is seen past the facade.
bool FacetVisiblePastGevel(const TVectorj& point, const TVlamvlak& facet, const Tgevel& gevel);
// Seen from point, the facet's corners overlap the facade in both edge directions (bounding test).
bool FacetEdgeRangeVsGevel(const TVectorj& point, const TVlamvlak& facet, const Tgevel& gevel);
// Sets hit (while false) when the ray from point along dir pierces the facet; the result tells whether the facet,
// of kind facetType with the flags f1 and f2, takes part and faces the point with a corner ahead of it.
bool RayHitsVlamvlak(const TVectorj& point, const TVectorj& dir, const TVlamvlak& facet, int facetType, bool f1,
                     bool f2, bool& hit);
// The observation point lies inside the flame of the opening openingen[openingIndex]; false for an index outside
// the openings table.
bool CheckObservationPointInFlame(const TVectorj& point, int openingIndex);

// Differential view factor between a surface element at p1 with unit normal m1 and one at p2 with unit normal m2:
// cos1 * cos2 / (pi * r^2), with r^2 floored at 1e-12. 0 when the two points coincide (no direction between
// them) and 0 unless both elements face each other.
inline double PointViewFactor(const TVectorj& p1, const TVectorj& m1, const TVectorj& p2, const TVectorj& m2) {
    const TVectorj d = VecSub(p2, p1);
    double r2 = VecDot(d, d);
    if (r2 == 0.0) return 0.0;
    const double r = std::sqrt(r2);
    const TVectorj u{d.X / r, d.Y / r, d.Z / r};
    const double cos1 = VecDot(u, m1);
    const double cos2 = -VecDot(u, m2);
    if (!(cos1 > 0.0 && cos2 > 0.0)) return 0.0;
    if (r2 < 1e-12) r2 = 1e-12;
    return cos1 * cos2 / (std::numbers::pi * r2);
}

} // namespace qv
