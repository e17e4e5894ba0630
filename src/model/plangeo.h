// Plan geometry tests on the X and Z components of TVectorj: where lines and segments meet, shared segment ends,
// and whether a point lies in a triangle, a polygon or a compartment's outline. Each test keeps its own tolerances.
#pragma once

#include <vector>

#include "forms/vectorj.h"

namespace qv {

// Parameter on b1->b2 where the line through a1, a2 crosses the line through b1, b2; 2 for collinear lines,
// -1 for parallel ones.
double LineIntersectParam2D(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2);
// As LineIntersectParam2D for the ray from o through `through`: -1 when the crossing is not ahead of o.
double RayCrossParam2D(const TVectorj& o, const TVectorj& through, const TVectorj& b1, const TVectorj& b2);
// Parameter on b1->b2 where the line through p with direction dir crosses it; 999 (or -1 for a direction along Z
// and a segment across X) when they do not cross.
double RaySegmentParam2D(const TVectorj& p, const TVectorj& dir, const TVectorj& b1, const TVectorj& b2);

// Meeting point of the lines a1-a2 (parameter t) and b1-b2 (parameter u); t and u are 10 when not computed.
// Collinear lines with a shared end (within 0.001) get 0 or 1 at that end.
void IntersectLines2D(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, double& t,
                      double& u, bool& parallel, bool& collinear);
// As IntersectLines2D with a coarser test for a first line along Z (0.001); t and u keep the caller's values where
// not computed, and a shared end of collinear lines sets only t.
void IntersectLines2DTol(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, double& t,
                         double& u, bool& parallel, bool& collinear);

// Shared end of segments a1-a2 and b1-b2, tried as a2 = b1, a1 = b1, a1 = b2, a2 = b2: endA tells the shared
// point is a1 (else a2), endB that it is b2 (else b1). False (both flags false) when there is none.
bool SegmentsShareEndpoint(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, bool& endA,
                           bool& endB);
// The same ignoring heights.
bool SegmentsShareEndpointPlan(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2,
                               bool& endA, bool& endB);
// The same with a tolerance of one's own.
bool SegmentsShareEndpointTol(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2,
                              bool& endA, bool& endB, double tol);

// Where the lines meet relative to the segment ends: 5..8 at an end of both (a1b1, a1b2, a2b1, a2b2), 1..4 at a1,
// a2, b1 or b2 only, 0 elsewhere or for parallel lines.
int ClassifySegmentMeetPoint(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2,
                             double tol);
// Tracing along segment a in direction dir (1: a1 to a2, -1: back), whether segment b meets it ahead; side is 1 at
// b1, -1 at b2, 0 between.
bool SegmentOverlapSide(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, int dir,
                        int& side, double tol);
// The lines cross inside segment a, away from its ends, at an end of b: which is 0 at b1, 1 at b2.
bool SegmentTouchesAtEnd(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, int& which,
                         double tol);

// Segments p1-p2 and p3-p4 meet (ends included); collinear and parallel segments do not.
bool SegmentsIntersectInclusive(const TVectorj& p1, const TVectorj& p2, const TVectorj& p3, const TVectorj& p4);
// The segments cross away from all four ends (margin 0.001 of their lengths).
bool SegmentsCrossMargin(const TVectorj& p1, const TVectorj& p2, const TVectorj& p3, const TVectorj& p4);
// Crossing count along the line of b for polygon tests; see the definition for the counters.
bool CountSegmentCrossing(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2, int& beyond,
                          int& before);
// The line through point with direction dir meets the triangle c1, c2, c3 (margin 0.001); a degenerate triangle
// counts as met.
bool SegmentCrossesTriangle(const TVectorj& c1, const TVectorj& c2, const TVectorj& c3, const TVectorj& dir,
                            const TVectorj& point);

// p in the triangle a, b, c: corners excluded, a degenerate triangle contains everything.
bool PointInTriangle2D(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& p);
// p in the triangle or within 0.001 of a corner.
bool PointInTriangle2DLoose(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& p);
// p in the triangle without tolerance beyond its sides.
bool PointInTriangle2DStrict(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& p);
// p strictly inside the triangle a, b, c, away from its sides.
bool SegmentsCrossStrict(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& p);
// Both e1 and e2 are among the vertex indices i1, i2, i3.
bool TriangleHasEdge(int i1, int i2, int i3, int e1, int e2);

// point inside the polygon points[first..last] (crossing number of a ray nearly along +Z); false when the range
// does not lie in points.
bool PointInPolygon(int first, int last, const TVectorj& point, const std::vector<TVectorj>& points);
// point inside the outer (PosarrOut) or inner (PosarrIn) outline of compartment brandruimtes[index].
bool PointInBrandruimteOutline(const TVectorj& point, int index, bool outer);

} // namespace qv
