// Round solids as triangle meshes: side strips and end caps, each triangle wound anticlockwise seen from outside.
#include "platform/render/meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv::render {

namespace {

struct V {
    double x, y, z;
};

V Sub(V a, V b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V Cross(V a, V b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(V a, V b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
V Unit(V a) {
    const double l = std::sqrt(Dot(a, a));
    return l > 0 ? V{a.x / l, a.y / l, a.z / l} : V{0, 0, 0};
}

void Put(std::vector<float>& to, V v) {
    to.push_back(static_cast<float>(v.x));
    to.push_back(static_cast<float>(v.y));
    to.push_back(static_cast<float>(v.z));
}

// One triangle with a normal per corner; turned round when it faces against the normals given.
void Tri(Mesh& m, V a, V b, V c, V na, V nb, V nc) {
    const V face = Cross(Sub(b, a), Sub(c, a));
    if (Dot(face, V{na.x + nb.x + nc.x, na.y + nb.y + nc.y, na.z + nb.z + nc.z}) < 0) {
        std::swap(b, c);
        std::swap(nb, nc);
    }
    Put(m.positions, a), Put(m.positions, b), Put(m.positions, c);
    Put(m.normals, na), Put(m.normals, nb), Put(m.normals, nc);
}

// The side of a frustum along Y from y0 (radius r0) to y1 (radius r1), and its end discs when their radius is not 0.
void Frustum(Mesh& m, double r0, double r1, double y0, double y1, int slices, bool cap0, bool cap1) {
    slices = std::clamp(slices, 3, 256);
    const double h = y1 - y0;
    for (int i = 0; i < slices; ++i) {
        const double a0 = 2 * std::numbers::pi * i / slices, a1 = 2 * std::numbers::pi * (i + 1) / slices;
        const double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
        // Side normal of a frustum: radial part h, axial part r0 - r1.
        const V n0 = Unit({c0 * h, r0 - r1, s0 * h}), n1 = Unit({c1 * h, r0 - r1, s1 * h});
        const V b0{r0 * c0, y0, r0 * s0}, b1{r0 * c1, y0, r0 * s1};
        const V t0{r1 * c0, y1, r1 * s0}, t1{r1 * c1, y1, r1 * s1};
        if (r0 > 0) Tri(m, b0, b1, t1, n0, n1, n1);
        if (r1 > 0) Tri(m, b0, t1, t0, n0, n1, n0);
        if (cap0 && r0 > 0) Tri(m, {0, y0, 0}, b1, b0, {0, -1, 0}, {0, -1, 0}, {0, -1, 0});
        if (cap1 && r1 > 0) Tri(m, {0, y1, 0}, t0, t1, {0, 1, 0}, {0, 1, 0}, {0, 1, 0});
    }
}

} // namespace

void BuildCone(Mesh& m, double r, double h, int slices) {
    m.clear();
    Frustum(m, r, 0, -h / 2, h / 2, slices, true, false);
}

void BuildCylinder(Mesh& m, double bottom, double top, double h, int slices) {
    m.clear();
    Frustum(m, bottom, top, -h / 2, h / 2, slices, true, true);
}

void BuildSphere(Mesh& m, double r, int slices) {
    m.clear();
    slices = std::clamp(slices, 4, 256);
    const int stacks = std::max(2, slices / 2);
    auto at = [&](int i, int j) {
        const double theta = std::numbers::pi * j / stacks; // from the top
        const double phi = 2 * std::numbers::pi * i / slices;
        return V{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
    };
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            const V a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            auto s = [r](V v) { return V{v.x * r, v.y * r, v.z * r}; };
            if (j > 0) Tri(m, s(a), s(b), s(c), a, b, c);
            if (j < stacks - 1) Tri(m, s(a), s(c), s(d), a, c, d);
        }
}

void BuildArrow(Mesh& m, double bottom, double top, double h, int slices, double headR, double headH) {
    m.clear();
    Frustum(m, bottom, top, -h / 2, h / 2, slices, true, headR <= 0 || headH <= 0);
    if (headR > 0 && headH > 0) Frustum(m, headR, 0, h / 2, h / 2 + headH, slices, true, false);
    // Built along Y; a quarter turn about X lays it along +Z: (x, y, z) -> (x, -z, y).
    for (auto* v : {&m.positions, &m.normals})
        for (size_t i = 0; i + 2 < v->size(); i += 3) {
            const float y = (*v)[i + 1], z = (*v)[i + 2];
            (*v)[i + 1] = -z;
            (*v)[i + 2] = y;
        }
}

} // namespace qv::render
