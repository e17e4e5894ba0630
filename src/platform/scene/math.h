// Vectors, 4 x 4 matrices and colours of the scene graph: double precision, matrices column-major as OpenGL takes
// them (element [c * 4 + r] is row r of column c).
#pragma once

#include <array>
#include <cmath>

namespace qv::scene {

// A point or direction in scene units.
struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vec3() = default;
    constexpr Vec3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(double s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    Vec3& operator-=(const Vec3& o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
};

constexpr double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const Vec3& v) {
    return std::sqrt(Dot(v, v));
}
// v / |v|; the zero vector stays zero.
inline Vec3 Normalized(const Vec3& v) {
    const double l = Length(v);
    return l > 1e-300 ? v / l : Vec3{};
}
// v turned by `degrees` about the unit axis, right-handed (Rodrigues).
Vec3 Rotated(const Vec3& v, const Vec3& axis, double degrees);

// A colour with red, green, blue and alpha from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
    constexpr bool operator==(const Color&) const = default;
};

// A 4 x 4 matrix, column-major.
struct Mat4 {
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }
    double& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    double at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }

    Mat4 operator*(const Mat4& o) const;
    // The point p (w = 1) transformed, divided by w when w is not 1.
    Vec3 transformPoint(const Vec3& p) const;
    // The direction v (w = 0) transformed: no translation.
    Vec3 transformVector(const Vec3& v) const;
    // Inverse of an affine matrix (last row 0 0 0 1); a singular one gives the identity.
    Mat4 inverseAffine() const;
    // General inverse; a singular matrix gives the identity.
    Mat4 inverse() const;
    // The matrix with columns x, y, z (axes) and t (translation).
    static Mat4 FromAxes(const Vec3& x, const Vec3& y, const Vec3& z, const Vec3& t);
    // OpenGL's perspective frustum: the view volume's side planes at distance `nearZ` run through left..right and
    // bottom..top; depth from nearZ to farZ maps to -1..1.
    static Mat4 Frustum(double left, double right, double bottom, double top, double nearZ, double farZ);
    // The view matrix of an eye at `eye` looking towards `centre` with the up direction `up`.
    static Mat4 LookAt(const Vec3& eye, const Vec3& centre, const Vec3& up);
};

} // namespace qv::scene
