// Vector algebra on TVectorj: arithmetic, lengths, point equality with fixed tolerances, angles, rotations,
// plane normals and the 3x3 linear solver of the intersection primitives. Pure functions; no allocation.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "forms/vectorj.h"

namespace qv {

// A 3x3 matrix as three rows; row i holds the coefficients of equation i for the unknowns x, y, z.
using TMatrix3 = std::array<TVectorj, 3>;

// The same value to the bit (a kept result is only reused for inputs that are exactly what it was made from).
inline bool BitGelijk(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
inline bool BitGelijk(const TVectorj& a, const TVectorj& b) {
    return BitGelijk(a.X, b.X) && BitGelijk(a.Y, b.Y) && BitGelijk(a.Z, b.Z);
}

inline TVectorj VecSub(const TVectorj& a, const TVectorj& b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
inline TVectorj VecAdd(const TVectorj& a, const TVectorj& b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
inline TVectorj VecScale(const TVectorj& v, double s) {
    return {v.X * s, v.Y * s, v.Z * s};
}
inline double VecDot(const TVectorj& a, const TVectorj& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

inline TVectorj VecCross(const TVectorj& a, const TVectorj& b) {
    return {a.Y * b.Z - a.Z * b.Y, -(a.X * b.Z - a.Z * b.X), a.X * b.Y - a.Y * b.X};
}

inline double VecLengthSq(const TVectorj& v) {
    return VecDot(v, v);
}
inline double VecLength(const TVectorj& v) {
    return std::sqrt(VecDot(v, v));
}

// Unit vector along v; the zero vector for a (nearly) zero v.
inline TVectorj VecNormalize(const TVectorj& v) {
    const double len = VecLength(v);
    if (len <= 1e-12) return {};
    return {v.X / len, v.Y / len, v.Z / len};
}

// Unit vector from b towards a. Not guarded: a = b gives undefined components.
inline TVectorj VecDirection(const TVectorj& a, const TVectorj& b) {
    const TVectorj d = VecSub(a, b);
    const double len = VecLength(d);
    return {d.X / len, d.Y / len, d.Z / len};
}

inline TVectorj VecLerp(const TVectorj& a, const TVectorj& b, double t) {
    return {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), a.Z + t * (b.Z - a.Z)};
}

inline double Distance(const TVectorj& a, const TVectorj& b) {
    return VecLength(VecSub(a, b));
}

inline double DistancePlan(const TVectorj& a, const TVectorj& b) {
    const double dx = a.X - b.X;
    const double dz = a.Z - b.Z;
    return std::sqrt(dx * dx + dz * dz);
}

// Unit normal of the plane through a, b, c; the zero vector for collinear points.
inline TVectorj PlaneNormal(const TVectorj& a, const TVectorj& b, const TVectorj& c) {
    return VecNormalize(VecCross(VecSub(b, a), VecSub(c, a)));
}

// Point equality: the sum of the absolute component differences below a fixed tolerance.
inline bool SamePointTol(const TVectorj& a, const TVectorj& b, double tol) {
    return std::abs(a.X - b.X) + std::abs(a.Y - b.Y) + std::abs(a.Z - b.Z) < tol;
}
inline bool SamePoint(const TVectorj& a, const TVectorj& b) {
    return SamePointTol(a, b, 0.002);
}
inline bool SamePointPlan(const TVectorj& a, const TVectorj& b) {
    return std::abs(a.X - b.X) + std::abs(a.Z - b.Z) < 0.01;
}

// Cosine of the angle between a and b; 0 when either is the zero vector.
inline double CosAngle(const TVectorj& a, const TVectorj& b) {
    const double lens = VecLength(a) * VecLength(b);
    if (lens <= 0.0) return 0.0;
    return VecDot(a, b) / lens;
}

inline double SinAngle(const TVectorj& a, const TVectorj& b) {
    const double c = CosAngle(a, b);
    if (std::abs(c) >= 1.0) return 0.0;
    return std::sqrt(1.0 - c * c);
}

// Sine of the angle at vertex a between b - a and c - a; 1 when a side has zero length.
inline double SinAngleAtVertex(const TVectorj& a, const TVectorj& b, const TVectorj& c) {
    const TVectorj ab = VecSub(b, a);
    const TVectorj ac = VecSub(c, a);
    double lens = VecLength(ab) * VecLength(ac);
    if (lens < 1e-12) lens = 1e-12;
    const double k = VecDot(ab, ac) / lens;
    if (std::abs(k) >= 1.0) return 0.0;
    return std::sqrt(1.0 - k * k);
}

// Angle from a to b in [0, 2pi), signed by the turn about the vertical axis.
double AngleBetween2Pi(const TVectorj& a, const TVectorj& b);
// v turned by angle about axis (exact when axis is perpendicular to v); keeps the length of v.
TVectorj RotateVectorAboutAxis(const TVectorj& axis, const TVectorj& v, double angle);
// A unit vector raised by angle in its vertical plane.
TVectorj TiltVectorVertical(const TVectorj& v, double angle);
// point turned about the vertical line through centre; a positive angle turns +X towards +Z.
TVectorj RotatePointAroundCentre(const TVectorj& point, const TVectorj& centre, double angle);

namespace detail {

// Pivot row (0-based) for column col of a: the last row from col on whose magnitude lies within 1e-12 of the
// largest, so of two equal candidates the lower row wins.
inline int PivotRow(const double (&a)[3][3], int col) {
    double largest = std::abs(a[col][col]);
    for (int r = col + 1; r < 3; ++r)
        largest = std::max(largest, std::abs(a[r][col]));
    int pivot = col;
    for (int r = col; r < 3; ++r)
        if (largest - std::abs(a[r][col]) <= 1e-12) pivot = r;
    return pivot;
}

inline void SwapRows(double (&a)[3][3], double (&rhs)[3], int i, int j) {
    for (int k = 0; k < 3; ++k)
        std::swap(a[i][k], a[j][k]);
    std::swap(rhs[i], rhs[j]);
}

} // namespace detail

// Gaussian elimination with row pivoting and back substitution. No test for a singular matrix: such a system
// gives infinite or undefined components (floating-point exceptions stay masked).
inline TVectorj SolveLinear3(const TMatrix3& m, const TVectorj& rhs) {
    double a[3][3] = {{m[0].X, m[0].Y, m[0].Z}, {m[1].X, m[1].Y, m[1].Z}, {m[2].X, m[2].Y, m[2].Z}};
    double r[3] = {rhs.X, rhs.Y, rhs.Z};
    for (int col = 0; col < 2; ++col) {
        const int p = detail::PivotRow(a, col);
        if (p != col) detail::SwapRows(a, r, p, col);
        for (int row = col + 1; row < 3; ++row) {
            const double f = a[row][col] / a[col][col];
            r[row] -= f * r[col];
            for (int k = col; k < 3; ++k)
                a[row][k] -= f * a[col][k];
        }
    }
    const double z = r[2] / a[2][2];
    const double y = (r[1] - a[1][2] * z) / a[1][1];
    const double x = (r[0] - a[0][1] * y - a[0][2] * z) / a[0][0];
    return {x, y, z};
}

// The pivot step of SolveLinear3 on a matrix: col and the returned row are 1-based.
int GaussPivotRow(const TMatrix3& m, int col);
// Swaps rows i and j (1-based) of m and the components i and j of rhs.
void GaussSwapRows(TMatrix3& m, TVectorj& rhs, int i, int j);

} // namespace qv
