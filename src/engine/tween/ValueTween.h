#pragma once

#include <type_traits>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTypes.h"

namespace cf::detail {

template <class T>
inline constexpr bool IS_TWEENABLE = std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> ||
                                     std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> ||
                                     std::is_same_v<T, glm::quat>;

// From `from` to `to` by `t` (which eases may push beyond 0..1); exactly the ends at 0 and 1.
template <class T>
T Interpolate(const T& from, const T& to, float t) {
    if (t == 0.0f) return from;
    if (t == 1.0f) return to;
    if constexpr (std::is_same_v<T, glm::quat>) {
        return glm::slerp(from, to, t);  // the short way round
    } else {
        return from + (to - from) * t;
    }
}

// Tweens a value read and written through accessors from its value at the start to `end`.
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(TweenRunner& runner, Getter<T> getter, Setter<T> setter, const T& end, double duration)
        : TweenCore(runner, duration, Ease::OutQuad),
          _setter(std::move(setter)),
          _start(end),
          _end(end),
          _getter(std::move(getter)) {}

protected:
    void Startup() override { _start = _getter(); }
    void Render(double content, bool) override {
        _setter(Interpolate(_start, _end, EaseValue(GetEase(), static_cast<float>(FractionOf(content)))));
    }

private:
    // In the order they are used each frame; the getter only at the start.
    Setter<T> _setter;
    T _start;
    T _end;
    Getter<T> _getter;
};

}  // namespace cf::detail
