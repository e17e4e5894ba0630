// Triangulation of planar polygons in space: convex or not, with holes joined to the outline by bridge edges (an
// edge walked out to the hole and back along itself).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qv::render {

struct P3 {
    double x = 0, y = 0, z = 0;
};

// Working memory of the triangulation, kept between calls so that a rebuild of many polygons allocates only while
// it meets a larger polygon than before.
struct TessScratch {
    struct Node {
        double u, v;
        std::uint32_t index; // into the caller's points
        std::int32_t prev, next;
    };
    std::vector<Node> nodes;
};

// Appends the triangles of the polygon pts (one ring; a last point equal to the first is ignored) to out as index
// triples into pts, all wound the way the polygon runs. Points that repeat their predecessor and points on a straight
// run are left out. A polygon without area (fewer than three distinct points, all on one line) gives nothing.
// Returns the number of triangles appended.
int Tessellate(std::span<const P3> pts, std::vector<std::uint32_t>& out, TessScratch& scratch);

// One ring from an outline and separate hole rings in its plane: each hole is turned to run against the outline and
// joined to it by a bridge edge (there and back) from its point farthest along the plane to the nearest point of the
// ring whose bridge crosses no edge. Holes with fewer than three points are left out.
void JoinHoles(std::span<const P3> outline, std::span<const std::vector<P3>> holes, std::vector<P3>& ring);

// Newell normal of a ring (not normalised; its length is twice the ring's area).
P3 RingNormal(std::span<const P3> pts);

} // namespace qv::render
