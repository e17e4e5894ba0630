// A flat facet or facade prepared for the many sight-line tests of the radiation integration: the crossing of a
// line with its plane and the edge parameters of the crossing, from data computed once per facet. Where a decision
// hangs on the last digits (a crossing on an edge, a line along the plane) the model's own primitive decides, so
// that both give the same answers.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "model/declaratie_type.h"
#include "model/intersect.h"
#include "model/vectors.h"

namespace qv {

// A facet's plane origin + s * e1 + t * e2 (e1 = b - a, e2 = c - a) prepared for lines through one fixed point p (the
// observation point): the line p + lambda * d meets the plane at lambda = hp / (d . n12) with s = sp + lambda * (d .
// g1) and t = tp + lambda * (d . g2).
struct VlakKern {
    TVectorj n12; // e1 x e2
    TVectorj g1;  // dual vectors of the edges: a point h of the plane has s = (h - a).g1 and t = (h - a).g2
    TVectorj g2;
    double hp = 0.0; // n12 . (a - p)
    double sp = 0.0; // (p - a) . g1
    double tp = 0.0; // (p - a) . g2
    // (d . n12)^2 below grens2 * |d|^2: the line runs within 1e-6 (cosine) along the plane.
    double grens2 = 0.0;
    double nn = 0.0; // |n12|^2
    // The facet's normal lies along n12 (as it should), so that the parallel test of the model's primitive, made on
    // the normal, is the same test; otherwise every crossing goes to the primitive.
    bool snel = false;
    bool vierkant = false;
    bool active = false;
    double smal = 0.0; // crechts + clinks of a facade: its blocking area narrows towards the top
    // Squared distance from p to the facet's farthest corner: a crossing farther from p lies outside the facet
    // (infinite: not known).
    double bereik2 = std::numeric_limits<double>::infinity();
};

// Margin around the thresholds of the inside and blocking tests within which the prepared crossing does not decide.
// The prepared and the model's crossing agree to far better than this for every line that is not within 1e-6
// (cosine) of the plane.
constexpr double kRandmarge = 1e-6;

inline bool Nabij(double x, double grens) {
    return std::abs(x - grens) < kRandmarge;
}

// Prepares the plane through a with edges b - a and c - a and the given normal for lines through p.
inline VlakKern BereidVlak(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& normaal,
                           const TVectorj& p) {
    VlakKern v;
    const TVectorj e1 = VecSub(b, a);
    const TVectorj e2 = VecSub(c, a);
    v.n12 = VecCross(e1, e2);
    const TVectorj m1 = VecCross(e2, v.n12);
    const TVectorj m2 = VecCross(v.n12, e1);
    v.g1 = VecScale(m1, 1.0 / VecDot(e1, m1));
    v.g2 = VecScale(m2, 1.0 / VecDot(e2, m2));
    const TVectorj pa = VecSub(p, a);
    v.hp = -VecDot(v.n12, pa);
    v.sp = VecDot(pa, v.g1);
    v.tp = VecDot(pa, v.g2);
    const double nn = VecDot(v.n12, v.n12);
    const double normaal2 = VecDot(normaal, normaal);
    const double schuin2 = VecLengthSq(VecCross(normaal, v.n12));
    v.grens2 = 1e-12 * nn;
    v.nn = nn;
    v.snel = nn > 0.0 && normaal2 > 0.0 && schuin2 <= 1e-18 * nn * normaal2 && std::isfinite(v.hp + v.sp + v.tp);
    return v;
}

inline VlakKern BereidVlamvlak(const TVlamvlak& facet, const TVectorj& p) {
    VlakKern v = BereidVlak(facet.a, facet.b, facet.c, facet.normaal, p);
    v.vierkant = facet.vierkant;
    v.active = facet.active;
    const TVectorj pa = VecSub(facet.a, p);
    const TVectorj pb = VecSub(facet.b, p);
    const TVectorj pc = VecSub(facet.c, p);
    v.bereik2 = std::max({VecDot(pa, pa), VecDot(pb, pb), VecDot(pc, pc)});
    if (facet.vierkant) {
        const TVectorj pd = VecAdd(pb, VecSub(facet.c, facet.a));
        v.bereik2 = std::max(v.bereik2, VecDot(pd, pd));
    }
    return v;
}

// A facade as a blocking surface: the facet (a, b, c, normaal) of its record.
inline VlakKern BereidGevel(const Tgevel& gevel, const TVectorj& p) {
    VlakKern v = BereidVlak(gevel.a, gevel.b, gevel.c, gevel.normaal, p);
    v.smal = gevel.crechts + gevel.clinks;
    return v;
}

// The crossing lies inside the facet: a parallelogram 0 < s <= 1 and 0 < t <= 1, a triangle s > 0, t > 0 and
// s + t <= 1.
inline bool BinnenVlak(bool vierkant, double s, double t) {
    if (vierkant) return s > 0.0 && s <= 1.0 && t > 0.0 && t <= 1.0;
    return s > 0.0 && t > 0.0 && s + t <= 1.0;
}

// The model's segment-facet intersection with the inside test: the answer where the prepared crossing does not decide.
bool KruistVlamvlakPrimitief(const TVlamvlak& facet, const TVectorj& p, const TVectorj& q, double& u);

// The prepared crossing from noemer = d . n12, a = d . g1 and b = d . g2: 1 (crosses inside, u set), 0 (misses) or
// -1 (within a margin: the primitive decides). A line within 1e-6 (cosine) along the plane misses when its
// crossing lies more than twice as far from p as the facet's farthest corner (the primitive, whose error stays far
// below that, says so too); otherwise the primitive decides.
inline int KruisingVoorbereid(const VlakKern& v, double d2, double noemer, double a, double b, double& u) {
    if (!(v.snel && d2 > 0.0)) return -1;
    const double noemer2 = noemer * noemer;
    if (!(noemer2 >= v.grens2 * d2)) return v.hp * v.hp * d2 > 4.0 * noemer2 * v.bereik2 ? 0 : -1;
    constexpr double m = kRandmarge;
    const double lambda = v.hp / noemer;
    const double s = v.sp + lambda * a;
    if (s < -m || (v.vierkant && s > 1.0 + m)) return 0;
    const double t = v.tp + lambda * b;
    if (t < -m || (v.vierkant ? t > 1.0 + m : s + t > 1.0 + m)) return 0;
    const double k = lambda - 1.0;
    const bool binnen = v.vierkant ? s > m && s < 1.0 - m && t > m && t < 1.0 - m : s > m && t > m && s + t < 1.0 - m;
    if (binnen && std::abs(k) >= m) {
        u = k;
        return 1;
    }
    return -1;
}

// Whether the line from p (the point the facet was prepared for) to q = p + d (d2 = |d|^2) crosses the facet inside
// it, with u of the crossing (hit = q + u * d); the same answer as the model's segment-facet intersection with the
// inside test. A crossing clearly outside or clearly inside is decided here, and so is a line within 1e-6 (cosine)
// along the plane whose crossing lies far beyond the facet; one within the margin of an edge or of the sample
// itself, or another line along the plane, by the model's primitive.
inline bool KruistVlamvlak(const VlakKern& v, const TVlamvlak& facet, const TVectorj& p, const TVectorj& q,
                           const TVectorj& d, double d2, double& u) {
    const int r = KruisingVoorbereid(v, d2, VecDot(d, v.n12), VecDot(d, v.g1), VecDot(d, v.g2), u);
    return r >= 0 ? r == 1 : KruistVlamvlakPrimitief(facet, p, q, u);
}

// The samples of one strip lie on a segment, so their sight lines from p run along d(g) = d0 + g * ab for g in
// (0, 1). A StrookVenster holds up to three ranges of g outside which a sight line surely misses a facet:
// KruistVlamvlak gives false for it. Along the strip the crossing's edge parameters are s = S(g) / N(g) and
// t = T(g) / N(g) with S, T and N linear in g. Where N keeps one sign clearly away from 0 each bound of the facet
// (widened by kVensterMarge, far beyond the rounding) is a linear condition on g; the range where N is near 0 (a
// line along the plane) stays open unless the plane lies so far from p that those lines cross it far beyond the
// facet, and the whole strip stays open for a facet the prepared form does not serve.
constexpr double kVensterMarge = 1e-4;

struct StrookVenster {
    std::array<double, 3> lo{-1e300, 1e300, 1e300};
    std::array<double, 3> hi{1e300, -1e300, -1e300};
    // Along the strip d . n12 = N0 + g * N1, d . g1 = A0 + g * A1 and d . g2 = B0 + g * B1 (when the facet is served
    // by the prepared form): equal to the dot products up to rounding, which the margins of the crossing cover.
    double N0 = 0.0, N1 = 0.0, A0 = 0.0, A1 = 0.0, B0 = 0.0, B1 = 0.0;
    // A range of g within the window where KruisingVoorbereid surely says, from these linear forms, that the line
    // crosses the facet inside: there u = hp / (N0 + g * N1) - 1 (empty: zlo > zhi).
    double zlo = 1e300, zhi = -1e300;

    // Without early outs: most tries in a search meet a closed window, and six comparisons cost less than the
    // branches between them.
    bool Open(double g) const {
        const int in0 = int(g >= lo[0]) & int(g <= hi[0]);
        const int in1 = int(g >= lo[1]) & int(g <= hi[1]);
        const int in2 = int(g >= lo[2]) & int(g <= hi[2]);
        return (in0 | in1 | in2) != 0;
    }
    // A window closed for every g.
    static StrookVenster Gesloten() {
        StrookVenster w;
        w.lo = {1e300, 1e300, 1e300};
        w.hi = {-1e300, -1e300, -1e300};
        return w;
    }
    // Sample g lies in the sure range.
    bool Zeker(double g) const { return g >= zlo && g <= zhi; }
    // Closed for every sample of the strip (0 < g < 1).
    bool Dicht() const {
        for (int i = 0; i < 3; ++i)
            if (lo[i] <= hi[i] && hi[i] > 0.0 && lo[i] < 1.0) return false;
        return true;
    }
};

// What the windows of one strip share: the largest squared length of its sight lines (at an end) and the squared
// length of the one nearest to p.
struct StrookMaat {
    double dmax2 = 0.0;
    double dmin2 = 0.0;
};

inline StrookMaat MaatVanStrook(const TVectorj& d0, const TVectorj& ab) {
    const TVectorj d1 = VecAdd(d0, ab);
    const double ab2 = VecDot(ab, ab);
    const double gmin = ab2 > 0.0 ? std::clamp(-VecDot(d0, ab) / ab2, 0.0, 1.0) : 0.0;
    const TVectorj dmin = VecAdd(d0, VecScale(ab, gmin));
    return {std::max(VecDot(d0, d0), VecDot(d1, d1)), VecDot(dmin, dmin)};
}

// A condition c0 + c1 g >= 0 on the place g along a strip (times the sign of N) with its root -c0 / c1, the same for
// both signs.
struct StrookVoorwaarde {
    double c0, c1, wortel;
};

inline StrookVoorwaarde VoorwaardeOpStrook(double c0, double c1) {
    return {c0, c1, c1 != 0.0 ? -c0 / c1 : 0.0};
}

// Narrows [l, h] to the g with teken * (c0 + c1 g) >= 0.
inline void HoudVoorwaarde(double teken, const StrookVoorwaarde& c, double& l, double& h) {
    const double c1 = teken * c.c1;
    if (c1 > 0.0)
        l = std::max(l, c.wortel);
    else if (c1 < 0.0)
        h = std::min(h, c.wortel);
    else if (teken * c.c0 < 0.0)
        l = 2.0;
}

// Narrows [l, h] (the part of a window where teken * N >= e) to the g where the prepared crossing surely says the
// sight line crosses the facet inside, at least kVensterMarge from every edge and from the sample (behind it or
// before it, whichever range is longer), and keeps that in w.zlo, w.zhi when it is longer than w's.
inline void ZekerBereik(const VlakKern& v, StrookVenster& w, double teken, double N0, double N1, double S0, double S1,
                        double T0, double T1, double l, double h) {
    constexpr double m = kVensterMarge;
    auto houd = [teken](double c0, double c1, double& lo, double& hi) {
        HoudVoorwaarde(teken, VoorwaardeOpStrook(c0, c1), lo, hi);
    };
    houd(S0 - m * N0, S1 - m * N1, l, h); // s >= m
    houd(T0 - m * N0, T1 - m * N1, l, h); // t >= m
    if (v.vierkant) {
        houd((1.0 - m) * N0 - S0, (1.0 - m) * N1 - S1, l, h); // s <= 1 - m
        houd((1.0 - m) * N0 - T0, (1.0 - m) * N1 - T1, l, h); // t <= 1 - m
    } else {
        houd((1.0 - m) * N0 - S0 - T0, (1.0 - m) * N1 - S1 - T1, l, h); // s + t <= 1 - m
    }
    if (!(l < h)) return;
    // lambda = hp / N >= 1 + m (behind the sample) or <= 1 - m (before it).
    double la = l, ha = h, lv = l, hv = h;
    houd(v.hp - (1.0 + m) * N0, -(1.0 + m) * N1, la, ha);
    houd((1.0 - m) * N0 - v.hp, (1.0 - m) * N1, lv, hv);
    if (hv - lv > ha - la) {
        la = lv;
        ha = hv;
    }
    if (ha - la > 2e-9 && ha - la > w.zhi - w.zlo) {
        w.zlo = la + 1e-9;
        w.zhi = ha - 1e-9;
    }
}

inline StrookVenster VensterOpStrook(const VlakKern& v, const TVectorj& d0, const TVectorj& ab,
                                     const StrookMaat& maat) {
    StrookVenster w;
    if (!v.snel) return w;
    const double N0 = VecDot(d0, v.n12);
    const double N1 = VecDot(ab, v.n12);
    const double schaal = std::sqrt(maat.dmax2 * v.nn);
    const double A0 = VecDot(d0, v.g1), A1 = VecDot(ab, v.g1);
    const double B0 = VecDot(d0, v.g2), B1 = VecDot(ab, v.g2);
    w.N0 = N0;
    w.N1 = N1;
    w.A0 = A0;
    w.A1 = A1;
    w.B0 = B0;
    w.B1 = B1;
    // s * N and t * N.
    const double S0 = v.sp * N0 + v.hp * A0, S1 = v.sp * N1 + v.hp * A1;
    const double T0 = v.tp * N0 + v.hp * B0, T1 = v.tp * N1 + v.hp * B1;
    if (!std::isfinite(schaal + S0 + S1 + T0 + T1) || !(schaal > 0.0)) return w;
    const double e = 1e-3 * schaal;
    constexpr double m = kVensterMarge;

    // Most facets are missed along the whole strip: where N keeps one sign clearly away from 0 at both ends, a bound
    // of the facet that fails at both ends (each is linear in g) fails in between too, and the window stays closed.
    if ((N0 >= e && N0 + N1 >= e) || (N0 <= -e && N0 + N1 <= -e)) {
        const double teken = N0 > 0.0 ? 1.0 : -1.0;
        auto faalt = [teken](double c0, double c1) { return teken * c0 < 0.0 && teken * (c0 + c1) < 0.0; };
        const bool mist = faalt(S0 + m * N0, S1 + m * N1) || faalt(T0 + m * N0, T1 + m * N1) ||
                          (v.vierkant ? faalt((1.0 + m) * N0 - S0, (1.0 + m) * N1 - S1) ||
                                            faalt((1.0 + m) * N0 - T0, (1.0 + m) * N1 - T1)
                                      : faalt((1.0 + m) * N0 - S0 - T0, (1.0 + m) * N1 - S1 - T1));
        if (mist) {
            StrookVenster dicht = StrookVenster::Gesloten();
            dicht.N0 = N0;
            dicht.N1 = N1;
            dicht.A0 = A0;
            dicht.A1 = A1;
            dicht.B0 = B0;
            dicht.B1 = B1;
            return dicht;
        }
    }

    // teken * N >= e, that is N >= e (teken 1) and N <= -e (teken -1); their roots bound the range where |N| < e.
    const StrookVoorwaarde nPlus = VoorwaardeOpStrook(N0 - e, N1);
    const StrookVoorwaarde nMin{-(N0 + e), -N1, N1 != 0.0 ? -(N0 + e) / N1 : 0.0};
    const StrookVoorwaarde sOnder = VoorwaardeOpStrook(S0 + m * N0, S1 + m * N1); // s >= -m
    const StrookVoorwaarde tOnder = VoorwaardeOpStrook(T0 + m * N0, T1 + m * N1); // t >= -m
    const StrookVoorwaarde sBoven =                                               // s <= 1 + m, or s + t <= 1 + m
        v.vierkant ? VoorwaardeOpStrook((1.0 + m) * N0 - S0, (1.0 + m) * N1 - S1)
                   : VoorwaardeOpStrook((1.0 + m) * N0 - S0 - T0, (1.0 + m) * N1 - S1 - T1);
    const StrookVoorwaarde tBoven =
        VoorwaardeOpStrook((1.0 + m) * N0 - T0, (1.0 + m) * N1 - T1); // t <= 1 + m (parallelogram)
    for (int i = 0; i < 2; ++i) {
        const double teken = i == 0 ? 1.0 : -1.0;
        double l = 0.0, h = 1.0;
        HoudVoorwaarde(1.0, i == 0 ? nPlus : nMin, l, h);
        HoudVoorwaarde(teken, sOnder, l, h);
        HoudVoorwaarde(teken, tOnder, l, h);
        HoudVoorwaarde(teken, sBoven, l, h);
        if (v.vierkant) HoudVoorwaarde(teken, tBoven, l, h);
        w.lo[i] = l - 1e-9;
        w.hi[i] = h + 1e-9;
        if (l < h && maat.dmin2 > 1e-100) ZekerBereik(v, w, teken, N0, N1, S0, S1, T0, T1, l, h);
    }
    // Where |N| < e, unless the plane lies so far from p (h = |hp| / |n12| against the nearest sight line dmin) that
    // there the crossing lies more than twice the facet's farthest corner away from p: h |n12| dmin > 4 e R, so
    // |hp| |d| > 4 |N| R. KruistVlamvlak then says the facet is missed, both where it decides and where its
    // primitive would.
    const bool ver = v.hp * v.hp * maat.dmin2 > 16e-6 * schaal * schaal * v.bereik2;
    if (ver) {
        // Closed: the range stays empty.
    } else if (N1 != 0.0) {
        const double g1 = nMin.wortel, g2 = nPlus.wortel;
        w.lo[2] = std::min(g1, g2) - 1e-9;
        w.hi[2] = std::max(g1, g2) + 1e-9;
    } else if (std::abs(N0) < e) {
        w.lo[2] = -1e300;
        w.hi[2] = 1e300;
    }
    for (int i = 0; i < 3; ++i)
        if (!(w.lo[i] <= w.hi[i])) {
            if (std::isnan(w.lo[i]) || std::isnan(w.hi[i])) {
                StrookVenster open;
                open.N0 = N0;
                open.N1 = N1;
                open.A0 = A0;
                open.A1 = A1;
                open.B0 = B0;
                open.B1 = B1;
                return open;
            }
            w.lo[i] = 1e300;
            w.hi[i] = -1e300;
        }
    return w;
}

inline StrookVenster VensterOpStrook(const VlakKern& v, const TVectorj& d0, const TVectorj& ab) {
    return VensterOpStrook(v, d0, ab, MaatVanStrook(d0, ab));
}

// KruistVlamvlak for sample g of a strip whose window w the facet has: the dot products from the strip's linear
// forms.
inline bool KruistOpStrook(const VlakKern& v, const StrookVenster& w, const TVlamvlak& facet, const TVectorj& p,
                           const TVectorj& q, double d2, double g, double& u) {
    const int r = KruisingVoorbereid(v, d2, w.N0 + g * w.N1, w.A0 + g * w.A1, w.B0 + g * w.B1, u);
    return r >= 0 ? r == 1 : KruistVlamvlakPrimitief(facet, p, q, u);
}

// The facade blocks the sight line from p to q = p + d: the crossing lies strictly between the two points and inside
// the facade's area narrowed towards its top. The same answer as !SegmentClearOfGevel.
inline bool GevelBlokkeert(const VlakKern& g, const Tgevel& gevel, const TVectorj& p, const TVectorj& q,
                           const TVectorj& d, double d2) {
    const double noemer = VecDot(d, g.n12);
    if (g.snel && d2 > 0.0 && noemer * noemer >= g.grens2 * d2) {
        const double lambda = g.hp / noemer;
        const double s = g.sp + lambda * VecDot(d, g.g1);
        const double t = g.tp + lambda * VecDot(d, g.g2);
        const double u = lambda - 1.0;
        const double rechts = 1.0 - g.smal * t;
        if (!(Nabij(u, 0.0) || Nabij(u, -1.0) || Nabij(s, 0.0) || Nabij(s, rechts) || Nabij(t, 0.0) || Nabij(t, 1.0)))
            return u > -0.999999999999 && u <= 0.0 && s > 0.0 && s < rechts && t >= 0.0 && t <= 1.0;
    }
    return !SegmentClearOfGevel(p, q, gevel);
}

} // namespace qv
