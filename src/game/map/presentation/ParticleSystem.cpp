/*
 * Keeps live particles packed in one vector and steps them with simple per-frame physics. Removal
 * moves the last particle into the gap, so their order is not stable and references do not survive
 * an Update or ClearTag.
 */
#include "game/map/presentation/ParticleSystem.h"

#include <cmath>

namespace cf {

namespace {

constexpr float GROUND_BOUNCE = 0.35f;    // share of the downward speed kept on a bounce
constexpr float GROUND_FRICTION = 0.7f;   // share of the sideways speed kept on a bounce

}  // namespace

// Emit stops at this capacity, so push_back never has to reallocate.
ParticleSystem::ParticleSystem(std::size_t capacity) : _capacity(capacity) { _particles.reserve(capacity); }

bool ParticleSystem::Emit(const Particle& particle) {
    if (_particles.size() >= _capacity) return false;
    _particles.push_back(particle);
    return true;
}

void ParticleSystem::ClearTag(std::uint64_t tag) {
    if (tag == 0) return;
    // Walking backwards means the particle moved into the gap has already been checked.
    for (std::size_t i = _particles.size(); i-- > 0;) {
        if (_particles[i].Tag != tag) continue;
        _particles[i] = _particles.back();
        _particles.pop_back();
    }
}

void ParticleSystem::Update(float dt) {
    if (dt <= 0.0f) return;
    for (std::size_t i = _particles.size(); i-- > 0;) {
        Particle& p = _particles[i];
        p.Age += dt;
        if (p.Age >= p.Life) {
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.Velocity.y -= p.Gravity * dt;
        // Exponential decay gives the same slowdown over a second whatever the frame rate.
        if (p.Drag > 0.0f) p.Velocity *= std::exp(-p.Drag * dt);
        p.Position += p.Velocity * dt;
        p.Angle += p.Spin * dt;
        if (p.Position.y < 0.0f && p.Shape != ParticleShape::GroundRing) {
            p.Position.y = 0.0f;
            // Landing at 2 units per second sends it back up at 0.7.
            p.Velocity.y = -p.Velocity.y * GROUND_BOUNCE;
            p.Velocity.x *= GROUND_FRICTION;
            p.Velocity.z *= GROUND_FRICTION;
        }
    }
}

}  // namespace cf
