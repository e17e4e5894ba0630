// Angles, rotations and the Gauss steps of the vector algebra.
#include "model/vectors.h"

#include <numbers>

namespace qv {

// Computes angles in radians, builds rotations on them, and offers the pivot choice and row swap
// of Gaussian elimination with 1-based indices. AngleBetween2Pi takes the arccosine of a clamped
// cosine and lets the sign of the cross product's Y pick the half turn. The tilt and the point
// rotation add their own angle to its result.
double AngleBetween2Pi(const TVectorj& a, const TVectorj& b) {
    double c = CosAngle(a, b);
    if (!(c <= 1.0)) c = 1.0; // also an undefined cosine
    if (c < -1.0) c = -1.0;
    const double angle = std::acos(c);
    if (VecCross(a, b).Y < 0.0) return 2.0 * std::numbers::pi - angle;
    return angle;
}

TVectorj RotateVectorAboutAxis(const TVectorj& axis, const TVectorj& v, double angle) {
    const TVectorj side = VecScale(VecNormalize(VecCross(axis, v)), VecLength(v) * std::sin(angle));
    return VecAdd(VecScale(v, std::cos(angle)), side);
}

TVectorj TiltVectorVertical(const TVectorj& v, double angle) {
    // The level vector (1, 0, 0) raised by pi/6 becomes about (0.866, 0.5, 0).
    const double e = AngleBetween2Pi(v, TVectorj{v.X, 0.0, v.Z}) + angle;
    const double ce = std::cos(e);
    return {ce * v.X, std::sin(e), ce * v.Z};
}

TVectorj RotatePointAroundCentre(const TVectorj& point, const TVectorj& centre, double angle) {
    const TVectorj d = VecSub(point, centre);
    const double r = std::sqrt(d.X * d.X + d.Z * d.Z);
    // The offset comes first so that the angle grows from +X to +Z: offset (0, 0, 1) gives pi/2.
    const double phi = AngleBetween2Pi(TVectorj{d.X, 0.0, d.Z}, TVectorj{1.0, 0.0, 0.0}) + angle;
    return {centre.X + r * std::cos(phi), centre.Y + d.Y, centre.Z + r * std::sin(phi)};
}

namespace {

void ToArrays(const TMatrix3& m, double (&a)[3][3]) {
    for (int i = 0; i < 3; ++i) {
        a[i][0] = m[i].X;
        a[i][1] = m[i].Y;
        a[i][2] = m[i].Z;
    }
}

double& Component(TVectorj& v, int i) {
    return i == 1 ? v.X : (i == 2 ? v.Y : v.Z);
}

} // namespace

int GaussPivotRow(const TMatrix3& m, int col) {
    if (col < 1 || col > 3) return col;
    double a[3][3];
    ToArrays(m, a);
    return detail::PivotRow(a, col - 1) + 1;
}

void GaussSwapRows(TMatrix3& m, TVectorj& rhs, int i, int j) {
    if (i < 1 || i > 3 || j < 1 || j > 3) return;
    std::swap(m[i - 1], m[j - 1]);
    // The right-hand side moves along, so each equation keeps its own value.
    std::swap(Component(rhs, i), Component(rhs, j));
}

} // namespace qv
