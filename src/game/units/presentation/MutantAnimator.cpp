/*
 * Turns a stack's animation state and the game clock into one pose per call. A base motion is
 * chosen first, the dance before the walk and the walk before idle breathing; the attack and the
 * jump are then laid over it, so a stack can strike while it walks. Timed moves keep just their
 * start time and work out their progress from `now`, while the eased look carries over from one
 * call to the next.
 */
#include "game/units/presentation/MutantAnimator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace cf {

namespace {

constexpr float TAU = 6.28318530718f;

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

MutantPose MutantAnimator::Pose(double now, float dt, glm::vec2 heading) {
    MutantPose pose;
    const float length = glm::length(heading);
    const glm::vec2 forward = length > 1e-4f ? heading / length : glm::vec2(0.0f);
    const float targetLook = forward.x;
    // A frame of 0.03 s closes a quarter of the remaining gap; a `dt` of zero or less snaps the
    // look to the heading.
    const float blend = dt > 0.0f ? std::clamp(dt / TURN_SECONDS, 0.0f, 1.0f) : 1.0f;
    _look += (targetLook - _look) * blend;
    pose.Look = _look;
    const float t = static_cast<float>(now) + _phase;

    if (_dancing) {
        const float beat = t * TAU * 2.0f;
        const float hop = std::abs(std::sin(beat));
        pose.Offset.y = hop * 0.22f;
        pose.Tilt = std::sin(beat * 0.5f) * 0.22f;
        pose.Squash = {1.0f + (1.0f - hop) * 0.12f, 1.0f - (1.0f - hop) * 0.12f};
        pose.EyesClosed = true;
    } else if (_walk) {
        // One sine cycle holds two steps, one per foot, hence the half: 3 steps a second make 1.5
        // cycles.
        const float step = t * TAU * WALK_STEPS_PER_SECOND * 0.5f;
        const float s = std::sin(step);
        pose.Offset.y = std::abs(s) * 0.09f;
        pose.Squash = {1.0f - 0.04f * std::cos(2.0f * step), 1.0f + 0.06f * std::cos(2.0f * step)};
        pose.Tilt = s * 0.07f + _look * 0.06f;
        pose.FootLift = {std::max(0.0f, s) * 0.09f, std::max(0.0f, -s) * 0.09f};
    } else {
        const float breath = std::sin(t * 2.4f);
        pose.Squash = {1.0f - 0.02f * breath, 1.0f + 0.03f * breath};
    }

    // Subtracted as doubles before narrowing, since a float loses small fractions of a large clock
    // value. The resting start time of -1.0e9 gives a ratio far above 1, so nothing plays.
    const float attack = static_cast<float>(now - _attackTime) / ATTACK_SECONDS;
    if (attack >= 0.0f && attack < 1.0f) {
        // Wind up, strike along the heading, settle back.
        const glm::vec2 lunge = glm::vec2(forward.x, -forward.y);
        // Body heights along the lunge. The phases must meet at their ends: 0 to -0.06, to 0.3,
        // back to 0. HIT_MOMENT falls at 0.12 / 0.25 = 0.48, late in the strike.
        float reach;
        if (attack < 0.3f) {
            const float k = Smooth(attack / 0.3f);
            reach = -0.06f * k;
            pose.Squash *= glm::vec2(1.0f + 0.12f * k, 1.0f - 0.12f * k);
        } else if (attack < 0.55f) {
            const float k = Smooth((attack - 0.3f) / 0.25f);
            reach = -0.06f + 0.36f * k;
            pose.Squash *= glm::vec2(1.12f - 0.2f * k, 0.88f + 0.24f * k);
        } else {
            const float k = Smooth((attack - 0.55f) / 0.45f);
            reach = 0.3f * (1.0f - k);
            pose.Squash *= glm::vec2(0.92f + 0.08f * k, 1.12f - 0.12f * k);
        }
        pose.Offset += lunge * reach;
        pose.Tilt += lunge.x * reach * 0.6f;
    }

    const float jump = static_cast<float>(now - _jumpTime) / JUMP_SECONDS;
    if (jump >= 0.0f && jump < 1.0f) {
        const float stretch = std::sin(jump * 3.14159265f);
        pose.Squash *= glm::vec2(1.0f - 0.18f * stretch, 1.0f + 0.28f * stretch);
        pose.EyesClosed = true;
        // Replaces the walk's foot lift instead of adding to it.
        pose.FootLift = {0.06f, 0.06f};
    }
    return pose;
}

}  // namespace cf
