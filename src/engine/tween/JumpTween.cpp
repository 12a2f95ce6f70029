/*
 * Each render recomputes the position from the start, the end and the eased fraction, then lifts y
 * by the current hop's parabola. Until Startup reads the real start, it merely equals the end.
 */
#include "engine/tween/JumpTween.h"

#include <cmath>

#include "engine/tween/ValueTween.h"

namespace cf::detail {

JumpTween::JumpTween(TweenRunner& runner, Getter<glm::vec3> getter, Setter<glm::vec3> setter, const glm::vec3& end,
                     float power, int jumps, double duration)
    : TweenCore(runner, duration, Ease::OutQuad),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _start(end),
      _end(end),
      _power(power),
      _jumps(jumps) {}

void JumpTween::Render(double content, bool) {
    const float eased = EaseValue(GetEase(), static_cast<float>(FractionOf(content)));
    glm::vec3 position = Interpolate(_start, _end, eased);
    const float phase = eased * static_cast<float>(_jumps);
    const float hop = phase - std::floor(phase);  // 0..1 within the current jump
    // The factor 4 makes the peak exactly _power: with 2 jumps, eased 0.25 gives hop 0.5 and 4 *
    // 0.5 * 0.5 = 1.
    position.y += _power * 4.0f * hop * (1.0f - hop);
    _setter(position);
}

}  // namespace cf::detail
