// Model vectors written into scene points: each helper against the conversion the 3D view made in place before,
// bit for bit, over a table that holds signs, zeros, tiny and huge values and a value beyond single precision.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "model/scenevectors.h"

namespace qvtest {
namespace {

using namespace qv;

// Bit equality: -0.0 and 0.0 differ, and a NaN equals the same NaN.
bool ZelfdeBitsSceneVectors(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectBitsSceneVectors(const scene::Vec3& a, const scene::Vec3& b, const TVectorj& v) {
    EXPECT_TRUE(ZelfdeBitsSceneVectors(a.x, b.x)) << v.X << " " << v.Y << " " << v.Z;
    EXPECT_TRUE(ZelfdeBitsSceneVectors(a.y, b.y)) << v.X << " " << v.Y << " " << v.Z;
    EXPECT_TRUE(ZelfdeBitsSceneVectors(a.z, b.z)) << v.X << " " << v.Y << " " << v.Z;
}

TEST(SceneVectors, HelpersGiveWhatTheInPlaceConversionsGave) {
    const double groot = std::numeric_limits<double>::max();
    const TVectorj tabel[] = {
        {0.0, 0.0, 0.0},
        {-0.0, 0.0, -0.0},
        {1.0, 2.0, 3.0},
        {-12.5, 3.5, -20.0},
        {1e-300, -1e-300, 5e-324},
        {groot, -groot, groot},
        {0.1 + 0.2, 1.0 / 3.0, 123456789.123456789},
        {std::nan(""), 1.0, -std::numeric_limits<double>::infinity()},
    };
    for (const TVectorj& v : tabel) {
        scene::Vec3 node{9, 9, 9}, plan{9, 9, 9}, coord{9, 9, 9};
        SetGLNode(node, v);
        SetGLNodeFromPlan(plan, v);
        SetGLCoordinates(coord, v);
        ExpectBitsSceneVectors(node, scene::Vec3{v.X, v.Y, v.Z}, v);
        ExpectBitsSceneVectors(plan, scene::Vec3{v.X, -v.Z, v.Y}, v);
        ExpectBitsSceneVectors(coord, scene::Vec3{v.X, v.Y, v.Z}, v);
    }
}

} // namespace
} // namespace qvtest
