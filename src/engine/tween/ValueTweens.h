#pragma once

#include <glm/glm.hpp>

#include "engine/core/Lifetime.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace cf {

class TweenRunner;

// The anchors of a rectangle in its parent, as fractions of the parent's size.
struct RectAnchors {
    glm::vec2 min{0.0f};
    glm::vec2 max{1.0f};
};

// Tweens of values owned by something with a Lifetime (interface elements, mostly): each is
// linked to `owner`, so it stops before the owner's memory goes. Durations are in seconds.

// A colour (r, g, b, a in 0..1) held by the owner.
TweenHandle TweenColor(TweenRunner& runner, glm::vec4& colour, Lifetime& owner, const glm::vec4& end, float duration);
TweenHandle TweenColor(TweenRunner& runner, Getter<glm::vec4> getter, Setter<glm::vec4> setter, Lifetime& owner,
                       const glm::vec4& end, float duration);
// An image's fill amount; the end and every written value are kept within 0..1.
TweenHandle TweenFill(TweenRunner& runner, Getter<float> getter, Setter<float> setter, Lifetime& owner, float end,
                      float duration);
// Both anchors of a rectangle together.
TweenHandle TweenAnchors(TweenRunner& runner, Getter<RectAnchors> getter, Setter<RectAnchors> setter,
                         Lifetime& owner, const RectAnchors& end, float duration);

}  // namespace cf
