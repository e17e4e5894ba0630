// Triangulation of polygons in space: every triangle lies inside the polygon, runs its way round, and together they
// cover exactly its area, for convex and non-convex rings, holes joined by bridge edges, and planes at any angle.
#include "platform/render/tessellate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using qv::render::JoinHoles;
using qv::render::P3;
using qv::render::RingNormal;
using qv::render::Tessellate;
using qv::render::TessScratch;

namespace {

P3 Sub(const P3& a, const P3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
P3 Cross(const P3& a, const P3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const P3& a, const P3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Length(const P3& a) {
    return std::sqrt(Dot(a, a));
}

// Even-odd test of a point against the ring, in the plane the ring's normal leans on most. Bridge edges are crossed
// twice and so do not count.
bool InsideRing(const std::vector<P3>& ring, const P3& p, const P3& normal) {
    const double ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
    auto uv = [&](const P3& q) {
        if (ax >= ay && ax >= az) return std::pair{q.y, q.z};
        if (ay >= az) return std::pair{q.z, q.x};
        return std::pair{q.x, q.y};
    };
    const auto [pu, pv] = uv(p);
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const auto [su, sv] = uv(ring[i]);
        const auto [tu, tv] = uv(ring[j]);
        if ((sv > pv) != (tv > pv) && pu < (tu - su) * (pv - sv) / (tv - sv) + su) inside = !inside;
    }
    return inside;
}

// Checks the triangulation of ring against its area and inside; returns the number of triangles.
int ExpectCovers(const std::vector<P3>& ring, const std::string& what) {
    TessScratch scratch;
    std::vector<std::uint32_t> tris;
    const int n = Tessellate(ring, tris, scratch);
    EXPECT_EQ(tris.size(), static_cast<size_t>(n) * 3) << what;
    const P3 normal = RingNormal(ring);
    const double area = Length(normal) / 2;
    double sum = 0;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        for (int k = 0; k < 3; ++k)
            EXPECT_LT(tris[t + k], ring.size()) << what;
        const P3 &a = ring[tris[t]], &b = ring[tris[t + 1]], &c = ring[tris[t + 2]];
        const P3 tn = Cross(Sub(b, a), Sub(c, a));
        sum += Length(tn) / 2;
        if (Length(tn) <= 1e-9 * area) continue; // a sliver has no direction worth testing
        EXPECT_GT(Dot(tn, normal), 0) << what << " triangle " << t / 3;
        const P3 centre{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
        EXPECT_TRUE(InsideRing(ring, centre, normal)) << what << " triangle " << t / 3;
    }
    // Overlapping triangles or a gap would show in the total (relative 1e-9: rounding only).
    EXPECT_NEAR(sum, area, 1e-9 * std::max(1.0, area)) << what;
    return n;
}

// A ring in the plane z = 0 from (x, y) pairs.
std::vector<P3> Flat(std::initializer_list<std::pair<double, double>> xy) {
    std::vector<P3> out;
    for (auto [x, y] : xy)
        out.push_back({x, y, 0});
    return out;
}

// The same ring turned into a vertical facade plane at angle alfa (x along the facade, y up).
std::vector<P3> Upright(const std::vector<P3>& ring, double alfa) {
    std::vector<P3> out;
    for (const P3& p : ring)
        out.push_back({p.x * std::cos(alfa), p.y, p.x * std::sin(alfa)});
    return out;
}

struct Case {
    const char* name;
    std::vector<P3> ring;
    int triangles; // expected count
};

std::vector<Case> Cases() {
    // Outline 10 x 10 anticlockwise; a 2 x 2 hole clockwise joined from corner (0, 0) to the hole's corner (4, 4).
    const auto holed = Flat({{0, 0}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {4, 4}, {0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // Two holes, each on a bridge from an outline corner of its own.
    const auto twoHoles = Flat({{0, 0},
                                {2, 2},
                                {2, 4},
                                {4, 4},
                                {4, 2},
                                {2, 2},
                                {0, 0},
                                {10, 0},
                                {8, 2},
                                {6, 2},
                                {6, 4},
                                {8, 4},
                                {8, 2},
                                {10, 0},
                                {10, 10},
                                {0, 10}});
    // A hole bridged from a reflex corner of an L-shaped outline.
    const auto lHole =
        Flat({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {3, 2}, {2, 2}, {2, 3}, {3, 2}, {4, 4}, {4, 10}, {0, 10}});
    return {
        {"square", Flat({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 2},
        {"square clockwise", Flat({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), 2},
        {"closed by a repeated first point", Flat({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}), 2},
        {"L shape", Flat({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}), 4},
        {"U shape", Flat({{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}}), 6},
        {"points repeated and on a straight run", Flat({{0, 0}, {5, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}), 2},
        {"square with a bridged hole", holed, 8},
        {"two bridged holes", twoHoles, 14},
        {"L shape with a hole on its reflex corner", lHole, 9},
        {"facade plane along x", Upright(Flat({{0, 0}, {20, 0}, {20, 6}, {0, 6}}), 0), 2},
        {"facade plane at 30 degrees with a bridged hole", Upright(holed, 0.5236), 8},
        {"facade plane along z with a bridged hole", Upright(holed, 1.5708), 8},
        {"floor in the horizontal plane", {{0, 3, 0}, {0, 3, 10}, {10, 3, 10}, {10, 3, 4}, {4, 3, 4}, {4, 3, 0}}, 4},
    };
}

TEST(PolygonTessellation, TrianglesCoverEachPolygonExactlyAndRunItsWay) {
    for (const Case& c : Cases())
        EXPECT_EQ(ExpectCovers(c.ring, c.name), c.triangles) << c.name;
}

TEST(PolygonTessellation, PolygonsWithoutAreaGiveNoTriangles) {
    const std::vector<std::vector<P3>> none = {
        {},
        Flat({{0, 0}, {1, 1}}),
        Flat({{0, 0}, {1, 1}, {2, 2}, {3, 3}}),
        Flat({{1, 1}, {1, 1}, {1, 1}}),
        Flat({{0, 0}, {5, 0}, {0, 0}, {5, 0}}),
    };
    TessScratch scratch;
    for (size_t i = 0; i < none.size(); ++i) {
        std::vector<std::uint32_t> tris;
        EXPECT_EQ(Tessellate(none[i], tris, scratch), 0) << i;
        EXPECT_TRUE(tris.empty()) << i;
    }
}

// Holes given as rings of their own, in any direction, are cut out of the outline.
TEST(PolygonTessellation, SeparateHolesAreJoinedAndCutOut) {
    const auto outline = Upright(Flat({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 0.3);
    const std::vector<std::vector<P3>> holes = {
        Upright(Flat({{6, 4}, {8, 4}, {8, 6}, {6, 6}}), 0.3), // same direction as the outline
        Upright(Flat({{2, 4}, {2, 6}, {4, 6}, {4, 4}}), 0.3), // against it
        Upright(Flat({{5, 8}, {5.5, 8}, {5.5, 9}, {5, 9}}), 0.3),
        Upright(Flat({{1, 1}, {2, 2}}), 0.3), // no hole: left out
    };
    std::vector<P3> ring;
    JoinHoles(outline, holes, ring);
    EXPECT_EQ(ring.size(), 4u + 3 * 6);
    ExpectCovers(ring, "outline with three holes");
    // Their area is gone: 100 - 4 - 4 - 0.5.
    EXPECT_NEAR(Length(RingNormal(ring)) / 2, 91.5, 1e-9);
}

// Star-shaped rings of random radii (deeply non-convex), half of them with a polygonal hole joined by a bridge along
// the ray from the centre to one outline point.
TEST(PolygonTessellation, RandomNonConvexRingsWithAndWithoutHoles) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> radius(2.0, 10.0);
    for (int round = 0; round < 300; ++round) {
        const int n = 5 + round % 60;
        std::vector<P3> outline;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            const double r = radius(rng);
            outline.push_back({r * std::cos(a), r * std::sin(a), 0});
        }
        std::vector<P3> ring = outline;
        if (round % 2 == 1) {
            const int m = 3 + round % 7;
            const int k = round % n; // bridge from outline point k
            const double a0 = 2 * M_PI * k / n;
            std::vector<P3> hole;
            for (int j = 0; j <= m; ++j) { // clockwise, back to its first point
                const double a = a0 - 2 * M_PI * j / m;
                hole.push_back({1.0 * std::cos(a), 1.0 * std::sin(a), 0});
            }
            ring.assign(outline.begin(), outline.begin() + k + 1);
            ring.insert(ring.end(), hole.begin(), hole.end());
            ring.insert(ring.end(), outline.begin() + k, outline.end());
        }
        const double tilt = 0.1 * round;
        for (P3& p : ring) // turned out of the base plane
            p = {p.x, p.y * std::cos(tilt), p.y * std::sin(tilt) + 3};
        ExpectCovers(ring, "round " + std::to_string(round));
    }
}

// Crossing edges are no polygon (a figure eight has no area at all), but drawing one must end and name only points of
// the ring.
TEST(PolygonTessellation, SelfCrossingRingsEndWithValidIndices) {
    const std::vector<std::vector<P3>> crossing = {
        Flat({{0, 0}, {2, 2}, {2, 0}, {0, 2}}),
        Flat({{0, 0}, {10, 0}, {0, 10}, {10, 10}, {5, -5}, {5, 15}}),
        Flat({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {3, 1}, {3, 3}, {1, 3}}),
    };
    TessScratch scratch;
    for (size_t i = 0; i < crossing.size(); ++i) {
        std::vector<std::uint32_t> tris;
        const int n = Tessellate(crossing[i], tris, scratch);
        EXPECT_LE(n, static_cast<int>(crossing[i].size())) << i;
        for (std::uint32_t t : tris)
            EXPECT_LT(t, crossing[i].size()) << i;
    }
}

} // namespace
