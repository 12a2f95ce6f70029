#pragma once

#include <glm/glm.hpp>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTypes.h"

namespace cf::detail {

// Moves a point from where it is at the start to `end` in `jumps` hops of `power` height
// (along +y), each a parabola; the ease shapes the whole way. Ends exactly at `end`.
class JumpTween final : public TweenCore {
public:
    JumpTween(TweenRunner& runner, Getter<glm::vec3> getter, Setter<glm::vec3> setter, const glm::vec3& end,
              float power, int jumps, double duration);

protected:
    void Startup() override { _start = _getter(); }
    void Render(double content, bool fireCallbacks) override;

private:
    Getter<glm::vec3> _getter;
    Setter<glm::vec3> _setter;
    glm::vec3 _start;
    glm::vec3 _end;
    float _power;
    int _jumps;
};

}  // namespace cf::detail
