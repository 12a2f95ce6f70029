#pragma once

#include "engine/core/Random.h"
#include "game/ai/IRandomSource.h"

namespace cf {

// The run's Random as the enemy AI's source. The Random must outlive it.
class EngineRandomSource final : public IRandomSource {
public:
    explicit EngineRandomSource(Random& random) : _random(random) {}

    float Value() override { return _random.Value(); }

private:
    Random& _random;
};

}  // namespace cf
