// Tests of the intersection primitives, projections, sight tests, the flame containment test and the view factor.
#include "model/intersect.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

#include "model/declaratie.h"

using namespace qv;

namespace {

constexpr double pi = std::numbers::pi;

// Compares a result triple within 1e-12 per component. In the segment results X is the position
// along the line, while Y and Z are positions in the plane, so a failure's label has to name the
// case and not just the numbers.
void ExpectTriple(const TVectorj& got, const TVectorj& want, const std::string& what) {
    EXPECT_NEAR(got.X, want.X, 1e-12) << what;
    EXPECT_NEAR(got.Y, want.Y, 1e-12) << what;
    EXPECT_NEAR(got.Z, want.Z, 1e-12) << what;
}

// The fourth corner is derived as c + (b - a), so the shape is a parallelogram: kWall gets d = (0,
// 10, 0) + (10, 0, 0) = (10, 10, 0). The normal is taken as given and not derived from the
// corners, so the caller must keep it a unit vector perpendicular to both sides.
Tgevel MakeGevel(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& normaal) {
    Tgevel g;
    g.a = a;
    g.b = b;
    g.c = c;
    g.d = VecAdd(c, VecSub(b, a));
    g.normaal = normaal;
    return g;
}

// Stores no fourth corner; tests that need it work with b + c - a. With vierkant true the facet is
// the whole parallelogram, with false just the triangle a, b, c. The normal decides which side
// counts as the front and isn't checked against the corners.
TVlamvlak MakeFacet(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& normaal, bool vierkant,
                    bool active = true) {
    TVlamvlak f;
    f.a = a;
    f.b = b;
    f.c = c;
    f.normaal = normaal;
    f.vierkant = vierkant;
    f.active = active;
    return f;
}

// The facade of the worked examples: 2 m wide along X, 2 m high, in the plane Z = 0 facing +Z.
const Tgevel kGevel = MakeGevel({-1, 0, 0}, {1, 0, 0}, {-1, 2, 0}, {0, 0, 1});
// A 10 x 10 facade in the plane Z = 0 facing +Z, origin at (0, 0, 0).
const Tgevel kWall = MakeGevel({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 1});

} // namespace

// Every test starts from an empty model. The flame tests use a window facade at Z = 0 facing +Z; by default every
// flame facet lies at Z = 5 facing +Z (the observation point is behind it) and far to the side (the point does not
// project onto it).
class Intersections : public ::testing::Test {
protected:
    // The model tables are globals, so they are reset both before and after a test: no test
    // inherits openings or facades from an earlier one, nor leaves any behind for the next suite.
    void SetUp() override { InitDeclaratie(); }
    void TearDown() override { InitDeclaratie(); }

    // One window opening on facade 1 with the default flame facets.
    static void MakeWindowFlame() {
        // Resetting here as well as in SetUp lets a table-driven test call this once per case
        // without carrying facets over from the previous case.
        InitDeclaratie();
        // The tables are used from index 1, so one facade needs two elements and slot 0 stays a
        // blank entry.
        gevels.assign(2, Tgevel{});
        gevels[1] = MakeGevel({-10, 0, 0}, {10, 0, 0}, {-10, 10, 0}, {0, 0, 1});
        nrgevels = 1;
        openingen.assign(2, TOpening{});
        nropeningen = 1;
        TOpening& o = openingen[1];
        o.g_index = 1;
        o.nrvlamvlak = 14;
        o.LO = {-1, 0, 0};
        o.VlamTipY = 3;
        // At X = 100 and Z = 5 a default facet neither contains a point near the opening nor has
        // it in front. A case therefore changes the outcome just by the facets it replaces.
        for (auto& f : o.Vlamvlakken)
            f = MakeFacet({100, 0, 5}, {101, 0, 5}, {100, 1, 5}, {0, 0, 1}, true);
    }

    // Looks the opening up anew at each call. MakeWindowFlame refills the table, so a reference
    // kept across that call could be left dangling.
    static TOpening& Opening() { return openingen[1]; }
    // Facet k holds the projection of every point near the opening.
    static void Contain(int k) {
        // Spans X -1 to 1 and Y -1 to 4, so the point (0, 1, 1) projects at s = 0.5, t = 0.4. The
        // span deliberately reaches below LO.Y = 0 and above VlamTipY = 3, which leaves the height
        // limits to reject points there.
        Opening().Vlamvlakken[k] = MakeFacet({-1, -1, 5}, {1, -1, 5}, {-1, 4, 5}, {0, 0, 1}, true);
    }
    // Facet k lies between the facade and the point, facing the point.
    static void Front(int k) {
        // At Z = 0.5 the plane has the test point at Z = 1 on its normal side. The facet stays
        // near X = 100, so it doesn't contain the point as well. The whole facet is replaced, so a
        // later call for the same k overrides an earlier Contain.
        Opening().Vlamvlakken[k] = MakeFacet({100, 0, 0.5}, {101, 0, 0.5}, {100, 1, 0.5}, {0, 0, 1}, true);
    }
};

TEST_F(Intersections, SegmentAndRayPrimitives) {
    TOpening o;
    o.LO = {0, 0, 0};
    o.RO = {1, 0, 0};
    o.LB = {0, 1, 0};
    o.rLO = {0, 0, 0}; // the whole opening is twice the burning part
    o.rRO = {2, 0, 0};
    o.rLB = {0, 2, 0};
    o.normaal = {0, 0, 1};
    // Same corners as kGevel, so facade and facet results can be compared directly for one line.
    const TVlamvlak facet = MakeFacet(kGevel.a, kGevel.b, kGevel.c, kGevel.normaal, true);
    bool par = true;
    struct Case {
        const char* what;
        TVectorj got;
        TVectorj want;
    };
    // For a segment the first component runs from -1 at its start to 0 at its end: halfway gives
    // -0.5, an end on the plane gives 0. For a ray it counts direction lengths, so height 3 with
    // direction (0, 0, 2) gives -1.5. Parallel lines give (1, -1, -1) for segments and (0, -1, -1)
    // for rays. The spot (0, 1, 0) has second component 1 for a ray but 0.5 for a projection.
    // Segments and projections on an opening use its rLO corners, rays its LO corners.
    const Case cases[] = {
        {"segment through facade", IntersectSegmentGevel({0, 0, -1}, {0, 0, 1}, kGevel), {-0.5, 0.5, 0}},
        {"segment parallel to facade", IntersectSegmentGevel({0, 1, 1}, {1, 1, 1}, kGevel), {1, -1, -1}},
        {"segment end on facade", IntersectSegmentGevel({0.5, 1, 3}, {0.5, 1, 0}, kGevel), {0, 0.75, 0.5}},
        {"ray: second component is 1", IntersectRayGevel({0, 1, 3}, {0, 0, -1}, kGevel), {3, 1, 0.5}},
        {"ray pointing away", IntersectRayGevel({0, 1, 3}, {0, 0, 2}, kGevel), {-1.5, 1, 0.5}},
        {"ray parallel to facade", IntersectRayGevel({0, 1, 3}, {1, 0, 0}, kGevel), {0, -1, -1}},
        {"segment on rotated rectangle", IntersectSegmentOpening({0.5, 0.5, -1}, {0.5, 0.5, 1}, o), {-0.5, 0.25, 0.25}},
        {"segment parallel to opening", IntersectSegmentOpening({0, 0, 1}, {0, 1, 1}, o), {1, -1, -1}},
        {"ray on unrotated rectangle", IntersectRayOpening({0.5, 0.5, 2}, {0, 0, -1}, o), {2, 1, 0.5}},
        {"ray on facet", IntersectRayVlamvlak({0, 1, 3}, {0, 0, -1}, facet), {3, 1, 0.5}},
        {"ray nearly parallel to facet", IntersectRayVlamvlak({0, 1, 3}, {2, 0, 1e-12}, facet), {0, -1, -1}},
        {"segment through facet", IntersectSegmentVlamvlak({0, 0, -1}, {0, 0, 1}, facet, par), {-0.5, 0.5, 0}},
        {"project on opening", ProjectPointOnOpening({0.5, 1, 3}, o), {-3, 0.25, 0.5}},
        {"project on facet", ProjectPointOnVlamvlak({0, 1, 3}, facet), {3, 0.5, 0.5}},
        {"project from behind facet", ProjectPointOnVlamvlak({0, 1, -2}, facet), {-2, 0.5, 0.5}},
    };
    for (const auto& c : cases)
        ExpectTriple(c.got, c.want, c.what);
}

TEST_F(Intersections, SegmentTriangleHasTheOppositeSign) {
    // Starts at the opposite of the first expected value, so the check below fails if the call
    // doesn't write the flag.
    bool parallel = true;
    ExpectTriple(IntersectSegmentTriangle({0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {-1, 2, 0}, parallel),
                 {0.5, 0.5, 0}, "triangle of the facade example");
    EXPECT_FALSE(parallel);
    // k = 1 at p, 0 at q.
    ExpectTriple(IntersectSegmentTriangle({0, 1, 0}, {0, 1, 4}, {-1, 0, 0}, {1, 0, 0}, {-1, 2, 0}, parallel),
                 {1, 0.5, 0.5}, "p on the triangle");
    // Both ends lie at Z = 1, so the line never meets the plane Z = 0. The parallel triple is the
    // same as for the other segment functions, although the sign of the position is reversed.
    ExpectTriple(IntersectSegmentTriangle({0, 1, 1}, {1, 1, 1}, {-1, 0, 0}, {1, 0, 0}, {-1, 2, 0}, parallel),
                 {1, -1, -1}, "parallel");
    EXPECT_TRUE(parallel);
}

// Facets are parallel below |cos| 1e-12; facades, openings and triangles only below 1e-99. A direction with
// |cos| 5e-13 is solved against the latter, meeting their plane Z = 0 about 5e11 direction lengths back.
TEST_F(Intersections, ParallelBoundsDiffer) {
    // The ends differ by 1e-12 in height over a length of 2, hence the cosine of 5e-13. Near 0.5
    // doubles are about 1e-16 apart, so the difference survives rounding with roughly four correct
    // digits.
    const TVectorj p{-1, 1, 0.5}, q{1, 1, 0.5 + 1e-12};
    const TVectorj dir = VecSub(q, p);
    const TVlamvlak facet = MakeFacet(kGevel.a, kGevel.b, kGevel.c, kGevel.normaal, true);
    TOpening o;
    o.LO = o.rLO = {-1, 0, 0};
    o.RO = o.rRO = {1, 0, 0};
    o.LB = o.rLB = {-1, 2, 0};
    o.normaal = {0, 0, 1};
    // Each flag starts at the opposite of what its call must report, so a call that leaves the
    // flag alone is caught.
    bool facetParallel = false, triangleParallel = true;
    struct Case {
        const char* what;
        TVectorj got;
        bool parallel;
        double parallelX; // first component of the parallel triple
    };
    const Case cases[] = {
        {"segment on facet", IntersectSegmentVlamvlak(p, q, facet, facetParallel), true, 1},
        {"ray on facet", IntersectRayVlamvlak(p, dir, facet), true, 0},
        {"segment on facade", IntersectSegmentGevel(p, q, kGevel), false, 0},
        {"segment on opening", IntersectSegmentOpening(p, q, o), false, 0},
        {"segment on triangle", IntersectSegmentTriangle(p, q, kGevel.a, kGevel.b, kGevel.c, triangleParallel), false,
         0},
        {"ray on facade", IntersectRayGevel(p, dir, kGevel), false, 0},
        {"ray on opening", IntersectRayOpening(p, dir, o), false, 0},
    };
    for (const auto& c : cases) {
        if (c.parallel) {
            ExpectTriple(c.got, {c.parallelX, -1, -1}, c.what);
        } else {
            // Checks a bound instead of the exact 5e11, because rounding in the tiny height
            // difference is magnified in the quotient. The parallel triples have 0 or 1 here, far
            // below 1e10.
            EXPECT_GT(std::abs(c.got.X), 1e10) << c.what << ": solved, hit far along the line";
            EXPECT_NE(c.got.Y, -1.0) << c.what;
        }
    }
    EXPECT_TRUE(facetParallel);
    EXPECT_FALSE(triangleParallel);
}

TEST_F(Intersections, FrontAndInsideOfFacets) {
    const TVlamvlak square = MakeFacet({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, true);
    const TVlamvlak triangle = MakeFacet({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, false);
    struct Case {
        const char* what;
        TVectorj point;
        bool front, insideSquare, insideTriangle;
    };
    // The front test excludes the plane itself, while the inside test ignores the side the point
    // is on. Inside means s above 0 and up to 1: s = 1 counts, s = 0 doesn't. The triangle also
    // needs s + t of at most 1, so (0.5, 0.5) is in and (0.9, 0.9), with sum 1.8, is out.
    const Case cases[] = {
        {"in front, inside both", {0.2, 0.2, 1}, true, true, true},
        {"behind, inside both", {0.2, 0.2, -1}, false, true, true},
        {"on the plane", {0.2, 0.2, 0}, false, true, true},
        {"beyond the triangle's diagonal", {0.9, 0.9, 1}, true, true, false},
        {"on the far edge s = 1", {1, 0.5, 1}, true, true, false},
        {"on the near edge s = 0", {0, 0.5, 1}, true, false, false},
        {"on the diagonal s + t = 1", {0.5, 0.5, 2}, true, true, true},
        {"outside", {1.5, 0.5, 1}, true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointInFrontOfVlamvlak(c.point, square), c.front) << c.what;
        EXPECT_EQ(PointProjectsInsideVlamvlak(c.point, square), c.insideSquare) << c.what;
        EXPECT_EQ(PointProjectsInsideVlamvlak(c.point, triangle), c.insideTriangle) << c.what;
    }
}

TEST_F(Intersections, SegmentClearOfGevel) {
    // Copies kWall so that the same sight lines can be run with and without the narrowing, and the
    // join alone explains a different answer.
    Tgevel joined = kWall;
    joined.clinks = 0.2; // the top narrows: at t its right edge lies at s = 1 - 0.5 t
    joined.crechts = 0.3;
    struct Case {
        const char* what;
        const Tgevel* gevel;
        TVectorj point, target;
        bool clear;
    };
    // A target on the plane blocks the view but a point on it doesn't, so an observer standing at
    // the facade isn't hidden by it. For the joined facade the sight line at s = 0.7, t = 0.9
    // passes the right edge at 1 - 0.45 = 0.55 and is clear; at t = 0.1 the edge lies at 0.95 and
    // the line is blocked.
    const Case cases[] = {
        {"through the facade", &kWall, {5, 5, 5}, {5, 5, -5}, false},
        {"beside the facade", &kWall, {15, 5, 5}, {15, 5, -5}, true},
        {"both in front", &kWall, {5, 5, 5}, {5, 5, 1}, true},
        {"target on the plane", &kWall, {5, 5, 5}, {5, 5, 0}, false},
        {"point on the plane", &kWall, {5, 5, 0}, {5, 5, -5}, true},
        {"along the plane", &kWall, {5, 5, 0}, {6, 5, 0}, true},
        {"top right without join", &kWall, {7, 9, 5}, {7, 9, -5}, false},
        {"top right of a joined facade", &joined, {7, 9, 5}, {7, 9, -5}, true},
        {"low right of a joined facade", &joined, {7, 1, 5}, {7, 1, -5}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SegmentClearOfGevel(c.point, c.target, *c.gevel), c.clear) << c.what;
}

TEST_F(Intersections, CornersSeenPastGevel) {
    // Seen from (5, 5, 5), a corner at Z = -5 is hidden when its mirror through the facade centre lies on it.
    const TVectorj eye{5, 5, 5};
    const TVectorj n{0, 0, 1};
    const TVlamvlak clearTriangle = MakeFacet({20, 0, -5}, {21, 0, -5}, {20, 1, -5}, n, false);
    // Eye and corners lie equally far from the plane, so each sight line crosses it halfway: a at
    // (5, 5), on the facade, b at (12.5, 5) and c at (5, 17.5), both beyond its 10 by 10 extent.
    const TVlamvlak threeOfFour = MakeFacet({5, 5, -5}, {20, 5, -5}, {5, 30, -5}, n, true); // only a hidden
    const TVlamvlak hiddenSquare = MakeFacet({4, 4, -5}, {6, 4, -5}, {4, 6, -5}, n, true);
    const TVlamvlak hiddenTriangle = MakeFacet({4, 4, -5}, {6, 4, -5}, {4, 6, -5}, n, false);
    // The sight lines to a, b and c cross at (0.5, 0.5), (9.5, 0.5) and (5, 9.5), all on the
    // facade; the one to d crosses at (14, 9.5), past it. Leaving out the derived corner would
    // report this facet as hidden.
    const TVlamvlak onlyDClear = MakeFacet({-4, -4, -5}, {14, -4, -5}, {5, 14, -5}, n, true); // d = (23, 14)
    const TVlamvlak sideways = MakeFacet({4, 4, 5}, {6, 4, 5}, {4, 6, 5}, n, true);           // level with the eye
    struct Case {
        const char* what;
        const TVlamvlak* facet;
        int count;
        bool visible;
    };
    // The count is a grade and not a number of corners: 2 when all are clear, 1 when some are, 0
    // when none is. Three clear corners and one clear corner therefore both give 1. Sight lines
    // parallel to the facade count as clear.
    const Case cases[] = {
        {"triangle, all clear", &clearTriangle, 2, true},
        {"parallelogram, three of four clear", &threeOfFour, 1, true},
        {"parallelogram, all hidden", &hiddenSquare, 0, false},
        {"triangle, all hidden", &hiddenTriangle, 0, false},
        {"parallelogram, only d clear", &onlyDClear, 1, true},
        {"sight lines parallel to the facade", &sideways, 2, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountGevelCornersVisible(eye, *c.facet, kWall), c.count) << c.what;
        EXPECT_EQ(FacetVisiblePastGevel(eye, *c.facet, kWall), c.visible) << c.what;
    }
}

// The fourth corner of a parallelogram is hidden from u > -1 on, the others only from u > -0.999999999999: seen
// from 1e-12 in front of the facade, corners 0.2 to 0.9 behind it are hidden and one 1.5 behind only counts as
// hidden for d.
TEST_F(Intersections, FourthCornerUsesTheWiderBound) {
    // With the eye this close, the crossing for a corner at depth z lies at about u = -1 + 1e-12 /
    // z. Depth 0.9 gives -1 + 1.1e-12, just past the narrower bound; depth 1.5 gives -1 +
    // 0.67e-12, which passes the wider bound alone.
    const TVectorj eye{5, 5, 1e-12};
    const TVlamvlak facet = MakeFacet({5, 5, -0.2}, {6, 5, -0.8}, {5, 6, -0.9}, {0, 0, 1}, true);
    // The fourth corner's depth follows from the other three: -0.8 - 0.9 + 0.2 = -1.5. If that sum
    // were changed, the test could pass without touching the gap between the two bounds, so it
    // stops here.
    ASSERT_NEAR(VecAdd(facet.b, VecSub(facet.c, facet.a)).Z, -1.5, 1e-12);
    EXPECT_FALSE(FacetVisiblePastGevel(eye, facet, kWall));
    TVlamvlak cFar = facet;
    // This also moves the derived corner to depth 2.1, at about u = -1 + 0.48e-12, which the wider
    // bound still hides. The facet becomes visible through c itself.
    cFar.c.Z = -1.5; // now c itself is not hidden
    EXPECT_TRUE(FacetVisiblePastGevel(eye, cFar, kWall));
}

TEST_F(Intersections, FacetEdgeRangeVsGevel) {
    const TVectorj eye{5, 5, 5};
    const TVectorj n{0, 0, 1};
    struct Case {
        const char* what;
        TVlamvlak facet;
        bool overlaps;
    };
    // The ranges are compared and not the separate corners: the straddling triangle's corners
    // cross the plane at (-1, -1), (12.5, -1) and (-1, 12.5), all off the facade, yet their range
    // covers it. A facet wholly to one side, such as 12.5 to 13.5 against a facade ending at 10,
    // doesn't overlap.
    const Case cases[] = {
        {"inside the facade's shadow", MakeFacet({4, 4, -5}, {6, 4, -5}, {4, 6, -5}, n, false), true},
        {"straddling its corner", MakeFacet({-7, -7, -5}, {20, -7, -5}, {-7, 20, -5}, n, false), true},
        {"wholly to the right", MakeFacet({20, 4, -5}, {22, 4, -5}, {20, 6, -5}, n, true), false},
        {"wholly above", MakeFacet({4, 20, -5}, {6, 20, -5}, {4, 22, -5}, n, true), false},
        {"wholly below", MakeFacet({4, -20, -5}, {6, -20, -5}, {4, -18, -5}, n, false), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FacetEdgeRangeVsGevel(eye, c.facet, kWall), c.overlaps) << c.what;
}

TEST_F(Intersections, RayHitsVlamvlak) {
    const TVectorj n{0, 0, 1};
    const TVlamvlak square = MakeFacet({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, n, true);
    const TVlamvlak triangle = MakeFacet({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, n, false);
    const TVlamvlak inactive = MakeFacet({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, n, true, false);
    struct Case {
        const char* what;
        const TVlamvlak* facet;
        TVectorj point, dir;
        bool hitBefore, hit, facing;
    };
    // The return value and the hit flag are independent. From behind, the ray pierces the facet
    // but the return is false; on a miss from in front the return is true without a hit. The flag
    // is only ever raised, so an earlier hit survives a miss. In the last case the ray meets the
    // plane at (0, 0.5, 0), on the edge s = 0, which doesn't count as inside.
    const Case cases[] = {
        {"in front, towards the facet", &square, {0.5, 0.5, 2}, {0, 0, -1}, false, true, true},
        {"behind, towards the facet", &square, {0.5, 0.5, -2}, {0, 0, 1}, false, true, false},
        {"in front, away from the facet", &square, {0.5, 0.5, 2}, {0, 0, 1}, false, false, false},
        {"beyond the triangle's diagonal", &triangle, {0.9, 0.9, 2}, {0, 0, -1}, false, false, true},
        {"same ray on the parallelogram", &square, {0.9, 0.9, 2}, {0, 0, -1}, false, true, true},
        {"missing keeps an earlier hit", &square, {5, 5, 2}, {0, 0, -1}, true, true, true},
        {"parallel ray", &square, {0.5, 0.5, 0}, {1, 0, 0}, false, false, false},
        {"inactive facet still pierced", &inactive, {0.5, 0.5, 2}, {0, 0, -1}, false, true, false},
        {"corner ahead but not pierced", &square, {2, 0.5, 2}, {-1, 0, -1}, false, false, true},
    };
    for (const auto& c : cases) {
        // The flag is both input and output, so each case gets its own copy holding the earlier
        // result.
        bool hit = c.hitBefore;
        EXPECT_EQ(RayHitsVlamvlak(c.point, c.dir, *c.facet, 1, false, false, hit), c.facing) << c.what;
        EXPECT_EQ(hit, c.hit) << c.what;
    }
}

TEST_F(Intersections, RayHitsVlamvlakExcludesFacetKinds) {
    const TVlamvlak square = MakeFacet({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, true);
    struct Case {
        int type;
        bool f1, f2, facing;
    };
    // The first flag excludes types 3, 4 and 26, the second types 3 and 30. Type 4 stays included
    // under the second flag, type 5 under the first, and type 25 even with both set.
    const Case cases[] = {
        {26, false, false, true}, {26, true, false, false}, {30, false, true, false},
        {25, true, true, true},   {3, true, false, false},  {4, true, false, false},
        {3, false, true, false},  {4, false, true, true},   {5, true, false, true},
    };
    for (const auto& c : cases) {
        bool hit = false;
        EXPECT_EQ(RayHitsVlamvlak({0.5, 0.5, 2}, {0, 0, -1}, square, c.type, c.f1, c.f2, hit), c.facing)
            << "type " << c.type << " f1 " << c.f1 << " f2 " << c.f2;
        // Exclusion changes just the return value: the ray still pierces the facet, so the hit is
        // recorded for excluded types too.
        EXPECT_TRUE(hit);
    }
}

TEST_F(Intersections, PointViewFactor) {
    const TVectorj o{0, 0, 0}, up{0, 0, 1}, down{0, 0, -1};
    struct Case {
        const char* what;
        TVectorj p2, m2;
        TVectorj m1;
        double want;
    };
    // The factor is the product of both cosines divided by pi r^2. In the oblique case r^2 = 2 and
    // both cosines are 1 / sqrt(2), giving 0.5 / (2 pi) = 1 / (4 pi). A normal turned away gives
    // 0, and two turned away must not multiply into a positive value. Equal points have no
    // direction between them and give 0.
    const Case cases[] = {
        {"facing, 1 m apart", {0, 0, 1}, down, up, 1 / pi},
        {"facing, 2 m apart", {0, 0, 2}, down, up, 1 / (4 * pi)},
        {"m2 turned away", {0, 0, 1}, up, up, 0},
        {"m1 turned away", {0, 0, 1}, down, down, 0},
        {"both turned away", {0, 0, 1}, up, down, 0},
        {"oblique", {0, 1, 1}, down, up, 1 / (4 * pi)},
        {"side by side", {1, 0, 0}, up, up, 0},
        {"1e-7 m apart: r^2 floored at 1e-12", {0, 0, 1e-7}, down, up, 1 / (pi * 1e-12)},
        {"equal points", {0, 0, 0}, down, up, 0},
    };
    for (const auto& c : cases) {
        const double f = PointViewFactor(o, c.m1, c.p2, c.m2);
        // The tolerance is absolute for small factors and relative above 1. The floored case is
        // about 3.2e11, where an absolute 1e-12 is far finer than a double can resolve.
        EXPECT_NEAR(f, c.want, 1e-12 * std::max(1.0, c.want)) << c.what;
    }
}

TEST_F(Intersections, FlameFacetRangesPerKind) {
    struct Case {
        const char* what;
        double balkon, overstek;
        int jaartal, nrvlamvlak;
        std::vector<int> contain, front;
        TVectorj point;
        bool inFlame;
    };
    const TVectorj p{0, 1, 1};
    // Needs a containing facet within the range of the flame's kind, and no facet of that range
    // with the point in front. Contained facet 8 therefore doesn't save a point in front of 10.
    // The overhang points at heights 3.5 and -0.5 still project inside the containing facet, so it
    // is the height limit that rejects them in 2020; 2016 accepts 3.5. With 10 facets the rule
    // differs: the point must be in front of facet 1 and not of 5.
    const Case cases[] = {
        {"window: facet 7", 0, 0, 2020, 14, {7}, {}, p, true},
        {"window: facet 14", 0, 0, 2020, 14, {14}, {}, p, true},
        {"window: facet 6 is not the flame", 0, 0, 2020, 14, {6}, {}, p, false},
        {"window: facet 15 is not the flame", 0, 0, 2020, 14, {15}, {}, p, false},
        {"window: in front of facet 10", 0, 0, 2020, 14, {8}, {10}, p, false},
        {"window: in front of facet 14", 0, 0, 2020, 14, {8}, {14}, p, false},
        {"window: behind the facade", 0, 0, 2020, 14, {8}, {}, {0, 1, -1}, false},
        {"balcony: facet 25", 1, 0, 2020, 25, {25}, {}, p, true},
        {"balcony: facet 13", 1, 0, 2020, 25, {13}, {}, p, false},
        {"balcony: in front of facet 20", 1, 0, 2020, 25, {25}, {20}, p, false},
        {"balcony: in front of facet 14", 1, 0, 2020, 25, {25}, {14}, p, false},
        {"overhang 2020: facet 21", 0, 0.5, 2020, 21, {21}, {}, p, true},
        {"overhang 2020: facet 11", 0, 0.5, 2020, 21, {11}, {}, p, false},
        {"overhang 2020: in front of facet 17", 0, 0.5, 2020, 21, {12}, {17}, p, false},
        {"overhang 2020: above the flame tip", 0, 0.5, 2020, 21, {12}, {}, {0, 3.5, 1}, false},
        {"overhang 2020: below the opening", 0, 0.5, 2020, 21, {12}, {}, {0, -0.5, 1}, false},
        {"overhang 2016: facet 17", 0, 0.5, 2016, 17, {17}, {}, p, true},
        {"overhang 2016: facet 18", 0, 0.5, 2016, 17, {18}, {}, p, false},
        {"overhang 2016: above the 2020 tip", 0, 0.5, 2016, 17, {10}, {}, {0, 3.5, 1}, true},
        {"overhang 2016: in front of facet 14", 0, 0.5, 2016, 17, {10}, {14}, p, false},
        {"10 facets: in front of facet 1 only", 0, 0, 2020, 10, {}, {1}, p, true},
        {"10 facets: in front of 1 and 5", 0, 0, 2020, 10, {}, {1, 5}, p, false},
        {"10 facets: not in front of 1", 0, 0, 2020, 10, {1}, {}, p, false},
    };
    for (const auto& c : cases) {
        // Must come before the case's own settings, since it resets the model and puts all facets
        // back to their defaults.
        MakeWindowFlame();
        Opening().balkon = c.balkon;
        Opening().overstek = c.overstek;
        Opening().nrvlamvlak = c.nrvlamvlak;
        rekenopties.jaartal = c.jaartal;
        for (int k : c.contain)
            Contain(k);
        for (int k : c.front)
            Front(k);
        EXPECT_EQ(CheckObservationPointInFlame(c.point, 1), c.inFlame) << c.what;
    }
}

TEST_F(Intersections, FlameInactiveFacetDoesNotContain) {
    MakeWindowFlame();
    // The same point is tested before and after the facet is switched off, so the active flag
    // alone accounts for the change.
    Contain(8);
    EXPECT_TRUE(CheckObservationPointInFlame({0, 1, 1}, 1));
    Opening().Vlamvlakken[8].active = false;
    EXPECT_FALSE(CheckObservationPointInFlame({0, 1, 1}, 1));
}

TEST_F(Intersections, FlameOfRoofOpeningUsesOutlineAndStoreyHeight) {
    MakeWindowFlame();
    brandruimtes.assign(2, Tbrandruimte{});
    nrbrandruimten = 1;
    brandruimtes[1].nivo = 1;
    brandruimtes[1].bH = 2;
    brandruimtes[1].plafond = 0.5; // the flame reaches LO.Y + 3.5
    // Taken after MakeWindowFlame has filled the table; a reference from before that could point
    // into released storage.
    TOpening& o = Opening();
    o.g_index = 0; // a roof opening names a compartment, not a facade
    o.DakopeningB_index = 1;
    o.LO = {-1, 2, -1};
    // Corners are numbered from 1, so an empty entry fills slot 0. The outline covers X and Z from
    // -1 to 1 at height 2.
    o.posarr = {{}, {-1, 2, -1}, {1, 2, -1}, {1, 2, 1}, {-1, 2, 1}};
    o.AantalGevels = 4;
    struct Case {
        const char* what;
        TVectorj point;
        bool inFlame;
    };
    // The flame spans heights above 2 and up to about 5.5, so 5.49 is in, 5.6 is out, and the
    // opening's own level doesn't count. The accepted heights exceed VlamTipY = 3, and the default
    // facets lie far away, so neither of those decides here.
    const Case cases[] = {
        {"above the opening", {0, 3, 0}, true},   {"just below the top", {0, 5.49, 0.5}, true},
        {"above the flame", {0, 5.6, 0}, false},  {"at the opening's level", {0, 2, 0}, false},
        {"beside the opening", {3, 3, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckObservationPointInFlame(c.point, 1), c.inFlame) << c.what;

    o.AantalGevels = 9; // more corners than stored: no polygon, no crash
    EXPECT_FALSE(CheckObservationPointInFlame({0, 3, 0}, 1));

    // A compartment index beyond the table names no compartment: not in the flame, no crash.
    o.AantalGevels = 4;
    // The corner count is valid again, so a refusal now comes from the compartment index. Index 2
    // is the first past the two-element table, and 1 << 20 lies far beyond it.
    for (const int b : {2, 1 << 20}) {
        o.DakopeningB_index = b;
        EXPECT_FALSE(CheckObservationPointInFlame({0, 3, 0}, 1)) << b;
    }
}

TEST_F(Intersections, FlameOpeningIndexOutsideTheTable) {
    MakeWindowFlame();
    // With facet 8 in place the point would be accepted for opening 1, so the three refusals below
    // come from the index: the unused slot 0, the first index past the end, and a negative one.
    Contain(8);
    EXPECT_FALSE(CheckObservationPointInFlame({0, 1, 1}, 0));
    EXPECT_FALSE(CheckObservationPointInFlame({0, 1, 1}, 2));
    EXPECT_FALSE(CheckObservationPointInFlame({0, 1, 1}, -1));

    // A facade index outside the facade table names no facade to stand behind: only the flame decides.
    for (const int g : {-1, -(1 << 20), 2, 1 << 20}) {
        Opening().g_index = g;
        EXPECT_TRUE(CheckObservationPointInFlame({0, 1, 1}, 1)) << g;
        // With facade 1 a point at Z = -1 is rejected for being behind it. Here it still projects
        // inside facet 8 and lies behind the flame planes, so without a facade it's accepted.
        EXPECT_TRUE(CheckObservationPointInFlame({0, 1, -1}, 1)) << g;
    }
}
