#pragma once

namespace cf {

// Where the enemy AI draws its random numbers. The game hands it the run's one Random (through
// EngineRandomSource), so a seed repeats a game; tests hand it scripted draws.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    // Uniform in [0, 1], both ends possible.
    virtual float Value() = 0;
};

}  // namespace cf
