#pragma once

#include <cstdint>
#include <random>

namespace cf {

// A source of randomness. Seeded once (from --seed); the same seed gives the same sequence,
// which keeps headless runs and tests repeatable. A run has two: the rules' and presentation's
// (see Runtime), so drawing never changes the game.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _engine(seed) {}

    void Reseed(std::uint64_t seed) { _engine.seed(seed); }

    // Uniform in [0, 1], both ends possible.
    float Value();
    // Uniform in [min, max], both ends possible.
    float Range(float min, float max);
    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);

private:
    std::mt19937_64 _engine;
};

}  // namespace cf
