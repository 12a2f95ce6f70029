#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "game/ai/IRandomSource.h"

namespace cf {

// The random decisions of the enemy AI, all drawn from one source so that a seed repeats them.
// The source must outlive it.
class EnemyRandom {
public:
    explicit EnemyRandom(IRandomSource& source) : _source(source) {}

    // The chance test of every enemy decision: p clamped to [0, 1] passes when p >= r for a
    // fresh draw r (a draw of 0 counts as the smallest positive float). So 0 never passes and
    // 1 always does. One draw per call.
    bool PassProbability(float probability);

    // Uniform in [min, max], both ends possible; one draw.
    float Range(float min, float max);
    // Seconds in the range (x = shortest, y = longest), times `factor`.
    float Range(glm::vec2 range, float factor = 1.0f) { return Range(range.x * factor, range.y * factor); }

    // Index of a uniformly chosen item among `count`: each item draws a number and the smallest
    // draw wins, equal draws going to the earlier item. `count` draws; none for an empty set.
    std::optional<std::size_t> PickIndex(std::size_t count);

    template <class T>
    const T* Pick(const std::vector<T>& items) {
        const auto index = PickIndex(items.size());
        return index ? &items[*index] : nullptr;
    }

private:
    IRandomSource& _source;
};

}  // namespace cf
