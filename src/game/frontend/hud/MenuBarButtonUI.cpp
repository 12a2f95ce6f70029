/*
 * Scales the cross to follow the option, with at most one tween of its own running.
 */
#include "game/frontend/hud/MenuBarButtonUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiButton.h"

namespace cf {

MenuBarButtonUI::MenuBarButtonUI(UiButton& button, SceneObject& cross, TweenRunner& tweens)
    : _button(button), _cross(cross), _tweens(tweens) {
    // Matches the initial `_isEnabled`; Enabled(true) returns early at first and would not hide
    // the cross.
    _cross.SetLocalScale(glm::vec3(0.0f));
}

void MenuBarButtonUI::Enabled(bool isEnabled) {
    if (isEnabled == _isEnabled) return;
    _isEnabled = isEnabled;
    // Otherwise a quick second toggle would leave two tweens driving one scale.
    _crossTween.Kill();
    _crossTween = TweenScale(_tweens, _cross, isEnabled ? 0.0f : 1.0f, CROSS_SECONDS)
                      .SetEase(isEnabled ? Ease::InCubic : Ease::OutBack)
                      .SetClock(Clock::Unscaled);
}

Observable<Unit> MenuBarButtonUI::Clicked() const { return _button.OnClickAsObservable(); }

}  // namespace cf
