#pragma once

#include "engine/core/Time.h"
#include "engine/tween/TweenHandle.h"

namespace cf {

class TweenRunner;
class UiButton;

// The play screen's small buttons come and go alike: shown, a button unlocks and bounces up to
// full size; hidden, it locks and shrinks away. `running` is the button's scaling so far, which
// the new one replaces. Both take this long.
inline constexpr float BUTTON_SCALE_SECONDS = 0.5f;
void ScaleButton(TweenRunner& tweens, UiButton& button, bool shown, TweenHandle& running, Clock clock);

}  // namespace cf
