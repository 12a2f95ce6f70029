/*
 * Locks or unlocks a button at once and then animates its scale, killing the earlier tween first
 * so that two never drive the same scale.
 */
#include "game/economy/ButtonScaling.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiButton.h"

namespace cf {

void ScaleButton(TweenRunner& tweens, UiButton& button, bool shown, TweenHandle& running, Clock clock) {
    button.SetInteractable(shown);
    running.Kill();
    running = TweenScale(tweens, button.Owner(), shown ? 1.0f : 0.0f, BUTTON_SCALE_SECONDS)
                  .SetEase(shown ? Ease::OutBounce : Ease::OutQuad)
                  .SetClock(clock);
}

}  // namespace cf
