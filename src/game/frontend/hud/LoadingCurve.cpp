/*
 * Interpolates between keys whose order is checked once, on construction.
 */
#include "game/frontend/hud/LoadingCurve.h"

#include <algorithm>

namespace cf {

LoadingCurve::LoadingCurve() : _keys{{0.0f, 0.0f}, {1.0f, 1.0f}} {}

LoadingCurve::LoadingCurve(std::vector<glm::vec2> keys) : _keys(std::move(keys)) {
    if (!AreValid(_keys)) *this = LoadingCurve();
}

bool LoadingCurve::AreValid(std::span<const glm::vec2> keys) {
    if (keys.size() < 2) return false;
    // The negated comparison also rejects NaN times.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (!(keys[i].x > keys[i - 1].x)) return false;
    return true;
}

float LoadingCurve::Evaluate(float time) const {
    if (time <= _keys.front().x) return _keys.front().y;
    if (time >= _keys.back().x) return _keys.back().y;
    const auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const glm::vec2& key) { return t < key.x; });
    const glm::vec2 from = *(after - 1);
    const glm::vec2 to = *after;
    // Between keys (0.3, 0.6) and (1, 1), time 0.65 gives 0.6 + 0.4 * 0.35 / 0.7 = 0.8. At an
    // inner key's own time the result is that key's value.
    return from.y + (to.y - from.y) * (time - from.x) / (to.x - from.x);
}

}  // namespace cf
