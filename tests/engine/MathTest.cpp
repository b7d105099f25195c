/*
 * Pins down the conventions for angles, handedness and rounding that other code can build on.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace vallum {
namespace {

TEST(Math, EulerAnglesComeBackExactly) {
    // At a pitch of 90 yaw and roll turn about the same axis, yet 40 must come back as yaw.
    for (const Vec3 angles : {Vec3(0, 180, 0), Vec3(28, 340, 0), Vec3(10, 200, 270), Vec3(90, 40, 0)}) {
        EXPECT_EQ(EulerAngles(Euler(angles)), angles);
    }
}

TEST(Math, SpaceIsLeftHanded) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_EQ(EulerAngles(LookRotation({1, 0, 0})), Vec3(0, 90, 0));
}

TEST(Math, FloatsSaturateAsInts) {
    // A plain cast of a value out of range is undefined in C++.
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(-1e30), std::numeric_limits<int>::min());
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(-2.9), -2);
}

}  // namespace
}  // namespace vallum
