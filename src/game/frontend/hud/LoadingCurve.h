#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace cf {

// A curve from a fraction of time to a fraction of a bar: straight lines between authored keys
// (time, value), flat before the first key and after the last. An immutable value.
class LoadingCurve {
public:
    // The straight line from (0, 0) to (1, 1).
    LoadingCurve();
    // Keys in strictly increasing time; fewer than two, or times out of order, give the
    // straight line (the content loader reports such keys before they get here).
    explicit LoadingCurve(std::vector<glm::vec2> keys);

    float Evaluate(float time) const;
    std::span<const glm::vec2> Keys() const { return _keys; }

    // Whether `keys` make a curve: at least two, times strictly increasing.
    static bool AreValid(std::span<const glm::vec2> keys);

private:
    std::vector<glm::vec2> _keys;
};

}  // namespace cf
