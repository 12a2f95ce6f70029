/*
 * Turns raw draws of one source into chance tests, ranges and picks, with a draw count that
 * depends only on the call and the item count.
 */
#include "game/ai/EnemyRandom.h"

#include <algorithm>
#include <limits>

namespace cf {

bool EnemyRandom::PassProbability(float probability) {
    const float p = std::clamp(probability, 0.0f, 1.0f);
    // A draw of exactly 0 would let a chance of 0 pass.
    const float r = std::max(_source.Value(), std::numeric_limits<float>::denorm_min());
    return p >= r;
}

float EnemyRandom::Range(float min, float max) { return min + (max - min) * _source.Value(); }

// Draws of 0.7, 0.2 and 0.2 choose index 1, as the strict comparison keeps the earlier of equals.
std::optional<std::size_t> EnemyRandom::PickIndex(std::size_t count) {
    std::optional<std::size_t> best;
    float bestDraw = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float draw = _source.Value();
        if (!best || draw < bestDraw) {
            best = i;
            bestDraw = draw;
        }
    }
    return best;
}

}  // namespace cf
