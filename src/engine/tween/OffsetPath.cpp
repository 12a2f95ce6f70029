/*
 * Turns punch and shake settings into a list of offsets with matching end times. Both builders
 * pick a segment count, fill all but the last point from a running strength, add a zero point to
 * come back to rest, and get the times from SegmentEnds for the same count, so points and ends
 * have equal length.
 */
#include "engine/tween/OffsetPath.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"

namespace cf {

namespace {

// The product is cut to a whole number: 10 × 0.55 s gives 5. The minimum of 2 leaves room for one
// offset plus the closing zero.
int SegmentCount(int vibrato, double duration) {
    return std::max(2, static_cast<int>(static_cast<double>(vibrato) * duration));
}

// Segment i lasts (i + 1) parts when lengthening, one part otherwise; scaled to `duration`.
std::vector<double> SegmentEnds(int count, double duration, bool lengthening) {
    std::vector<double> ends(static_cast<std::size_t>(count));
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        sum += lengthening ? static_cast<double>(i + 1) : 1.0;
        ends[static_cast<std::size_t>(i)] = sum;
    }
    // Four lengthening segments over 1 s have running sums 1, 3, 6, 10 and so end at 0.1, 0.3, 0.6
    // and 1.0. The last end is then set outright, so rounding cannot move it off the duration.
    for (double& end : ends) end *= duration / sum;
    ends.back() = duration;
    return ends;
}

glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) {
    const float length = glm::length(v);
    if (length <= maxLength || length <= 0.0f) return v;
    return v * (std::max(maxLength, 0.0f) / length);
}

// A vector in the x/y plane at `degrees` from +x.
glm::vec3 FromAngle(float degrees, float magnitude) {
    const float radians = glm::radians(degrees);
    return {magnitude * std::cos(radians), magnitude * std::sin(radians), 0.0f};
}

}  // namespace

OffsetPath MakePunchPath(const glm::vec3& punch, double duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    const int count = SegmentCount(vibrato, duration);
    float strength = glm::length(punch);
    const float decay = strength / static_cast<float>(count);
    OffsetPath path;
    path.points.reserve(static_cast<std::size_t>(count));
    // With a punch of length 8, four segments and elasticity 0.5, the signed lengths are 8, -3, 4
    // and then 0: strength falls by 2 per segment, and elasticity scales only the swings back.
    for (int i = 0; i < count - 1; ++i) {
        if (i == 0) {
            path.points.push_back(punch);
        } else if (i % 2 != 0) {
            path.points.push_back(-ClampMagnitude(punch, strength * elasticity));
        } else {
            path.points.push_back(ClampMagnitude(punch, strength));
        }
        strength -= decay;
    }
    path.points.emplace_back(0.0f);
    path.ends = SegmentEnds(count, duration, true);
    return path;
}

OffsetPath MakeShakePath(double duration, const glm::vec3& strength, bool perAxis, int vibrato, float randomness,
                         bool fadeOut, Random& random) {
    const int count = SegmentCount(vibrato, duration);
    float magnitude = perAxis ? glm::length(strength) : strength.x;
    const float decay = magnitude / static_cast<float>(count);
    glm::vec3 limits = strength;
    OffsetPath path;
    path.points.reserve(static_cast<std::size_t>(count));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        // Each offset points roughly away from the previous one.
        if (i > 0) angle = angle - 180.0f + random.Range(-randomness, randomness);
        const glm::quat turn = glm::angleAxis(glm::radians(random.Range(-randomness, randomness)), glm::vec3(0, 1, 0));
        glm::vec3 offset = turn * FromAngle(angle, magnitude);
        if (perAxis) {
            // Each axis takes its component from a copy shortened to that axis's limit, so an axis
            // with strength 0 stays still. The result is then stretched back to the current
            // magnitude, unless it is too short to divide by.
            offset = {ClampMagnitude(offset, limits.x).x, ClampMagnitude(offset, limits.y).y,
                      ClampMagnitude(offset, limits.z).z};
            const float length = glm::length(offset);
            offset = length > 1e-6f ? offset * (magnitude / length) : glm::vec3(0.0f);
        }
        path.points.push_back(offset);
        if (fadeOut) magnitude -= decay;
        // Scaling the limits as one vector keeps the ratio between the axes while the shake fades.
        if (perAxis) limits = ClampMagnitude(limits, magnitude);
    }
    path.points.emplace_back(0.0f);
    path.ends = SegmentEnds(count, duration, fadeOut);
    return path;
}

}  // namespace cf
