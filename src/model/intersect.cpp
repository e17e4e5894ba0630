// Projections, sight and blocking tests on facades and facets, and the test whether an observation point lies
// inside the flame of a burning opening.
#include "model/intersect.h"

#include "model/declaratie.h"
#include "model/plangeo.h"

namespace qv {

namespace {

// Segment p-q against the facade taken as a blocking facet (a, b, c, normaal): the facet bound 1e-12 applies.
TVectorj SegmentOnGevelFacet(const TVectorj& p, const TVectorj& q, const Tgevel& gevel) {
    bool parallel;
    // The edges a-b and a-c span the facet, so s and t in the result are fractions of those edges.
    // The parallel flag is dropped here: callers judge on u, s and t alone.
    return detail::SegmentOnPlane(p, q, gevel.a, VecSub(gevel.b, gevel.a), VecSub(gevel.c, gevel.a), gevel.normaal,
                                  1e-12, parallel);
}

// The facet parameters (s, t) lie inside the facet: the parallelogram or the triangle.
bool InsideFacet(const TVlamvlak& facet, double s, double t) {
    // The lower bounds are strict and the upper ones inclusive, so a point exactly on edge a-b or
    // a-c counts as outside. In a triangle s = 0.5, t = 0.5 is still inside, while s = 0.6, t =
    // 0.5 is not.
    if (facet.vierkant) return s > 0.0 && s <= 1.0 && t > 0.0 && t <= 1.0;
    return s > 0.0 && t > 0.0 && s + t <= 1.0;
}

// Fourth corner of a parallelogram facet.
TVectorj CornerD(const TVlamvlak& facet) {
    return VecAdd(facet.b, VecSub(facet.c, facet.a));
}

// A facet corner hidden behind the facade: its sight line crosses the facade between the point (u = -1, excluded
// from lowerU on) and the corner (u = 0).
bool CornerHidden(const TVectorj& point, const TVectorj& corner, const Tgevel& gevel, double lowerU) {
    const TVectorj r = SegmentOnGevelFacet(point, corner, gevel);
    return r.X > lowerU && r.X <= 0.0 && r.Y > 0.0 && r.Y <= 1.0 && r.Z > 0.0 && r.Z <= 1.0;
}

// The first active facet of first..last onto which the point projects.
bool InsideFacets(const TVectorj& point, const TOpening& opening, int first, int last) {
    for (int k = first; k <= last; ++k) {
        const TVlamvlak& facet = opening.Vlamvlakken[k];
        // An inactive facet is skipped before the projection, which does not look at the active
        // flag itself.
        if (facet.active && PointProjectsInsideVlamvlak(point, facet)) return true;
    }
    return false;
}

bool InFront(const TVectorj& point, const TOpening& opening, int k) {
    return PointInFrontOfVlamvlak(point, opening.Vlamvlakken[k]);
}

// Not in front of either closing facet, and inside one of the facets first..last.
bool InsideFlameBetween(const TVectorj& point, const TOpening& opening, int closeA, int closeB, int first, int last) {
    // Either closing facet vetoes the point first, whatever the projections onto the other facets
    // would give.
    if (InFront(point, opening, closeA) || InFront(point, opening, closeB)) return false;
    return InsideFacets(point, opening, first, last);
}

} // namespace

TVectorj ProjectPointOnOpening(const TVectorj& point, const TOpening& opening) {
    const TVectorj r = detail::SolveAlongEdges(opening.normaal, VecSub(opening.rRO, opening.rLO),
                                               VecSub(opening.rLB, opening.rLO), VecSub(point, opening.rLO));
    // X gets the opposite sign of the solved value; Y and Z stay as solved, fractions along
    // rLO-rRO and rLO-rLB.
    return {-r.X, r.Y, r.Z};
}

// Only the place within the edges counts: the distance to the facet, r.X, is not tested, so a
// point far from the facet can pass too.
bool PointProjectsInsideVlamvlak(const TVectorj& point, const TVlamvlak& facet) {
    const TVectorj r = ProjectPointOnVlamvlak(point, facet);
    return InsideFacet(facet, r.Y, r.Z);
}

bool SegmentClearOfGevel(const TVectorj& point, const TVectorj& target, const Tgevel& gevel) {
    const TVectorj r = SegmentOnGevelFacet(point, target, gevel);
    const double u = r.X, s = r.Y, t = r.Z;
    // The width limit for s shrinks linearly with t: with crechts 0.1 and clinks 0.2 it is 0.85 at
    // t = 0.5 and 0.7 at t = 1. The bound on u keeps a facade through the point itself from
    // blocking, whereas one through the target (u = 0) does block.
    const bool blocked = u > -0.999999999999 && u <= 0.0 && s > 0.0 && s < 1.0 - (gevel.crechts + gevel.clinks) * t &&
                         t >= 0.0 && t <= 1.0;
    return !blocked;
}

// Returns 0 when no corner is clear of the facade, 2 when all are and 1 for anything between: a
// parallelogram with three of its four corners clear gives 1.
int CountGevelCornersVisible(const TVectorj& point, const TVlamvlak& facet, const Tgevel& gevel) {
    int corners = 3;
    int clear = int(SegmentClearOfGevel(point, facet.a, gevel)) + int(SegmentClearOfGevel(point, facet.b, gevel)) +
                int(SegmentClearOfGevel(point, facet.c, gevel));
    if (facet.vierkant) {
        ++corners;
        clear += int(SegmentClearOfGevel(point, CornerD(facet), gevel));
    }
    if (clear == 0) return 0;
    return clear == corners ? 2 : 1;
}

// One corner that is not hidden is enough, so the test stops at the first; a triangle has no
// fourth corner left to try.
bool FacetVisiblePastGevel(const TVectorj& point, const TVlamvlak& facet, const Tgevel& gevel) {
    constexpr double lowerU = -0.999999999999;
    if (!CornerHidden(point, facet.a, gevel, lowerU)) return true;
    if (!CornerHidden(point, facet.b, gevel, lowerU)) return true;
    if (!CornerHidden(point, facet.c, gevel, lowerU)) return true;
    if (!facet.vierkant) return false;
    return !CornerHidden(point, CornerD(facet), gevel, -1.0);
}

bool FacetEdgeRangeVsGevel(const TVectorj& point, const TVlamvlak& facet, const Tgevel& gevel) {
    bool sLow = false, sHigh = false, tLow = false, tHigh = false;
    for (const TVectorj* corner : {&facet.a, &facet.b, &facet.c}) {
        const TVectorj r = SegmentOnGevelFacet(point, *corner, gevel);
        sLow = sLow || r.Y < 1.0;
        sHigh = sHigh || r.Y > 0.0;
        tLow = tLow || r.Z < 1.0;
        tHigh = tHigh || r.Z > 0.0;
    }
    if (facet.vierkant) {
        const TVectorj r = SegmentOnGevelFacet(point, CornerD(facet), gevel);
        sLow = sLow || r.Y < 0.0;
        sHigh = sHigh || r.Y > 1.0;
        tLow = tLow || r.Z < 0.0;
        tHigh = tHigh || r.Z > 1.0;
    }
    // The four flags may come from different corners, so the result can be true while no single
    // corner's sight line passes through the facade.
    return sLow && sHigh && tLow && tHigh;
}

bool RayHitsVlamvlak(const TVectorj& point, const TVectorj& dir, const TVlamvlak& facet, int facetType, bool f1,
                     bool f2, bool& hit) {
    // hit is carried from call to call: once true it stays true, and the caller must clear it
    // before a new ray. It is updated before the filters below, so it can change even when the
    // function returns false.
    if (!hit) {
        bool parallel;
        const TVectorj r = IntersectSegmentVlamvlak(VecSub(point, dir), point, facet, parallel);
        if (!parallel && r.X > 0.0) hit = InsideFacet(facet, r.Y, r.Z);
    }

    if (!facet.active) return false;
    // The filters affect only the return value. Type 4 is dropped under f1 but not under f2, type
    // 3 under both.
    if ((f1 || f2) && facetType >= 26) return false;
    if (f1 && (facetType == 3 || facetType == 4)) return false;
    if (f2 && facetType == 3) return false;

    // One and the same corner must lie ahead along dir and be seen from the side the normal points
    // to; the small bound leaves out right angles.
    auto faces = [&](const TVectorj& corner) {
        return CosAngle(dir, VecSub(corner, point)) > 1e-12 && CosAngle(facet.normaal, VecSub(point, corner)) > 1e-12;
    };
    if (faces(facet.a) || faces(facet.b) || faces(facet.c)) return true;
    return facet.vierkant && faces(CornerD(facet));
}

bool CheckObservationPointInFlame(const TVectorj& point, int openingIndex) {
    if (openingIndex < 1 || openingIndex >= int(openingen.size())) return false;
    const TOpening& opening = openingen[openingIndex];

    // Behind the facade of the opening (inside the building): never in the flame.
    if (opening.g_index >= 0 && opening.g_index < int(gevels.size())) {
        const Tgevel& gevel = gevels[opening.g_index];
        // A point exactly in the facade plane gives 0 and goes on to the flame tests.
        if (VecDot(VecSub(point, gevel.b), gevel.normaal) < 0.0) return false;
    }

    // The cases are tried in this order and the first that applies decides: an opening with both
    // balkon and overstek set is judged on its balkon facets alone.
    if (opening.balkon > 1e-12) return InsideFlameBetween(point, opening, 14, 20, 14, 25);

    if (opening.overstek > 1e-12) {
        if (rekenopties.jaartal >= 2020) {
            // From 2020 on the point must also lie between LO.Y and VlamTipY, both included,
            // before the facets are tried.
            if (point.Y > opening.VlamTipY || point.Y < opening.LO.Y) return false;
            return InsideFlameBetween(point, opening, 12, 17, 12, 21);
        }
        return InsideFlameBetween(point, opening, 10, 14, 10, 17);
    }

    if (opening.DakopeningB_index >= 1) {
        const int b = opening.DakopeningB_index;
        if (b >= int(brandruimtes.size())) return false;
        const Tbrandruimte& ruimte = brandruimtes[b];
        if (!PointInPolygon(1, opening.AantalGevels, point, opening.posarr)) return false;
        // bH was stored without plafond, so adding both gives the full height again. With LO.Y 6,
        // nivo 3, bH 2.8 and plafond 0.2 the point must lie strictly between 6 and 12.
        return point.Y > opening.LO.Y && point.Y < opening.LO.Y + (ruimte.nivo + ruimte.bH + ruimte.plafond);
    }

    if (opening.nrvlamvlak == 10) {
        // Here facet 1 works the other way round: the point must be in front of it and in front of
        // none of facets 2 to 10.
        if (!InFront(point, opening, 1)) return false;
        for (int k = 2; k <= 10; ++k)
            if (InFront(point, opening, k)) return false;
        return true;
    }

    return InsideFlameBetween(point, opening, 10, 14, 7, 14);
}

} // namespace qv
