// Vector rotation and the 4 x 4 matrix operations of the scene graph.
#include "platform/scene/math.h"

#include <numbers>

namespace qv::scene {

// The axis may have any non-zero length, as it is normalised here. A turn of 90 degrees about (0,
// 1, 0) takes (1, 0, 0) to (0, 0, -1): c and Dot(k, v) are 0, so Cross(k, v) alone remains.
Vec3 Rotated(const Vec3& v, const Vec3& axis, double degrees) {
    const Vec3 k = Normalized(axis);
    const double a = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return v * c + Cross(k, v) * s + k * (Dot(k, v) * (1.0 - c));
}

// The product applies o first and this matrix second, so a parent's matrix stands to the left of
// its child's.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                s += at(row, k) * o.at(k, c);
            r.at(row, c) = s;
        }
    }
    return r;
}

Vec3 Mat4::transformPoint(const Vec3& p) const {
    const double x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    const double y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    const double z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    const double w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // An affine matrix gives w = 1 and skips the division. With w = 0 there is no finite point, so
    // the undivided coordinates come back.
    if (w != 1.0 && w != 0.0) return {x / w, y / w, z / w};
    return {x, y, z};
}

Vec3 Mat4::transformVector(const Vec3& v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Mat4 Mat4::inverseAffine() const {
    // Inverse of the upper 3 x 3 part by cofactors, then the translation.
    const double a = at(0, 0), b = at(0, 1), c = at(0, 2);
    const double d = at(1, 0), e = at(1, 1), f = at(1, 2);
    const double g = at(2, 0), h = at(2, 1), i = at(2, 2);
    // B already carries its cofactor sign, so the determinant below is a plain sum along the first
    // row.
    const double A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const double det = a * A + b * B + c * C;
    // The limit is absolute and very low: a uniform scale of 1e-50 has the determinant 1e-150 and
    // is still inverted.
    if (std::abs(det) < 1e-300) return Identity();
    const double k = 1.0 / det;
    Mat4 r;
    r.at(0, 0) = A * k;
    r.at(0, 1) = -(b * i - c * h) * k;
    r.at(0, 2) = (b * f - c * e) * k;
    r.at(1, 0) = B * k;
    r.at(1, 1) = (a * i - c * g) * k;
    r.at(1, 2) = -(a * f - c * d) * k;
    r.at(2, 0) = C * k;
    r.at(2, 1) = -(a * h - b * g) * k;
    r.at(2, 2) = (a * e - b * d) * k;
    const Vec3 t{at(0, 3), at(1, 3), at(2, 3)};
    // The translation is undone in the inverse's axes: a scale of 2 with a translation of 4 along
    // x gives a scale of 0.5 and a translation of -2.
    const Vec3 ti = r.transformVector(t);
    r.at(0, 3) = -ti.x;
    r.at(1, 3) = -ti.y;
    r.at(2, 3) = -ti.z;
    return r;
}

Mat4 Mat4::inverse() const {
    // Gauss-Jordan elimination with partial pivoting on [M | I].
    double w[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            w[r][c] = at(r, c);
            w[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int piv = col;
        // Taking the largest remaining entry of the column keeps a zero or tiny diagonal element
        // from becoming the divisor.
        for (int r = col + 1; r < 4; ++r)
            if (std::abs(w[r][col]) > std::abs(w[piv][col])) piv = r;
        if (std::abs(w[piv][col]) < 1e-300) return Identity();
        if (piv != col)
            for (int c = 0; c < 8; ++c)
                std::swap(w[piv][c], w[col][c]);
        // p, and f below, are copied first because the loops overwrite the element they were read
        // from.
        const double p = w[col][col];
        for (int c = 0; c < 8; ++c)
            w[col][c] /= p;
        // Clears the column above the pivot as well as below it, so the left half ends as the
        // identity and no back substitution is needed.
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            const double f = w[r][col];
            if (f == 0.0) continue;
            for (int c = 0; c < 8; ++c)
                w[r][c] -= f * w[col][c];
        }
    }
    Mat4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.at(r, c) = w[r][c + 4];
    return out;
}

Mat4 Mat4::FromAxes(const Vec3& x, const Vec3& y, const Vec3& z, const Vec3& t) {
    Mat4 r;
    r.at(0, 0) = x.x, r.at(1, 0) = x.y, r.at(2, 0) = x.z;
    r.at(0, 1) = y.x, r.at(1, 1) = y.y, r.at(2, 1) = y.z;
    r.at(0, 2) = z.x, r.at(1, 2) = z.y, r.at(2, 2) = z.z;
    r.at(0, 3) = t.x, r.at(1, 3) = t.y, r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Frustum(double l, double r, double b, double t, double n, double f) {
    Mat4 m;
    // A new Mat4 is the identity. Left in place, its 1 at (3, 3) would be added to w, which must
    // be -z alone.
    m.m.fill(0.0);
    m.at(0, 0) = 2.0 * n / (r - l);
    m.at(1, 1) = 2.0 * n / (t - b);
    m.at(0, 2) = (r + l) / (r - l);
    m.at(1, 2) = (t + b) / (t - b);
    m.at(2, 2) = -(f + n) / (f - n);
    m.at(3, 2) = -1.0;
    // With n = 1 and f = 3 the depth row holds -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3
    // gives 3 / 3 = 1.
    m.at(2, 3) = -2.0 * f * n / (f - n);
    return m;
}

Mat4 Mat4::LookAt(const Vec3& eye, const Vec3& centre, const Vec3& up) {
    const Vec3 f = Normalized(centre - eye);
    const Vec3 s = Normalized(Cross(f, up));
    // s and f are perpendicular unit vectors, so u has unit length without normalising. It is up
    // without its part along the line of sight.
    const Vec3 u = Cross(s, f);
    Mat4 m;
    m.at(0, 0) = s.x, m.at(0, 1) = s.y, m.at(0, 2) = s.z;
    m.at(1, 0) = u.x, m.at(1, 1) = u.y, m.at(1, 2) = u.z;
    // The third row is -f because the eye looks down its negative z axis: from (0, 0, 5) towards
    // the origin, the origin lands at z = -5.
    m.at(2, 0) = -f.x, m.at(2, 1) = -f.y, m.at(2, 2) = -f.z;
    m.at(0, 3) = -Dot(s, eye);
    m.at(1, 3) = -Dot(u, eye);
    m.at(2, 3) = Dot(f, eye);
    return m;
}

} // namespace qv::scene
