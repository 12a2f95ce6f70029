#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTweens.h"

namespace cf {

class CanvasGroup;
class TweenRunner;
class UiGraphic;
class UiImage;
class UiRect;

// Tweens of interface elements. Each is linked to the element's object, so it stops before the
// object goes; start values are read when the tween starts. Durations are in seconds; positions
// and sizes in canvas units. Scale, rotation, punches and shakes come from ObjectTweens.h,
// applied to the element's object.

TweenHandle TweenAnchors(TweenRunner& runner, UiRect& rect, const RectAnchors& end, float duration);
TweenHandle TweenAnchorMin(TweenRunner& runner, UiRect& rect, glm::vec2 end, float duration);
TweenHandle TweenAnchorMax(TweenRunner& runner, UiRect& rect, glm::vec2 end, float duration);
TweenHandle TweenAnchoredPosition(TweenRunner& runner, UiRect& rect, glm::vec2 end, float duration);
TweenHandle TweenSizeDelta(TweenRunner& runner, UiRect& rect, glm::vec2 end, float duration);
// Moves the pivot to a point of the canvas (another element's CanvasPosition(), say).
TweenHandle TweenCanvasPosition(TweenRunner& runner, UiRect& rect, glm::vec2 end, float duration);

TweenHandle TweenColor(TweenRunner& runner, UiGraphic& graphic, const glm::vec4& end, float duration);
// The colour's alpha only (a fade).
TweenHandle TweenAlpha(TweenRunner& runner, UiGraphic& graphic, float end, float duration);
TweenHandle TweenFill(TweenRunner& runner, UiImage& image, float end, float duration);
TweenHandle TweenAlpha(TweenRunner& runner, CanvasGroup& group, float end, float duration);

}  // namespace cf
