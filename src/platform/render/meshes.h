// Triangle meshes of the round solids (cone, cylinder, sphere, arrow) in their local frames, built once per change of
// their sizes and drawn from then on as they are.
#pragma once

#include <vector>

namespace qv::render {

// Triangles as consecutive vertex triples: position and outward unit normal per vertex, as floats x, y, z.
struct Mesh {
    std::vector<float> positions;
    std::vector<float> normals;
    int vertexCount() const { return static_cast<int>(positions.size() / 3); }
    void clear() {
        positions.clear();
        normals.clear();
    }
};

// A cone along local Y: base circle of radius r at y = -h / 2, tip at y = +h / 2, with its base closed.
void BuildCone(Mesh& m, double r, double h, int slices);
// A cylinder along local Y from y = -h / 2 (radius bottom) to +h / 2 (radius top), closed at both ends.
void BuildCylinder(Mesh& m, double bottom, double top, double h, int slices);
// A sphere of radius r around the origin.
void BuildSphere(Mesh& m, double r, int slices);
// An arrow along local +Z: shaft from z = -h / 2 (radius bottom) to +h / 2 (radius top), head of radius headR and
// height headH on top.
void BuildArrow(Mesh& m, double bottom, double top, double h, int slices, double headR, double headH);

} // namespace qv::render
