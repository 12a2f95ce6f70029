#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Disposable.h"
#include "engine/core/Lifetime.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace cf {

class UiButton;
class UiImage;
class UiRect;

// An on/off switch drawn as a coloured track with a knob that slides between two markers.
// It only shows a value and reports clicks; the owner (ToggleElementUI) decides what a click
// means. Clicks come from a UiButton on the same object (found when attached) or one given
// with SetButton. Animations run on the unscaled clock, so the switch works while the game is
// paused, and stop with this object. Built by code; not copied with templates.
class ToggleSliderUI : public Component {
public:
    void SetBackground(UiImage& image);
    // The knob and the two places it rests at.
    void SetPointer(UiRect& knob, UiRect& onPositioner, UiRect& offPositioner);
    void SetButton(UiButton& button);

    // Stores the colours, then shows `defaultValue` at once.
    void Setup(bool defaultValue, const glm::vec4& onColor, const glm::vec4& offColor);
    // Track colour and knob position of `value`, at once.
    void SetValueImmediately(bool value);
    // First the track's colour, then the knob, each over `duration` seconds, the whole eased
    // in-out cubic on the unscaled clock. Replaces an animation that is still running.
    void SetValue(bool value, float duration);

    Observable<Unit> OnClickedAsObservable() const { return _onClickedAsObservable.AsObservable(); }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    UiRect* Positioner(bool value) const;

    Handle<UiImage> background;
    Handle<UiRect> pointer;
    Handle<UiRect> pointerOnPositioner;
    Handle<UiRect> pointerOffPositioner;
    glm::vec4 toggleOnColor{0.30f, 0.78f, 0.40f, 1.0f};
    glm::vec4 toggleOffColor{0.60f, 0.62f, 0.66f, 1.0f};
    Subject<Unit> _onClickedAsObservable;
    Disposable _buttonClicks;
    TweenHandle _animation;
};

}  // namespace cf
