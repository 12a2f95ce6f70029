#include "engine/core/Random.h"

namespace cf {

float Random::Value() {
    // Drawing an integer in [0, 2^24] and dividing makes both 0 and 1 reachable exactly.
    constexpr std::uint64_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint64_t> dist(0, steps);
    return static_cast<float>(dist(_engine)) / static_cast<float>(steps);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(_engine);
}

}  // namespace cf
