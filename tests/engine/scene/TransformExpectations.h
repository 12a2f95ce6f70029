/*
 * Comparison helpers for transforms, which let tests accept float rounding.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace cf::testing {

inline constexpr float TRANSFORM_EPS = 1e-4f;

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, TRANSFORM_EPS);
    EXPECT_NEAR(actual.y, expected.y, TRANSFORM_EPS);
    EXPECT_NEAR(actual.z, expected.z, TRANSFORM_EPS);
}

// q and -q are the same rotation.
inline void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // Both must be unit quaternions. The dot product is the cosine of half the angle between them,
    // so 1e-4 lets through about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, TRANSFORM_EPS);
}

inline glm::quat AboutY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

}  // namespace cf::testing
