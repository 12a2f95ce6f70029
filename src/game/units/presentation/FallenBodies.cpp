/*
 * Animates the bodies of killed stacks apart from the stacks themselves. Add copies everything a
 * fall needs, and Update then ages each body, tumbles or sinks it, puffs once when its rest ends,
 * fades it and drops it from the list.
 */
#include "game/units/presentation/FallenBodies.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/map/presentation/BattleEffects.h"

namespace cf {

namespace {

constexpr float GROUND_BOUNCE = 0.3f;
// Radians per second of spin each unit of push adds: the push is on the head, high above the feet.
constexpr float SPIN_PER_FORCE = 2.8f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

float FallenBody::Opacity() const {
    const float fadeStart = FallSeconds() + REST_SECONDS;
    if (Age <= fadeStart) return 1.0f;
    // A sinking body starts to fade at 0.3 + 0.55 = 0.85 s; at 1.0 s it is half gone, 1 - 0.15 /
    // 0.3 = 0.5.
    return std::clamp(1.0f - (Age - fadeStart) / FADE_SECONDS, 0.0f, 1.0f);
}

FallenBodies::FallenBodies(BattleEffects& effects) : _effects(effects) { _bodies.reserve(CAPACITY); }

void FallenBodies::Add(const BodyPaint& look, const glm::vec3& feet, float height, const glm::vec3& kick, bool ragdoll,
                       const RagdollData& tuning, std::shared_ptr<const IMutantBodyLook> kept) {
    // When full, the new body is dropped and those already falling go on.
    if (_bodies.size() >= CAPACITY) return;
    FallenBody body;
    body.Look = look;
    body.Look.Pose.EyesClosed = false;
    body.KeptLook = std::move(kept);
    // Points into the shared copy, so it stays valid when the body moves within the vector; null
    // without a kept skin.
    body.Look.Look = body.KeptLook.get();
    body.Position = feet;
    const float length = glm::length(kick);
    // A kick too short to have a direction falls back to -z, avoiding a division by zero.
    body.Kick = length > 1e-5f ? kick / length : glm::vec3(0.0f, 0.0f, -1.0f);
    body.Height = height;
    body.Ragdoll = ragdoll;
    body.Tuning = tuning;
    if (ragdoll) body.Velocity = glm::vec3(0.0f, LIFT, 0.0f);
    _bodies.push_back(body);
}

void FallenBodies::Update(float dt) {
    if (dt <= 0.0f) return;
    for (std::size_t i = _bodies.size(); i-- > 0;) {
        FallenBody& body = _bodies[i];
        body.Age += dt;
        if (body.Ragdoll)
            Tumble(body, dt);
        else
            Sink(body);
        const float fadeStart = body.FallSeconds() + FallenBody::REST_SECONDS;
        if (!body.Poofed && body.Age >= fadeStart) {
            body.Poofed = true;
            _effects.PlayPoof(body.Position, body.Height, body.Look.Fill);
        }
        body.Look.Opacity = body.Opacity();
        if (body.Age >= fadeStart + FallenBody::FADE_SECONDS) {
            // The last body fills the gap. Walking backwards, it has already been updated, so none
            // is skipped or aged twice.
            body = _bodies.back();
            _bodies.pop_back();
        }
    }
}

void FallenBodies::Tumble(FallenBody& body, float dt) {
    const RagdollData& tuning = body.Tuning;
    const float k = std::clamp(body.Age / tuning.Duration, 0.0f, 1.0f);
    if (body.Age < tuning.Duration) {
        const float force = Lerp(tuning.Force.x, tuning.Force.y, k);
        body.Velocity += body.Kick * force * dt;
        // The push is on the head, above the feet, so it also turns the body over.
        body.Spin += force * SPIN_PER_FORCE * dt;
    }
    const float drag = Lerp(tuning.Drag.x, tuning.Drag.y, k);
    // Exponential decay gives the same slowdown however the time is cut into frames.
    body.Velocity.x *= std::exp(-drag * dt);
    body.Velocity.z *= std::exp(-drag * dt);
    body.Velocity.y -= GRAVITY * dt;
    body.Position += body.Velocity * dt;
    if (body.Position.y < 0.0f) {
        body.Position.y = 0.0f;
        // Landing at 2 units per second bounces up at 0.6; impacts of 0.6 or less stop dead, which
        // ends the bouncing.
        body.Velocity.y = std::abs(body.Velocity.y) > 0.6f ? -body.Velocity.y * GROUND_BOUNCE : 0.0f;
    }
    body.Spin *= std::exp(-drag * 0.35f * dt);
    body.Angle += body.Spin * dt;
    if (body.Angle > MAX_ANGLE) {
        body.Angle = MAX_ANGLE;
        // Rebounds from the ground with a quarter of its spin, as it does at upright below.
        body.Spin = -std::abs(body.Spin) * 0.25f;
    } else if (body.Angle < 0.0f) {
        body.Angle = 0.0f;
        body.Spin = std::abs(body.Spin) * 0.25f;
    }
    body.Look.Pose.Squash = {1.0f, 1.0f};
}

void FallenBodies::Sink(FallenBody& body) {
    const float t = std::clamp(body.Age / FallenBody::DEAD_POSE_SECONDS, 0.0f, 1.0f);
    // Down with a little overshoot, as a soft body lands.
    const float settle = 1.0f - std::pow(1.0f - t, 3.0f) + 0.12f * std::sin(t * 3.14159265f);
    body.Look.Pose.Squash = {1.0f + 0.3f * settle, 1.0f - 0.55f * settle};
}

}  // namespace cf
