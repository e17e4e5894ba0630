// Facade corner intersection: both facades cut at the corner height, optionally moved inwards, then met in plan.
#include "check/corners.h"

#include <cmath>
#include <numbers>

#include "model/plangeo.h"
#include "model/vectors.h"

namespace qv {

namespace {

// The points of a facade's two side edges at height y, after the optional move of its plane.
struct Doorsnede {
    TVectorj links;  // on the edge a-c
    TVectorj rechts; // on the edge b-d
};

// Horizontal move of the facade plane by its wall thickness plus marge, towards its normal when teken is set.
TVectorj Verschuiving(const Tgevel& F, double marge, bool teken) {
    const TVectorj richting = VecNormalize(TVectorj{F.normaal.X, 0.0, F.normaal.Z});
    const TVectorj m = VecScale(richting, (F.wanddikte + marge) / std::cos(F.alfa));
    return teken ? m : VecScale(m, -1.0);
}

Doorsnede SnedeOpHoogte(const Tgevel& F, bool verschuif, double marge, bool teken, double y) {
    // A facade without height has its side edges in one point each: take the bottom edge.
    const double t = std::abs(F.hoogte) < 1e-12 ? 0.0 : (y - F.omhoog) / F.hoogte;
    Doorsnede s{VecLerp(F.a, F.c, t), VecLerp(F.b, F.d, t)};
    if (verschuif) {
        const TVectorj m = Verschuiving(F, marge, teken);
        s.links = VecAdd(s.links, m);
        s.rechts = VecAdd(s.rechts, m);
    }
    return s;
}

// Within [-tol, 1 + tol]; an undefined parameter is outside.
bool OpSegment(double v, double tol) {
    return v >= -tol && v <= 1.0 + tol;
}

} // namespace

bool SnijpuntGevelsMetMarge(const Tgevel& A, const Tgevel& B, bool verschuifA, double y, double marge, bool verschuifB,
                            bool tekenA, bool tekenB, TVectorj& punt) {
    const Doorsnede P = SnedeOpHoogte(A, verschuifA, marge, tekenA, y);
    const Doorsnede Q = SnedeOpHoogte(B, verschuifB, marge, tekenB, y);
    const double tolA = 0.002 / VecLength(VecSub(P.links, P.rechts));
    const double tolB = 0.002 / VecLength(VecSub(Q.links, Q.rechts));
    double s = 0.0;
    double u = 0.0;
    bool parallel = false;
    bool collinear = false;
    IntersectLines2D(P.links, P.rechts, Q.links, Q.rechts, s, u, parallel, collinear);
    punt = VecAdd(P.links, VecScale(VecSub(P.rechts, P.links), s));
    if (parallel) return false;
    if (collinear) {
        const double hoek = AngleBetween2Pi(A.normaal, B.normaal);
        const bool gelijk = std::abs(hoek) <= 0.001 || std::abs(hoek - 2.0 * std::numbers::pi) <= 0.001;
        const bool tegengesteld = std::abs(hoek - std::numbers::pi) <= 0.001;
        if (!gelijk && !tegengesteld) return false;
    }
    return OpSegment(u, tolB) && OpSegment(s, tolA);
}

bool SnijpuntGevels(const Tgevel& A, const Tgevel& B, bool verschuifA, double y, bool verschuifB, bool tekenA,
                    bool tekenB, TVectorj& punt) {
    return SnijpuntGevelsMetMarge(A, B, verschuifA, y, 0.0001, verschuifB, tekenA, tekenB, punt);
}

} // namespace qv
