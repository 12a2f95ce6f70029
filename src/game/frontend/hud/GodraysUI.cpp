/*
 * Turns two images with a pair of endless tweens that follow the component's enabled state.
 * OnEnable builds both through Loop, and OnDisable rewinds and kills them, so the two handles are
 * what links one call to the other.
 */
#include "game/frontend/hud/GodraysUI.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiImage.h"

namespace cf {

GodraysUI::GodraysUI(UiImage& rays, UiImage& shines, const GodraysSettings& settings, TweenRunner& tweens)
    : _rays(rays),
      _shines(shines),
      _raysDuration(settings.RaysDuration),
      _raysEndRotation(settings.RaysEndRotation),
      _shinesDuration(settings.ShinesDuration),
      _shinesEndRotation(settings.ShinesEndRotation),
      _tweens(tweens) {}

void GodraysUI::OnEnable() {
    _raysLoop.Kill();
    _shinesLoop.Kill();
    _raysLoop = Loop(_rays, _raysEndRotation, _raysDuration, Ease::Linear);
    _shinesLoop = Loop(_shines, _shinesEndRotation, _shinesDuration, Ease::Flash);
}

void GodraysUI::OnDisable() {
    // Only the handles are touched: when the element is destroyed its images are gone first,
    // and their loops with them.
    for (TweenHandle* loop : {&_raysLoop, &_shinesLoop}) {
        // Rewinds first, while the tween is still there to put the image back.
        loop->Rewind();
        loop->Kill();
    }
}

TweenHandle GodraysUI::Loop(UiImage& image, float endRotation, float duration, Ease ease) {
    SceneObject& object = image.Owner();
    // Back to no rotation, so each new loop covers the whole turn instead of starting from a
    // leftover angle.
    object.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return TweenLocalEulerAngles(_tweens, object, {0.0f, 0.0f, endRotation}, duration)
        .SetEase(ease)
        .SetLoops(-1)
        .SetClock(Clock::Unscaled);
}

}  // namespace cf
