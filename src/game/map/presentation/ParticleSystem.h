#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/map/presentation/Particle.h"

namespace cf {

// Every particle of the battle's effects in one fixed-capacity pool: emitted by the cell and
// stack views, moved once per frame, drawn by the battle renderer. A full pool drops new
// particles rather than grow, so effects never allocate during play.
//
// Lifetime: one for the game, owned with the battle view. Particles belong to no level; the
// views clear the pool when a new level is built.
class ParticleSystem {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 2048;

    explicit ParticleSystem(std::size_t capacity = DEFAULT_CAPACITY);

    // False when the pool is full (the particle is dropped).
    bool Emit(const Particle& particle);
    // Ends every particle made with `tag` at once.
    void ClearTag(std::uint64_t tag);
    void Clear() { _particles.clear(); }

    // Ages and moves every particle by `dt` seconds; those past their life go. Particles that
    // reach the ground bounce a little and slide to a stop.
    void Update(float dt);

    const std::vector<Particle>& Particles() const { return _particles; }
    std::size_t Capacity() const { return _capacity; }

private:
    std::size_t _capacity;
    std::vector<Particle> _particles;
};

}  // namespace cf
