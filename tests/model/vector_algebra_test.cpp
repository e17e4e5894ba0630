// Tests of the vector algebra: arithmetic, point equality tolerances, angles, rotations and the 3x3 solver.
#include "model/vectors.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

using namespace qv;

namespace {

constexpr double piVectorAlgebra = std::numbers::pi;
constexpr double kTolVectorAlgebra = 1e-12; // exact arithmetic up to rounding

// The three components are checked apart with EXPECT, so one wrong component does not hide the
// others and the label shows in each message. A tolerance of 0 demands equal values, which the row
// swap test relies on. A NaN component fails at any tolerance.
void ExpectVecVectorAlgebra(const TVectorj& got, const TVectorj& want, double tol, const std::string& what) {
    EXPECT_NEAR(got.X, want.X, tol) << what;
    EXPECT_NEAR(got.Y, want.Y, tol) << what;
    EXPECT_NEAR(got.Z, want.Z, tol) << what;
}

// `got` is filled while the table is built, so the calls under test have all run before the loop
// compares the first case.
struct VecCase {
    const char* what;
    TVectorj got;
    TVectorj want;
};

struct NumCaseVectorAlgebra {
    const char* what;
    double got;
    double want;
};

} // namespace

TEST(VectorAlgebra, VectorValuedOperations) {
    const TVectorj a{1, 2, 3}, b{4, -5, 6};
    // The cross product works out to (27, 6, -13). Interpolation is a + t(b - a) and t is not
    // clamped: t = 0.25 gives X = 1 + 0.25 * 3 = 1.75, while t = 2 runs past b to X = 7. Vectors
    // too short to have a direction become the zero vector instead of being divided by their
    // length: 1e-13 does, 2e-12 still normalizes. Collinear points likewise give a zero plane
    // normal.
    const VecCase cases[] = {
        {"sub", VecSub(a, b), {-3, 7, -3}},
        {"add", VecAdd(a, b), {5, -3, 9}},
        {"scale", VecScale(a, -2), {-2, -4, -6}},
        {"cross", VecCross(a, b), {2 * 6 - 3 * -5, -(1 * 6 - 3 * 4), 1 * -5 - 2 * 4}},
        {"cross x z", VecCross({1, 0, 0}, {0, 0, 1}), {0, -1, 0}},
        {"lerp", VecLerp(a, b, 0.25), {1.75, 0.25, 3.75}},
        {"lerp beyond", VecLerp(a, b, 2), {7, -12, 9}},
        {"direction from b to a", VecDirection({3, 0, 4}, {0, 0, 0}), {0.6, 0, 0.8}},
        {"normalize", VecNormalize({0, -3, 4}), {0, -0.6, 0.8}},
        {"normalize 1e-13", VecNormalize({1e-13, 0, 0}), {0, 0, 0}},
        {"normalize 2e-12", VecNormalize({0, 2e-12, 0}), {0, 1, 0}},
        {"plane normal", PlaneNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), {0, 0, 1}},
        {"plane normal collinear", PlaneNormal({0, 0, 0}, {1, 1, 1}, {3, 3, 3}), {0, 0, 0}},
    };
    for (const auto& c : cases)
        ExpectVecVectorAlgebra(c.got, c.want, kTolVectorAlgebra, c.what);
}

TEST(VectorAlgebra, ScalarOperations) {
    const TVectorj a{1, 2, 3}, b{4, -5, 6};
    // Y is the height, so the plan distance uses only X and Z: 3 and 4 give 5. A zero vector
    // counts as perpendicular to the other one, with cosine 0 and sine 1, so callers get a finite
    // number. For the sine at a vertex the first point is the vertex, and a side of zero length
    // follows the same rule.
    const NumCaseVectorAlgebra cases[] = {
        {"dot", VecDot(a, b), 4 - 10 + 18},
        {"length", VecLength({2, 3, 6}), 7},
        {"length squared", VecLengthSq({2, 3, 6}), 49},
        {"distance", Distance({1, 1, 1}, {3, 4, 7}), 7},
        {"distance in plan ignores height", DistancePlan({0, 100, 0}, {3, -50, 4}), 5},
        {"cos of perpendicular", CosAngle({1, 0, 0}, {0, 5, 0}), 0},
        {"cos of opposite", CosAngle({2, 0, 0}, {-3, 0, 0}), -1},
        {"cos with zero vector", CosAngle({0, 0, 0}, {1, 0, 0}), 0},
        {"sin with zero vector", SinAngle({0, 0, 0}, {1, 0, 0}), 1},
        {"sin of 30 degrees", SinAngle({1, 0, 0}, {std::cos(piVectorAlgebra / 6), std::sin(piVectorAlgebra / 6), 0}),
         0.5},
        {"sin of parallel", SinAngle({0, 3, 0}, {0, 2, 0}), 0},
        {"sin at vertex, right angle", SinAngleAtVertex({1, 1, 1}, {2, 1, 1}, {1, 1, 5}), 1},
        {"sin at vertex, zero side", SinAngleAtVertex({1, 1, 1}, {1, 1, 1}, {3, 1, 1}), 1},
        {"sin at vertex, collinear", SinAngleAtVertex({0, 0, 0}, {1, 2, 3}, {-2, -4, -6}), 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.got, c.want, kTolVectorAlgebra) << c.what;
}

// Collinear points whose cosine rounds above 1 must still give 0, never an undefined value.
TEST(VectorAlgebra, SinAtVertexOfCollinearPointsWhenRoundingExceedsOne) {
    const TVectorj a{0, 0, 0}, b{0.1, 0.1, 0.3};
    const TVectorj c = VecScale(b, 0.3);
    // This guards the premise: unless the computed cosine really exceeds 1, the checks below would
    // pass without touching the edge case. A sine taken as sqrt(1 - cos * cos) would then be NaN,
    // which compares unequal to 0.
    ASSERT_GT(VecDot(b, c) / (VecLength(b) * VecLength(c)), 1.0) << "case no longer exercises the rounding";
    // The vertex is the origin, so the two sides are b and c themselves and both functions face
    // the same rounding.
    EXPECT_EQ(SinAngleAtVertex(a, b, c), 0.0);
    EXPECT_EQ(SinAngle(b, c), 0.0);
}

TEST(VectorAlgebra, PointEqualityTolerances) {
    struct Case {
        const char* what;
        bool got;
        bool want;
    };
    const TVectorj o{0, 0, 0};
    // The tolerance applies to the sum of the absolute differences, not to the straight distance,
    // and the limit itself is already outside. So (0.001, 0.001, 0.0005) sums to 0.0025 and
    // differs at limit 0.002, though its straight length is only 0.0015. In plan the limit is
    // 0.01: 0.004 + 0.005 = 0.009 still matches.
    const Case cases[] = {
        {"SamePoint 0.0019 in X", SamePoint(o, {0.0019, 0, 0}), true},
        {"SamePoint 0.0019 in Y", SamePoint(o, {0, 0.0019, 0}), true},
        {"SamePoint 0.0019 in Z", SamePoint(o, {0, 0, -0.0019}), true},
        {"SamePoint 0.002 in X", SamePoint(o, {0.002, 0, 0}), false},
        {"SamePoint 0.002 in Y", SamePoint(o, {0, -0.002, 0}), false},
        {"SamePoint sums the components", SamePoint(o, {0.001, 0.001, 0.0005}), false},
        {"SamePointPlan ignores height", SamePointPlan(o, {0.004, 1000, 0.005}), true},
        {"SamePointPlan 0.0099", SamePointPlan(o, {0, 0, 0.0099}), true},
        {"SamePointPlan 0.01", SamePointPlan(o, {0.01, 0, 0}), false},
        {"SamePointTol below", SamePointTol(o, {0.1, 0.2, 0.29}, 0.6), true},
        {"SamePointTol at", SamePointTol(o, {0.5, 0, 0}, 0.5), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(VectorAlgebra, AngleBetween2PiIsSignedByTheVerticalTurn) {
    const TVectorj x{1, 0, 0}, z{0, 0, 1};
    // The sign of the Y component of the cross product picks the half of the circle. X cross Z has
    // Y = -1, so the angle is 2 pi - pi / 2; Z cross X has Y = +1 and stays pi / 2. When that
    // component is 0, as for a vector and its projection, the plain angle is returned, whether the
    // vector points up or down.
    const NumCaseVectorAlgebra cases[] = {
        {"+X to +Z", AngleBetween2Pi(x, z), 3 * piVectorAlgebra / 2},
        {"+Z to +X", AngleBetween2Pi(z, x), piVectorAlgebra / 2},
        {"same direction", AngleBetween2Pi({0, 0, 2}, {0, 0, 1}), 0},
        {"opposite", AngleBetween2Pi(x, {-1, 0, 0}), piVectorAlgebra},
        {"zero vector", AngleBetween2Pi({0, 0, 0}, x), piVectorAlgebra / 2},
        {"vector and its projection (up)", AngleBetween2Pi({1, 1, 0}, {1, 0, 0}), piVectorAlgebra / 4},
        {"vector and its projection (down)", AngleBetween2Pi({1, -1, 0}, {1, 0, 0}), piVectorAlgebra / 4},
        {"45 degrees the other way", AngleBetween2Pi(x, {1, 0, -1}), piVectorAlgebra / 4},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.got, c.want, kTolVectorAlgebra) << c.what;
}

TEST(VectorAlgebra, Rotations) {
    // The two rotations turn opposite ways: a positive angle takes a point from +X towards +Z
    // around its centre, keeping its height, but takes a vector from +X towards -Z about the +Y
    // axis. The axis comes first and need not have unit length. A vector parallel to the axis is
    // not kept but scaled by the cosine: 2 * cos(pi / 3) = 1.
    const VecCase cases[] = {
        {"point about centre by pi/2", RotatePointAroundCentre({2, 5, 0}, {1, 0, 0}, piVectorAlgebra / 2), {1, 5, 1}},
        {"point about centre by pi", RotatePointAroundCentre({2, 5, 0}, {1, 0, 0}, piVectorAlgebra), {0, 5, 0}},
        {"point about raised centre", RotatePointAroundCentre({1, 2, 3}, {1, 7, 1}, -piVectorAlgebra / 2), {3, 2, 1}},
        {"point on the axis stays", RotatePointAroundCentre({1, 4, 1}, {1, 0, 1}, 1.0), {1, 4, 1}},
        {"tilt horizontal unit vector",
         TiltVectorVertical({1, 0, 0}, piVectorAlgebra / 6),
         {std::cos(piVectorAlgebra / 6), 0.5, 0}},
        // Only the height is a sine of the new elevation; the plan part is scaled by its cosine, not renormalised.
        {"tilt raised vector",
         TiltVectorVertical({0, 0.5, std::sqrt(0.75)}, piVectorAlgebra / 6),
         {0, std::sin(piVectorAlgebra / 3), 0.5 * std::sqrt(0.75)}},
        {"rotate +X about +Y", RotateVectorAboutAxis({0, 1, 0}, {2, 0, 0}, piVectorAlgebra / 2), {0, 0, -2}},
        {"rotate keeps length",
         RotateVectorAboutAxis({0, 0, 3}, {2, 0, 0}, piVectorAlgebra / 3),
         {1, std::sqrt(3.0), 0}},
        {"rotate about parallel axis", RotateVectorAboutAxis({4, 0, 0}, {2, 0, 0}, piVectorAlgebra / 3), {1, 0, 0}},
    };
    for (const auto& c : cases)
        ExpectVecVectorAlgebra(c.got, c.want, 1e-12, c.what);
}

TEST(VectorAlgebra, SolveLinear3) {
    // Rows need a swap before elimination.
    ExpectVecVectorAlgebra(SolveLinear3({TVectorj{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {2, 3, 4}), {3, 2, 4},
                           kTolVectorAlgebra, "swap");
    // A full system: the solution satisfies every equation.
    const TMatrix3 m{TVectorj{2, -1, 3}, {1e-3, 4, -2}, {5, 1, 1}};
    const TVectorj rhs{1, 2, 3};
    const TVectorj x = SolveLinear3(m, rhs);
    // Putting the solution back into each row checks it without a precomputed answer.
    EXPECT_NEAR(VecDot(m[0], x), rhs.X, 1e-12);
    EXPECT_NEAR(VecDot(m[1], x), rhs.Y, 1e-12);
    EXPECT_NEAR(VecDot(m[2], x), rhs.Z, 1e-12);
    // A singular system gives non-finite components and no error.
    const TVectorj s = SolveLinear3({TVectorj{1, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {2, 3, 4});
    // One non-finite component is enough, because the third equation alone still fixes Z at 4.
    // Callers must test the result themselves to detect a singular matrix.
    EXPECT_FALSE(std::isfinite(s.X) && std::isfinite(s.Y) && std::isfinite(s.Z));
}

TEST(VectorAlgebra, GaussPivotPrefersTheLowerOfEqualRows) {
    struct Case {
        const char* what;
        TMatrix3 m;
        int col;
        int want;
    };
    // Columns and returned rows count from 1, and the search starts at the row equal to the
    // column, so the 9 in row 1 is passed over for column 2. Magnitudes are compared, hence -3
    // wins over 2.
    const Case cases[] = {
        {"largest in row 3", {TVectorj{1, 0, 0}, {2, 0, 0}, {-3, 0, 0}}, 1, 3},
        {"equal magnitudes: lower row", {TVectorj{-2, 0, 0}, {2, 0, 0}, {1, 0, 0}}, 1, 2},
        {"within 1e-12 counts as equal", {TVectorj{1, 0, 0}, {1 - 5e-13, 0, 0}, {0, 0, 0}}, 1, 2},
        {"beyond 1e-12 does not", {TVectorj{1, 0, 0}, {1 - 4e-12, 0, 0}, {0, 0, 0}}, 1, 1},
        {"second column skips row 1", {TVectorj{0, 9, 0}, {0, 1, 0}, {0, 2, 0}}, 2, 3},
        {"all zero: last row", {TVectorj{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 2, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GaussPivotRow(c.m, c.col), c.want) << c.what;

    TMatrix3 m{TVectorj{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    TVectorj rhs{10, 20, 30};
    // Rows 1 and 3 are m[0] and m[2]. The right-hand side has to move along with them, or each
    // equation would be paired with the wrong value.
    GaussSwapRows(m, rhs, 1, 3);
    ExpectVecVectorAlgebra(m[0], {7, 8, 9}, 0, "row 1 after swap");
    ExpectVecVectorAlgebra(m[2], {1, 2, 3}, 0, "row 3 after swap");
    ExpectVecVectorAlgebra(rhs, {30, 20, 10}, 0, "rhs after swap");
}
