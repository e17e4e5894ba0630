// A flat facet or facade prepared for the many sight-line tests of the radiation integration: the crossing of a
// line with its plane and the edge parameters of the crossing, from data computed once per facet. Where a decision
// hangs on the last digits (a crossing on an edge, a line along the plane) the model's own primitive decides, so
// that both give the same answers.
#pragma once

#include <cmath>

#include "model/declaratie_type.h"
#include "model/intersect.h"
#include "model/vectors.h"

namespace qv {

// The plane origin + s * e1 + t * e2 of a facet (e1 = b - a, e2 = c - a) with what every crossing needs.
struct VlakKern {
    TVectorj a;   // origin
    TVectorj n12; // e1 x e2
    TVectorj g1;  // dual vectors of the edges: a point h of the plane has s = (h - a).g1 and t = (h - a).g2
    TVectorj g2;
    TVectorj normaal;        // the normal of the parallel test
    double grens2 = 0.0;     // (d.normaal)^2 below grens2 * |d|^2: the line runs (nearly) along the plane
    bool geenNormaal = true; // a zero normaal: every line counts as parallel
    bool vierkant = false;
    bool active = false;
    double smal = 0.0; // crechts + clinks of a facade: its blocking area narrows towards the top
};

// The crossing of a line with a prepared plane: hit = q + u * (q - p) at edge parameters s and t. Not zeker: the
// line runs within 1e-6 (cosine) along the plane, where the model's primitive must decide.
struct Kruising {
    double u = 1.0;
    double s = -1.0;
    double t = -1.0;
    bool zeker = false;
};

// Margin around the thresholds of the inside and blocking tests within which the prepared crossing does not decide.
// The prepared and the model's crossing agree to far better than this for every line that is not within 1e-6
// (cosine) of the plane.
constexpr double kRandmarge = 1e-6;

inline bool Nabij(double x, double grens) {
    return std::abs(x - grens) < kRandmarge;
}

// Prepares the plane through a with edges b - a and c - a.
inline VlakKern BereidVlak(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& normaal) {
    VlakKern v;
    v.a = a;
    const TVectorj e1 = VecSub(b, a);
    const TVectorj e2 = VecSub(c, a);
    v.n12 = VecCross(e1, e2);
    const TVectorj m1 = VecCross(e2, v.n12);
    const TVectorj m2 = VecCross(v.n12, e1);
    v.g1 = VecScale(m1, 1.0 / VecDot(e1, m1));
    v.g2 = VecScale(m2, 1.0 / VecDot(e2, m2));
    v.normaal = normaal;
    const double nn = VecDot(normaal, normaal);
    v.geenNormaal = !(nn > 0.0);
    v.grens2 = 1e-12 * nn;
    return v;
}

inline VlakKern BereidVlamvlak(const TVlamvlak& facet) {
    VlakKern v = BereidVlak(facet.a, facet.b, facet.c, facet.normaal);
    v.vierkant = facet.vierkant;
    v.active = facet.active;
    return v;
}

// A facade as a blocking surface: the facet (a, b, c, normaal) of its record.
inline VlakKern BereidGevel(const Tgevel& gevel) {
    VlakKern v = BereidVlak(gevel.a, gevel.b, gevel.c, gevel.normaal);
    v.smal = gevel.crechts + gevel.clinks;
    return v;
}

// The line through p and q against the plane, with d = q - p and d2 = |d|^2 given by the caller (the sight line of
// a sample serves every test of that sample).
inline Kruising Snijd(const VlakKern& v, const TVectorj& q, const TVectorj& d, double d2) {
    const double dn = VecDot(d, v.normaal);
    if (v.geenNormaal || !(d2 > 0.0) || dn * dn < v.grens2 * d2) return {};
    const TVectorj r = VecSub(q, v.a);
    const double k = VecDot(r, v.n12) / VecDot(d, v.n12);
    const TVectorj w{r.X - k * d.X, r.Y - k * d.Y, r.Z - k * d.Z};
    return {-k, VecDot(w, v.g1), VecDot(w, v.g2), true};
}

// The crossing lies inside the facet: a parallelogram 0 < s <= 1 and 0 < t <= 1, a triangle s > 0, t > 0 and
// s + t <= 1.
inline bool BinnenVlak(bool vierkant, double s, double t) {
    if (vierkant) return s > 0.0 && s <= 1.0 && t > 0.0 && t <= 1.0;
    return s > 0.0 && t > 0.0 && s + t <= 1.0;
}

// The crossing lies so near an edge of the facet, or so near the sample itself on the facet, that the last digits
// decide whether it counts.
inline bool OpDeRand(const Kruising& r, bool vierkant) {
    const bool rand = vierkant ? Nabij(r.s, 0.0) || Nabij(r.s, 1.0) || Nabij(r.t, 0.0) || Nabij(r.t, 1.0)
                               : Nabij(r.s, 0.0) || Nabij(r.t, 0.0) || Nabij(r.s + r.t, 1.0);
    return rand || (Nabij(r.u, 0.0) && r.s > -kRandmarge && r.t > -kRandmarge && r.s < 1.0 + kRandmarge &&
                    r.t < 1.0 + kRandmarge);
}

// The segment from p to q (d = q - p) against facet f, decided as the model's segment-facet intersection does.
inline Kruising SnijdVlamvlak(const VlakKern& v, const TVlamvlak& facet, const TVectorj& p, const TVectorj& q,
                              const TVectorj& d, double d2) {
    const Kruising r = Snijd(v, q, d, d2);
    if (r.zeker && !OpDeRand(r, v.vierkant)) return r;
    bool parallel = false;
    const TVectorj m = IntersectSegmentVlamvlak(p, q, facet, parallel);
    return {m.X, m.Y, m.Z, !parallel};
}

// The facade blocks the sight line from p to q (d = q - p): the crossing lies strictly between the two points and
// inside the facade's area narrowed towards its top. The same answer as !SegmentClearOfGevel.
inline bool GevelBlokkeert(const VlakKern& g, const Tgevel& gevel, const TVectorj& p, const TVectorj& q,
                           const TVectorj& d, double d2) {
    const Kruising r = Snijd(g, q, d, d2);
    const double rechts = 1.0 - g.smal * r.t;
    if (!r.zeker || Nabij(r.u, 0.0) || Nabij(r.u, -1.0) || Nabij(r.s, 0.0) || Nabij(r.s, rechts) || Nabij(r.t, 0.0) ||
        Nabij(r.t, 1.0))
        return !SegmentClearOfGevel(p, q, gevel);
    return r.u > -0.999999999999 && r.u <= 0.0 && r.s > 0.0 && r.s < rechts && r.t >= 0.0 && r.t <= 1.0;
}

} // namespace qv
