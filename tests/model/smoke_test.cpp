/*
 * Checks that the coordinates of a default-constructed vector sum to zero.
 */
#include "model/vectorj.h"
#include <gtest/gtest.h>
TEST(Smoke, VectorStartsAtOrigin) { qv::TVectorj v; EXPECT_EQ(v.X + v.Y + v.Z, 0.0); }
