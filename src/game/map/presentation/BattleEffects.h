#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/platform/Color.h"
#include "game/map/presentation/Particle.h"

namespace cf {

class ParticleSystem;
class Random;

// The battle's particle effects, each a burst into the shared pool with spreads drawn from the
// run's random source. Positions are on the ground under the effect; sizes follow `radius`,
// the size of the cell or stack that plays it. The pool and the random source must outlive it.
class BattleEffects {
public:
    BattleEffects(ParticleSystem& particles, Random& random) : _particles(particles), _random(random) {}

    ParticleSystem& Particles() { return _particles; }

    // A cell changed hands: a shock wave and chunks flying out in the new owner's colour.
    void PlayCapture(const glm::vec3& at, float radius, Color color);
    // A cell sent its stack out: a puff of dust at its rim.
    void PlaySpawn(const glm::vec3& at, float radius, Color color);
    // A friendly stack merged in: sparkles rising in the team's colour.
    void PlayMerge(const glm::vec3& at, float radius, Color color);
    // A bonus or upgrade strengthened the cell: golden sparkles and a glow ring.
    void PlayBonus(const glm::vec3& at, float radius);
    // The moment an attack lands.
    void PlayHit(const glm::vec3& at, float size);
    // A fallen body vanishes.
    void PlayPoof(const glm::vec3& at, float size, Color color);
    // An emoji pops up from `at` (over a stack's head); `tag` names the stack.
    void PlayEmoji(const glm::vec3& at, float size, EmojiKind kind, std::uint64_t tag);

private:
    glm::vec3 RandomFlat(float minSpeed, float maxSpeed);

    ParticleSystem& _particles;
    Random& _random;
};

}  // namespace cf
