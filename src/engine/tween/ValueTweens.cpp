/*
 * Builds colour, fill and anchor tweens on top of TweenRunner::To and links each one to its
 * owner's lifetime. Where a setter or getter is wrapped in a lambda, missing accessors are caught
 * first, so that To can still report them and return an empty handle.
 */
#include "engine/tween/ValueTweens.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenRunner.h"

namespace cf {

TweenHandle TweenColor(TweenRunner& runner, glm::vec4& colour, Lifetime& owner, const glm::vec4& end, float duration) {
    // The lambdas hold a reference to the colour, so it must stay valid until `owner` ends, which
    // kills the tween.
    return TweenColor(
        runner, [&colour] { return colour; }, [&colour](glm::vec4 value) { colour = value; }, owner, end, duration);
}

TweenHandle TweenColor(TweenRunner& runner, Getter<glm::vec4> getter, Setter<glm::vec4> setter, Lifetime& owner,
                       const glm::vec4& end, float duration) {
    // With a missing accessor To returns an empty handle, on which SetLink does nothing.
    return runner.To<glm::vec4>(std::move(getter), std::move(setter), end, duration).SetLink(owner);
}

TweenHandle TweenFill(TweenRunner& runner, Getter<float> getter, Setter<float> setter, Lifetime& owner, float end,
                      float duration) {
    if (!(end >= 0.0f && end <= 1.0f)) {
        Log::Warningf("TweenFill: fill amount {} is outside 0..1; clamped", end);
        end = std::clamp(end, 0.0f, 1.0f);
    }
    // Wrapped in the lambda below, an empty setter would look present to To and fail only when
    // called.
    if (!setter) return runner.To<float>(std::move(getter), nullptr, end, duration);
    // Overshooting eases would push the fill past its range.
    Setter<float> clamped = [setter = std::move(setter)](float value) { setter(std::clamp(value, 0.0f, 1.0f)); };
    // Only written values are clamped: on the way from 0 to 1, an eased fraction of 1.1 gives 1.1
    // and is written as 1.
    return runner.To<float>(std::move(getter), std::move(clamped), end, duration).SetLink(owner);
}

TweenHandle TweenAnchors(TweenRunner& runner, Getter<RectAnchors> getter, Setter<RectAnchors> setter,
                         Lifetime& owner, const RectAnchors& end, float duration) {
    // The lambdas below are never empty, so To could not notice a missing accessor. The zero end
    // value is not used, as To returns before making a tween.
    if (!getter || !setter) return runner.To<glm::vec4>(nullptr, nullptr, glm::vec4(0.0f), duration);
    // Both corners travel as one vector, so they stay in step.
    return runner
        .To<glm::vec4>(
            [getter = std::move(getter)] {
                const RectAnchors anchors = getter();
                // Packed as x, y for min and z, w for max; the setter below unpacks in the same
                // order.
                return glm::vec4(anchors.min, anchors.max);
            },
            [setter = std::move(setter)](glm::vec4 packed) {
                setter(RectAnchors{{packed.x, packed.y}, {packed.z, packed.w}});
            },
            glm::vec4(end.min, end.max), duration)
        .SetLink(owner);
}

}  // namespace cf
