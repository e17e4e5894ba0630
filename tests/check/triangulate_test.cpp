// Polygon triangulation: the triangles of a square, a triangle, an L shape and a rectangle with a bridged hole;
// the success mark, clockwise outlines and ranges outside the array.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "check/triangulate.h"
#include "fixtures.h"
#include "model/plangeo.h"

namespace {

using namespace qvtest;
using qv::TVectorj;

// Points 1..n (element 0 unused) at height 0 from plan points.
std::vector<TVectorj> Polygon(const std::vector<PlanPoint>& ring) {
    std::vector<TVectorj> p(1);
    for (const PlanPoint& q : ring)
        p.push_back({q.x, 0.0, q.z});
    return p;
}

// Signed area in the plan view (X to the right, -Z upwards): positive for a counter-clockwise triangle.
double SignedAreaTriangulate(const TVectorj& a, const TVectorj& b, const TVectorj& c) {
    return 0.5 * ((b.X - a.X) * (a.Z - c.Z) - (c.X - a.X) * (a.Z - b.Z));
}

class Triangulation : public ::testing::Test {
protected:
    void SetUp() override { ResetModel(); }

    void Run(const std::vector<TVectorj>& p) {
        qv::nrdriehoeken = 0;
        qv::tesselok = true;
        qv::Tesselleer(p, static_cast<int>(p.size()) - 1, 1, static_cast<int>(p.size()) - 1);
    }

    std::vector<std::array<int, 3>> Triangles() const {
        std::vector<std::array<int, 3>> t;
        for (int i = 1; i <= qv::nrdriehoeken; ++i)
            t.push_back({qv::driehoeken[i].p1, qv::driehoeken[i].p2, qv::driehoeken[i].p3});
        return t;
    }
};

using Tri = std::array<int, 3>;

TEST_F(Triangulation, SquareAndTriangleGiveTheirTriangles) {
    Run(Polygon(SquareCcw(10.0)));
    EXPECT_EQ(Triangles(), (std::vector<Tri>{{4, 1, 2}, {4, 2, 3}}));
    Run(Polygon({{0.0, 0.0}, {4.0, 0.0}, {0.0, -3.0}}));
    EXPECT_EQ(Triangles(), (std::vector<Tri>{{3, 1, 2}}));
}

TEST_F(Triangulation, LShapeIsCutAroundItsReflexCorner) {
    const std::vector<TVectorj> p = Polygon(LShapeCcw()); // reflex corner at point 4
    Run(p);
    // The apexes 2 and 3 of the first base (6 -> 1) would enclose the reflex corner; point 4 is taken.
    EXPECT_EQ(Triangles(), (std::vector<Tri>{{6, 1, 4}, {4, 1, 2}, {4, 2, 3}, {6, 4, 5}}));
    double area = 0.0;
    for (const Tri& t : Triangles()) {
        const double a = SignedAreaTriangulate(p[t[0]], p[t[1]], p[t[2]]);
        EXPECT_GT(a, 0.0);
        area += a;
    }
    EXPECT_NEAR(area, 64.0, 1e-9); // 10 x 10 less the 6 x 6 notch
}

TEST_F(Triangulation, RectangleWithBridgedHoleCoversOnlyTheFloor) {
    // A 12 x 8 rectangle with a clockwise 4 x 4 hole joined by a bridge from corner (0, 0) to hole corner (4, -2);
    // the returning side of the bridge is moved 1 mm along the outline.
    const std::vector<TVectorj> p = Polygon({{0.0, 0.0},
                                             {4.0, -2.0},
                                             {4.0, -6.0},
                                             {8.0, -6.0},
                                             {8.0, -2.0},
                                             {4.001, -2.0},
                                             {0.001, 0.0},
                                             {12.0, 0.0},
                                             {12.0, -8.0},
                                             {0.0, -8.0}});
    Run(p);
    ASSERT_EQ(qv::nrdriehoeken, 8);
    double area = 0.0;
    const TVectorj hole{6.0, 0.0, -4.0};
    for (const Tri& t : Triangles()) {
        const double a = SignedAreaTriangulate(p[t[0]], p[t[1]], p[t[2]]);
        EXPECT_GT(a, 0.0) << t[0] << " " << t[1] << " " << t[2];
        area += a;
        const TVectorj centroid = qv::VecScale(qv::VecAdd(qv::VecAdd(p[t[0]], p[t[1]]), p[t[2]]), 1.0 / 3.0);
        EXPECT_TRUE(qv::PointInPolygon(1, 10, centroid, p));
        EXPECT_FALSE(qv::PointInTriangle2DStrict(p[t[0]], p[t[1]], p[t[2]], hole));
    }
    EXPECT_NEAR(area, 96.0 - 16.0, 0.01); // the 1 mm slit of the bridge is the only difference
}

TEST_F(Triangulation, NothingWhileTheMarkIsClearOrTheRangeIsUnusable) {
    const std::vector<TVectorj> p = Polygon(SquareCcw(10.0));
    qv::nrdriehoeken = 0;
    qv::tesselok = false;
    qv::Tesselleer(p, 4, 1, 4);
    EXPECT_EQ(qv::nrdriehoeken, 0);

    qv::tesselok = true;
    qv::Tesselleer(p, 4, 1, 2); // two points
    EXPECT_EQ(qv::nrdriehoeken, 0);
    qv::Tesselleer(p, 4, 1, 6); // beyond the highest index
    qv::Tesselleer(p, 9, 1, 6); // beyond the array
    EXPECT_EQ(qv::nrdriehoeken, 0);
    EXPECT_TRUE(qv::tesselok);
}

TEST_F(Triangulation, ClockwiseOutlineStillGivesNMinusTwoTriangles) {
    // Square: every apex lies right of the base, so the last point is taken each time.
    Run(Polygon(Reversed(SquareCcw(10.0))));
    EXPECT_EQ(Triangles(), (std::vector<Tri>{{4, 1, 3}, {3, 1, 2}}));
    Run(Polygon(Reversed(LShapeCcw())));
    EXPECT_EQ(qv::nrdriehoeken, 4);
}

TEST_F(Triangulation, ListGrowsForLargeOutlinesAndAppends) {
    // A 300-point convex polygon: 298 triangles, past the first growth steps of the list.
    std::vector<PlanPoint> ring;
    for (int i = 0; i < 300; ++i) {
        const double a = 2.0 * std::numbers::pi * i / 300.0;
        ring.push_back({10.0 * std::cos(a), -10.0 * std::sin(a)});
    }
    Run(Polygon(ring));
    EXPECT_EQ(qv::nrdriehoeken, 298);
    EXPECT_GE(static_cast<int>(qv::driehoeken.size()), 299);
    // A second polygon without resetting the count appends.
    qv::Tesselleer(Polygon(SquareCcw(1.0)), 4, 1, 4);
    EXPECT_EQ(qv::nrdriehoeken, 300);
    EXPECT_EQ(qv::driehoeken[299].p1, 4);
}

} // namespace
