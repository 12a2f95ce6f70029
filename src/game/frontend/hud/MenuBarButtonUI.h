#pragma once

#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace cf {

class SceneObject;
class TweenRunner;
class UiButton;

// A toggle button of the settings window: a button with a cross over it that is shown while
// its option is off. Lives on the button's object; the cross is an object below it. The cross
// tween runs on real time (a window may open while the game stands still) and is tied to the
// cross. Built by code; not copied with templates.
class MenuBarButtonUI : public Component {
public:
    static constexpr float CROSS_SECONDS = 0.5f;  // the cross growing in or shrinking away

    MenuBarButtonUI(UiButton& button, SceneObject& cross, TweenRunner& tweens);

    // Whether the option is on; true until told otherwise, with the cross at scale 0.
    bool IsEnabled() const { return _isEnabled; }
    // Only a change does anything: the cross scales to 0 (on) or 1 (off).
    void Enabled(bool isEnabled);

    // The button's clicks.
    Observable<Unit> Clicked() const;
    UiButton& Button() const { return _button; }
    SceneObject& Cross() const { return _cross; }

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    UiButton& _button;
    SceneObject& _cross;
    TweenRunner& _tweens;
    TweenHandle _crossTween;
    bool _isEnabled = true;
};

}  // namespace cf
