// Tests of the plan geometry: line parameters, segment ends and crossings, point in triangle, polygon and outline.
#include "model/plangeo.h"

#include <gtest/gtest.h>
#include <vector>

#include "model/declaratie.h"

using namespace qv;

namespace {

// One row of a table for functions that return a number. The call sits in the initialiser of got,
// so the whole table is computed before the loop compares its first row; what names the row in a
// failure message.
struct NumCase {
    const char* what;
    double got;
    double want;
};

// The same row for functions that return a yes or no, compared exactly instead of with a
// tolerance.
struct BoolCase {
    const char* what;
    bool got;
    bool want;
};

} // namespace

// Every test starts from an empty model.
class PlanGeometry : public ::testing::Test {
protected:
    void SetUp() override { InitDeclaratie(); }
    // Resets again after the test, because the outline test fills the global brandruimtes and
    // nrbrandruimten, which would otherwise outlive it.
    void TearDown() override { InitDeclaratie(); }
};

// Pins which line the returned fraction belongs to. In "crossing beyond b2" the lines meet at x =
// 1, z = 3; along the first line that is 0.5, but along the second, from z = -1 to 1, it is (3 +
// 1) / 2 = 2, the expected value. So the fraction runs along the second line and is not limited to
// 0..1.
TEST_F(PlanGeometry, LineParameters) {
    const TVectorj o{0, 0, 0};
    // The ray functions differ behind the start: RayCrossParam2D gives -1 there, while
    // RaySegmentParam2D treats the ray as a full line and still gives (0 + 1) / 4 = 0.25.
    // RaySegmentParam2D also has two answers for a parallel segment, 999 in general and -1 for a
    // line along Z, so a caller has to reject both.
    const NumCase cases[] = {
        {"crossing", LineIntersectParam2D({0, 0, 0}, {2, 0, 0}, {1, 0, -1}, {1, 0, 1}), 0.5},
        {"crossing, heights ignored", LineIntersectParam2D({0, 5, 0}, {2, -3, 0}, {1, 7, -1}, {1, 1, 1}), 0.5},
        {"crossing beyond b2", LineIntersectParam2D({0, 0, 3}, {2, 0, 3}, {1, 0, -1}, {1, 0, 1}), 2},
        {"parallel", LineIntersectParam2D({0, 0, 0}, {2, 0, 0}, {0, 0, 1}, {1, 0, 1}), -1},
        {"collinear", LineIntersectParam2D({0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {5, 0, 0}), 2},
        {"ray ahead", RayCrossParam2D(o, {1, 0, 0}, {2, 0, -1}, {2, 0, 3}), 0.25},
        {"ray behind", RayCrossParam2D(o, {1, 0, 0}, {-2, 0, -1}, {-2, 0, 3}), -1},
        {"ray along Z ahead", RayCrossParam2D(o, {0, 0, 1}, {-1, 0, 2}, {1, 0, 2}), 0.5},
        {"ray along Z behind", RayCrossParam2D(o, {0, 0, 1}, {-1, 0, -2}, {1, 0, -2}), -1},
        {"ray without direction", RayCrossParam2D(o, o, {-1, 0, -2}, {1, 0, -2}), -1},
        {"line across a segment", RaySegmentParam2D(o, {1, 0, 0}, {2, 0, -1}, {2, 0, 3}), 0.25},
        {"line behind counts too", RaySegmentParam2D(o, {1, 0, 0}, {-2, 0, -1}, {-2, 0, 3}), 0.25},
        {"line parallel to segment", RaySegmentParam2D(o, {1, 0, 1}, {2, 0, 0}, {3, 0, 1}), 999},
        {"line along Z", RaySegmentParam2D({0.5, 0, 0}, {0, 0, 1}, {0, 0, 3}, {2, 0, 3}), 0.25},
        {"line along Z, segment along Z", RaySegmentParam2D({0.5, 0, 0}, {0, 0, 1}, {0, 0, 3}, {0, 0, 5}), -1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.got, c.want, 1e-12) << c.what;
}

// t is the fraction along a1-a2 and u the one along b1-b2. Without a usable meeting point both
// become 10, outside 0..1, so a plain range test rejects them. The two flags exclude each other: a
// collinear pair is not reported as parallel.
TEST_F(PlanGeometry, IntersectLines2D) {
    struct Case {
        const char* what;
        TVectorj a1, a2, b1, b2;
        double t, u;
        bool parallel, collinear;
    };
    // Two rows mark the limit for a line along Z. With a2.X = 5e-7 the exact u would be
    // 0.500000125, which the 1e-12 tolerance would refuse, so 0.5 proves the start X is used. With
    // a2.X = 0.0005 the meeting point is at x = 0.00025 and u = 1.00025 / 2 = 0.500125. Collinear
    // ends are compared in height as well, although crossings ignore it.
    const Case cases[] = {
        {"crossing", {0, 0, 0}, {2, 0, 0}, {1, 0, -1}, {1, 0, 1}, 0.5, 0.5, false, false},
        {"first line along Z", {0, 0, 0}, {0, 0, 2}, {-1, 0, 1}, {1, 0, 1}, 0.5, 0.5, false, false},
        {"first line within 1e-6 of Z uses its start X",
         {0, 0, 0},
         {5e-7, 0, 2},
         {-1, 0, 1},
         {1, 0, 1},
         0.5,
         0.5,
         false,
         false},
        {"first line 0.0005 off Z is solved exactly",
         {0, 0, 0},
         {0.0005, 0, 1},
         {-1, 0, 0.5},
         {1, 0, 0.5},
         0.5,
         0.500125,
         false,
         false},
        {"parallel", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, 10, 10, true, false},
        {"parallel along Z", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}, 10, 10, true, false},
        {"collinear, shared end", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, 1, 0, false, true},
        {"collinear, reversed shared end", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0.0005, 0, 0}, 0, 1, false, true},
        {"collinear along Z, shared end", {0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 2}, 1, 0, false, true},
        {"collinear, apart", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, 10, 10, false, true},
        {"collinear, end apart in height", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, 10, 10, false, true},
    };
    for (const auto& c : cases) {
        // The start value -5 is not expected in any row, so a t or u that is left unwritten fails.
        // The flags start true to show that they are cleared too.
        double t = -5, u = -5;
        bool parallel = true, collinear = true;
        IntersectLines2D(c.a1, c.a2, c.b1, c.b2, t, u, parallel, collinear);
        EXPECT_NEAR(t, c.t, 1e-12) << c.what;
        EXPECT_NEAR(u, c.u, 1e-12) << c.what;
        EXPECT_EQ(parallel, c.parallel) << c.what;
        EXPECT_EQ(collinear, c.collinear) << c.what;
    }
}

// Differs from IntersectLines2D in two ways: a wider band counts as along Z, and t and u are left
// alone where no value is found. A caller must therefore set them beforehand or look at the flags
// first.
TEST_F(PlanGeometry, IntersectLines2DTol) {
    struct Case {
        const char* what;
        TVectorj a1, a2, b1, b2;
        double t, u;
        bool parallel, collinear;
    };
    // The row 0.0005 off Z has the same points as in the previous test, but expects u = 0.5
    // instead of 0.500125 because X is taken as constant. In the collinear rows u stays 7 even
    // when a shared end gives t = 1.
    const Case cases[] = {
        {"crossing", {0, 0, 0}, {2, 0, 0}, {1, 0, -1}, {1, 0, 1}, 0.5, 0.5, false, false},
        {"first line 0.0005 off Z counts as along Z",
         {0, 0, 0},
         {0.0005, 0, 1},
         {-1, 0, 0.5},
         {1, 0, 0.5},
         0.5,
         0.5,
         false,
         false},
        {"parallel keeps the caller's values", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, 7, 7, true, false},
        {"collinear sets only t", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, 1, 7, false, true},
        {"collinear, apart", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, 7, 7, false, true},
    };
    for (const auto& c : cases) {
        // 7 is the value the rows expect wherever the function must not write.
        double t = 7, u = 7;
        bool parallel = true, collinear = true;
        IntersectLines2DTol(c.a1, c.a2, c.b1, c.b2, t, u, parallel, collinear);
        EXPECT_NEAR(t, c.t, 1e-12) << c.what;
        EXPECT_NEAR(u, c.u, 1e-12) << c.what;
        EXPECT_EQ(parallel, c.parallel) << c.what;
        EXPECT_EQ(collinear, c.collinear) << c.what;
    }
}

// endA tells that the shared end of the first segment is a1, endB that the shared end of the
// second is b2; both false with a true result means a2 meets b1. That pair is tested before a1
// with b2, as the row where both hold shows. Without a shared end both flags are cleared.
TEST_F(PlanGeometry, SegmentsShareEndpoint) {
    const TVectorj p{0, 0, 0}, q{1, 0, 0}, r{0, 0, 1}, s{5, 0, 5};
    struct Case {
        const char* what;
        TVectorj a1, a2, b1, b2;
        bool shared, endA, endB;
    };
    const Case cases[] = {
        {"a2 = b1", p, q, q, s, true, false, false},
        {"a1 = b1", p, q, p, s, true, true, false},
        {"a1 = b2", p, q, s, p, true, true, true},
        {"a2 = b2", p, q, s, q, true, false, true},
        {"a2 = b1 and a1 = b2: the first rule", p, q, q, p, true, false, false},
        {"0.0019 apart", p, q, {1.0019, 0, 0}, s, true, false, false},
        {"0.002 apart", p, q, {0, 0.002, 0}, s, false, false, false},
        {"none", p, q, r, s, false, false, false},
    };
    for (const auto& c : cases) {
        bool endA = true, endB = true;
        EXPECT_EQ(SegmentsShareEndpoint(c.a1, c.a2, c.b1, c.b2, endA, endB), c.shared) << c.what;
        EXPECT_EQ(endA, c.endA) << c.what;
        EXPECT_EQ(endB, c.endB) << c.what;
    }

    bool endA = false, endB = false;
    // Straight above q by 3: no shared end in space, but one in plan, where the height is dropped.
    const TVectorj raised{1, 3, 0};
    EXPECT_FALSE(SegmentsShareEndpoint(p, q, s, raised, endA, endB));
    EXPECT_TRUE(SegmentsShareEndpointPlan(p, q, s, raised, endA, endB));
    EXPECT_FALSE(endA);
    EXPECT_TRUE(endB);
    // The tolerance is not a straight-line distance. For (0.05, 0.05) that would be 0.0707, below
    // 0.1, yet the last check expects no match. The results fit the sum of the coordinate
    // differences: 0.05 + 0.04 = 0.09 is accepted, 0.05 + 0.05 = 0.10 is not, as the limit itself
    // is excluded.
    EXPECT_TRUE(SegmentsShareEndpointTol(p, q, {0.05, 0, 0.04}, s, endA, endB, 0.1));
    EXPECT_TRUE(endA);
    EXPECT_FALSE(endB);
    EXPECT_FALSE(SegmentsShareEndpointTol(p, q, {0.05, 0, 0.05}, s, endA, endB, 0.1));
}

// The codes 5 to 8 stand for two ends meeting, 1 to 4 for an end of one segment on the inside of
// the other. 0 covers both a crossing inside the two segments and no meeting at all, so it can't
// be read as "apart".
TEST_F(PlanGeometry, ClassifySegmentMeetPoint) {
    const TVectorj a1{0, 0, 0}, a2{1, 0, 0};
    struct Case {
        const char* what;
        TVectorj b1, b2;
        int want;
    };
    const Case cases[] = {
        {"a1 and b1", {0, 0, 0}, {0, 0, 1}, 5},
        {"a1 and b2", {0, 0, 1}, {0, 0, 0}, 6},
        {"a2 and b1", {1, 0, 0}, {1, 0, 1}, 7},
        {"a2 and b2", {1, 0, 1}, {1, 0, 0}, 8},
        {"a1 only", {0, 0, -1}, {0, 0, 1}, 1},
        {"a2 only", {1, 0, -1}, {1, 0, 1}, 2},
        {"b1 only", {0.5, 0, 0}, {0.5, 0, 1}, 3},
        {"b2 only", {0.5, 0, 1}, {0.5, 0, 0}, 4},
        {"inside both", {0.5, 0, -1}, {0.5, 0, 1}, 0},
        {"parallel", {0, 0, 1}, {1, 0, 1}, 0},
        {"collinear, shared end", {1, 0, 0}, {2, 0, 0}, 7},
        {"collinear, apart", {3, 0, 0}, {4, 0, 0}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifySegmentMeetPoint(a1, a2, c.b1, c.b2, 0.01), c.want) << c.what;
}

// side is 1 when the meeting point is b1, -1 when it is b2 and 0 when b runs across. dir is the
// direction in which a is traced, 1 towards a2 and -1 towards a1; a meeting at the end that the
// trace leaves behind does not count.
TEST_F(PlanGeometry, SegmentOverlapSide) {
    const TVectorj a1{0, 0, 0}, a2{2, 0, 0};
    struct Case {
        const char* what;
        TVectorj b1, b2;
        int dir;
        bool result;
        int side;
    };
    // The value 42 marks rows where side must stay untouched. The margin of 0.01 admits a crossing
    // at x = 2.001, just past a2 at x = 2, but not one at x = 3.
    const Case cases[] = {
        {"meets at b1", {1, 0, 0}, {1, 0, 1}, 1, true, 1},
        {"meets at b2", {1, 0, 1}, {1, 0, 0}, 1, true, -1},
        {"crosses b", {1, 0, -1}, {1, 0, 1}, 1, true, 0},
        {"at a1 tracing away from it", {0, 0, 0}, {0, 0, 1}, 1, false, 42},
        {"at a1 tracing towards it", {0, 0, 0}, {0, 0, 1}, -1, true, 1},
        {"at a2 tracing away from it", {2, 0, 1}, {2, 0, 0}, -1, false, 42},
        {"at a2 tracing towards it", {2, 0, 1}, {2, 0, 0}, 1, true, -1},
        {"beyond a2 within the margin", {2.001, 0, -1}, {2.001, 0, 1}, 1, true, 0},
        {"beyond a2", {3, 0, -1}, {3, 0, 1}, 1, false, 42},
        {"beyond b", {1, 0, 1}, {1, 0, 2}, 1, false, 42},
        {"parallel", {0, 0, 1}, {2, 0, 1}, 1, false, 42},
        {"collinear at a1", {-1, 0, 0}, {0, 0, 0}, -1, true, -1},
        {"collinear at a1 tracing away", {-1, 0, 0}, {0, 0, 0}, 1, false, 42},
        {"collinear at a2", {2, 0, 0}, {3, 0, 0}, 1, true, 1},
        {"collinear apart", {3, 0, 0}, {4, 0, 0}, 1, false, 42},
    };
    for (const auto& c : cases) {
        int side = 42;
        EXPECT_EQ(SegmentOverlapSide(a1, a2, c.b1, c.b2, c.dir, side, 0.01), c.result) << c.what;
        EXPECT_EQ(side, c.side) << c.what;
    }
}

// Looks for a T-joint: one end of b on the inside of a, with which = 0 for b1 and 1 for b2. A
// crossing, a corner at a1 and a collinear neighbour are all refused, and which then keeps the
// caller's value.
TEST_F(PlanGeometry, SegmentTouchesAtEnd) {
    const TVectorj a1{0, 0, 0}, a2{2, 0, 0};
    struct Case {
        const char* what;
        TVectorj b1, b2;
        bool result;
        int which;
    };
    const Case cases[] = {
        {"b1 on a", {1, 0, 0}, {1, 0, 1}, true, 0},
        {"b2 on a", {1, 0, 1}, {1, 0, 0}, true, 1},
        {"b crosses a", {1, 0, -1}, {1, 0, 1}, false, 42},
        {"b1 at a1", {0, 0, 0}, {0, 0, 1}, false, 42},
        {"b1 on the line beyond a2", {3, 0, 0}, {3, 0, 1}, false, 42},
        {"collinear", {2, 0, 0}, {3, 0, 0}, false, 42},
    };
    for (const auto& c : cases) {
        int which = 42;
        EXPECT_EQ(SegmentTouchesAtEnd(a1, a2, c.b1, c.b2, which, 0.01), c.result) << c.what;
        EXPECT_EQ(which, c.which) << c.what;
    }
}

// The inclusive test accepts touching ends, the margin test refuses them and anything close to an
// end. Neither reports parallel or collinear segments as expected in the inclusive rows: even an
// overlap from 0.5 to 1 gives false there.
TEST_F(PlanGeometry, SegmentCrossings) {
    const TVectorj p1{0, 0, 0}, p2{1, 0, 0};
    // In the row "0.001 from the other's end" the second segment is 1.001 long, so the crossing
    // lies at the fraction 1 / 1.001 = 0.999001, just 0.000999 before its end, and is refused.
    const BoolCase cases[] = {
        {"inclusive: crossing", SegmentsIntersectInclusive(p1, p2, {0.5, 0, -1}, {0.5, 0, 1}), true},
        {"inclusive: touching at an end", SegmentsIntersectInclusive(p1, p2, {1, 0, 0}, {1, 0, 1}), true},
        {"inclusive: apart", SegmentsIntersectInclusive(p1, p2, {0.5, 0, 1}, {0.5, 0, 2}), false},
        {"inclusive: collinear overlap", SegmentsIntersectInclusive(p1, p2, {0.5, 0, 0}, {2, 0, 0}), false},
        {"inclusive: parallel", SegmentsIntersectInclusive(p1, p2, {0, 0, 1}, {1, 0, 1}), false},
        {"margin: crossing", SegmentsCrossMargin(p1, p2, {0.5, 0, -1}, {0.5, 0, 1}), true},
        {"margin: 0.0005 from an end", SegmentsCrossMargin(p1, p2, {0.0005, 0, -1}, {0.0005, 0, 1}), false},
        {"margin: 0.002 from an end", SegmentsCrossMargin(p1, p2, {0.002, 0, -1}, {0.002, 0, 1}), true},
        {"margin: 0.001 from the other's end", SegmentsCrossMargin(p1, p2, {0.5, 0, -1}, {0.5, 0, 0.001}), false},
        {"margin: apart", SegmentsCrossMargin(p1, p2, {2, 0, -1}, {2, 0, 1}), false},
        {"margin: touching", SegmentsCrossMargin(p1, p2, {1, 0, -1}, {1, 0, 1}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

// The result tells whether the segments cross; beyond and before count crossings of a that fall
// past b2 or ahead of b1. With b from z = 1 to 2 the fraction is -1, counted in before; with b
// from -2 to -1 it is 2, counted in beyond. A crossing outside a counts in neither.
TEST_F(PlanGeometry, CountSegmentCrossing) {
    const TVectorj a1{0, 0, 0}, a2{2, 0, 0};
    struct Case {
        const char* what;
        TVectorj b1, b2;
        bool result;
        int beyond, before;
    };
    const Case cases[] = {
        {"zero-length b", {1, 0, 1}, {1, 0, 1}, true, 1, 1},
        {"crossing inside both", {1, 0, -1}, {1, 0, 1}, true, 0, 0},
        {"crossing before b", {1, 0, 1}, {1, 0, 2}, false, 0, 1},
        {"crossing beyond b", {1, 0, -2}, {1, 0, -1}, false, 1, 0},
        {"crossing beyond a", {3, 0, -1}, {3, 0, 1}, false, 0, 0},
        {"crossing at a's end", {2, 0, -1}, {2, 0, 1}, true, 0, 0},
        {"parallel", {0, 0, 1}, {2, 0, 1}, false, 0, 0},
        {"collinear", {3, 0, 0}, {4, 0, 0}, false, 0, 0},
    };
    for (const auto& c : cases) {
        int beyond = 0, before = 0;
        EXPECT_EQ(CountSegmentCrossing(a1, a2, c.b1, c.b2, beyond, before), c.result) << c.what;
        EXPECT_EQ(beyond, c.beyond) << c.what;
        EXPECT_EQ(before, c.before) << c.what;
    }
    // Nonzero start values show that the counters are added to, not set, so a caller can total
    // them over several segments but must zero them first. A segment without length raises both
    // and returns true.
    int beyond = 3, before = 5;
    EXPECT_TRUE(CountSegmentCrossing(a1, a1, {1, 0, -1}, {1, 0, 1}, beyond, before)) << "zero-length a";
    EXPECT_EQ(beyond, 4);
    EXPECT_EQ(before, 6);
}

// The fourth argument is a direction and the fifth a point on the line, not two ends of a segment.
// From z = -5 going down the triangle lies behind the point, and the result is still true.
TEST_F(PlanGeometry, SegmentCrossesTriangle) {
    // A triangle standing in the plane Z = 0, met by lines along Z.
    const TVectorj c1{0, 0, 0}, c2{1, 0, 0}, c3{0, 1, 0};
    const TVectorj down{0, 0, -1};
    // The diagonal is x + y = 1, so (0.5005, 0.5) exceeds it by 0.0005 and passes, while (0.502,
    // 0.5) exceeds it by 0.002 and fails. A triangle without area gives true even for a point at
    // (9, 9), so callers that can meet one have to filter it out themselves.
    const BoolCase cases[] = {
        {"through the inside", SegmentCrossesTriangle(c1, c2, c3, down, {0.2, 0.2, 5}), true},
        {"line parameter not tested", SegmentCrossesTriangle(c1, c2, c3, down, {0.2, 0.2, -5}), true},
        {"beside", SegmentCrossesTriangle(c1, c2, c3, down, {2, 2, 5}), false},
        {"within the margin of the diagonal", SegmentCrossesTriangle(c1, c2, c3, down, {0.5005, 0.5, 5}), true},
        {"beyond the margin of the diagonal", SegmentCrossesTriangle(c1, c2, c3, down, {0.502, 0.5, 5}), false},
        {"within the margin of an edge", SegmentCrossesTriangle(c1, c2, c3, down, {-0.0009, 0.5, 5}), true},
        {"parallel", SegmentCrossesTriangle(c1, c2, c3, {1, 0, 0}, {0.2, 0.2, 5}), false},
        {"degenerate triangle", SegmentCrossesTriangle(c1, c1, c3, down, {9, 9, 5}), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

// Runs four predicates on the same points to show where they part: on corners, on sides, just
// outside, and for a triangle without area. Swapping one for another changes the answer in exactly
// these cases.
TEST_F(PlanGeometry, PointInTriangle) {
    const TVectorj a{0, 0, 0}, b{1, 0, 0}, c{0, 0, 1};
    // Outside the side b-c by a millionth of its length.
    const TVectorj justOutside{0.5 + 1e-6, 0, 0.5 + 1e-6};
    struct Case {
        const char* what;
        TVectorj a, b, c, p;
        bool plain, loose, strict, cross;
    };
    // Only the loose form accepts a corner and a point 0.0005 past it, and only that form refuses
    // the triangle without area; the plain and strict forms accept it even for a point at (5, 5).
    const Case cases[] = {
        {"centroid", a, b, c, {1.0 / 3, 0, 1.0 / 3}, true, true, true, true},
        {"centroid, any height", a, b, c, {1.0 / 3, 9, 1.0 / 3}, true, true, true, true},
        {"on a corner", a, b, c, b, false, true, false, false},
        {"0.0005 from a corner, outside", a, b, c, {1.0005, 0, 0}, false, true, false, false},
        {"on a side", a, b, c, {0.5, 0, 0.5}, true, true, true, false},
        {"outside a side by a millionth", a, b, c, justOutside, true, true, false, false},
        {"far outside", a, b, c, {2, 0, 2}, false, false, false, false},
        {"degenerate triangle", a, a, c, {5, 0, 5}, true, false, true, false},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(PointInTriangle2D(t.a, t.b, t.c, t.p), t.plain) << t.what;
        EXPECT_EQ(PointInTriangle2DLoose(t.a, t.b, t.c, t.p), t.loose) << t.what;
        EXPECT_EQ(PointInTriangle2DStrict(t.a, t.b, t.c, t.p), t.strict) << t.what;
        // For the centroid this must be true although the segments a-b and c-p do not meet: p
        // stops at z = 1/3 and a-b lies at z = 0. On these rows it acts as an inside test that
        // leaves out the boundary.
        EXPECT_EQ(SegmentsCrossStrict(t.a, t.b, t.c, t.p), t.cross) << t.what;
    }
}

// The first three arguments are the triangle's corner indices, the last two the edge, in either
// order. Each edge index is looked up on its own, so 7, 7 passes although it is no real edge.
TEST_F(PlanGeometry, TriangleHasEdge) {
    const BoolCase cases[] = {
        {"both", TriangleHasEdge(3, 7, 9, 9, 3), true},
        {"one", TriangleHasEdge(3, 7, 9, 3, 4), false},
        {"none", TriangleHasEdge(3, 7, 9, 1, 2), false},
        {"the same index twice", TriangleHasEdge(3, 7, 9, 7, 7), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(PlanGeometry, PointInPolygon) {
    // Points count from 1, so element 0 is a filler and the range 1..4 covers the square. The
    // range 1..5 on these five elements runs past the end and must give false, even for the
    // centre.
    const std::vector<TVectorj> square{{}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    const std::vector<TVectorj> ell{{}, {0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}};
    // The polygon ray from the origin runs through (1e-9, 0, 1) exactly. In `touching` that vertex is a spike whose
    // neighbours both lie on the +X side of the ray; in `crossing` the outline passes from one side to the other.
    const double x = 1e-9;
    // A vertex exactly on the ray must count once when the outline passes through it and not at
    // all when it only touches. Counting it per adjoining side without regard to direction would
    // spoil the inside or outside answer.
    const std::vector<TVectorj> touching{{}, {3, 0, 0}, {2, 0, 1}, {x, 0, 1}, {2, 0, 2}, {3, 0, 3}};
    const std::vector<TVectorj> crossing{{}, {-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {x, 0, 1}, {-1, 0, 2}};
    const BoolCase cases[] = {
        {"centre of the unit square", PointInPolygon(1, 4, {0.5, 0, 0.5}, square), true},
        {"outside the unit square", PointInPolygon(1, 4, {1.5, 0, 0.5}, square), false},
        {"below the unit square", PointInPolygon(1, 4, {0.5, 0, -0.5}, square), false},
        {"inside the ell", PointInPolygon(1, 6, {0.5, 0, 1.5}, ell), true},
        {"in the ell's notch", PointInPolygon(1, 6, {1.5, 0, 1.5}, ell), false},
        {"ray touches a vertex", PointInPolygon(1, 5, {0, 0, 0}, touching), false},
        {"ray crosses at a vertex", PointInPolygon(1, 5, {0, 0, 0}, crossing), true},
        {"range past the points", PointInPolygon(1, 5, {0.5, 0, 0.5}, square), false},
        {"empty range", PointInPolygon(1, 0, {0.5, 0, 0.5}, square), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(PlanGeometry, PointInBrandruimteOutline) {
    // Three elements for two compartments, as index 0 is not used. The reference r below stays
    // valid because the vector is not resized afterwards.
    brandruimtes.assign(3, Tbrandruimte{});
    nrbrandruimten = 2;
    Tbrandruimte& r = brandruimtes[1];
    r.PosarrOut = {{}, {0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    r.PosarrIn = {{}, {1, 0, 1}, {3, 0, 1}, {3, 0, 3}, {1, 0, 3}};
    // The only point count set here, and the inner outline is expected to work with it too.
    r.PosarrNrOut = 4;
    brandruimtes[2].PosarrOut = {{}, {0, 0, 0}, {4, 0, 0}};
    brandruimtes[2].PosarrIn = brandruimtes[2].PosarrOut;
    brandruimtes[2].PosarrNrOut = 2;
    // The outer outline runs from 0 to 4 and the inner from 1 to 3, so x = 0.5 lies between them:
    // inside with true as the last argument, outside with false. Index 3 exceeds nrbrandruimten =
    // 2 and gives false.
    const BoolCase cases[] = {
        {"inside both", PointInBrandruimteOutline({2, 0, 2}, 1, true), true},
        {"inside both (inner)", PointInBrandruimteOutline({2, 0, 2}, 1, false), true},
        {"in the wall band (outer)", PointInBrandruimteOutline({0.5, 0, 2}, 1, true), true},
        {"in the wall band (inner)", PointInBrandruimteOutline({0.5, 0, 2}, 1, false), false},
        {"outside", PointInBrandruimteOutline({5, 0, 2}, 1, true), false},
        {"fewer than 3 points", PointInBrandruimteOutline({1, 0, 0}, 2, true), false},
        {"no such compartment", PointInBrandruimteOutline({2, 0, 2}, 3, true), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;

    // PointInPolygon gives false for a range past the points, so the count has to be limited to
    // the four stored points before it can serve as a range.
    r.PosarrNrOut = 12; // more points than stored: the stored ones are used
    EXPECT_TRUE(PointInBrandruimteOutline({2, 0, 2}, 1, true));
}
