/*
 * Draws a boolean as a track colour and a knob position, either at once or as a two-step
 * animation, and passes button clicks on without changing what it draws. Both ways of drawing
 * first kill the running animation, so that it cannot overwrite the newer value. Parts are held by
 * handles and checked at each use, so a missing track or knob leaves the other one working.
 */
#include "framework/ui/ToggleSliderUI.h"

#include "engine/core/Log.h"
#include "engine/runtime/EngineServices.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"

namespace cf {
namespace {

template <class T>
Handle<T> HandleOf(T& element) {
    return Handle<T>(&element, element.OwnerLifetime());
}

}  // namespace

void ToggleSliderUI::SetBackground(UiImage& image) { background = HandleOf(image); }

void ToggleSliderUI::SetPointer(UiRect& knob, UiRect& onPositioner, UiRect& offPositioner) {
    pointer = HandleOf(knob);
    pointerOnPositioner = HandleOf(onPositioner);
    pointerOffPositioner = HandleOf(offPositioner);
}

void ToggleSliderUI::SetButton(UiButton& button) {
    _buttonClicks = button.OnClickAsObservable().Subscribe([this](const Unit&) { _onClickedAsObservable.OnNext(); });
}

void ToggleSliderUI::OnAttach() {
    if (UiButton* button = OwnerComponent<UiButton>()) SetButton(*button);
}

void ToggleSliderUI::Setup(bool defaultValue, const glm::vec4& onColor, const glm::vec4& offColor) {
    toggleOnColor = onColor;
    toggleOffColor = offColor;
    SetValueImmediately(defaultValue);
}

UiRect* ToggleSliderUI::Positioner(bool value) const {
    return value ? pointerOnPositioner.Get() : pointerOffPositioner.Get();
}

void ToggleSliderUI::SetValueImmediately(bool value) {
    _animation.Kill();
    if (UiImage* track = background.Get()) track->SetColor(value ? toggleOnColor : toggleOffColor);
    UiRect* knob = pointer.Get();
    UiRect* marker = Positioner(value);
    // The marker's place is read once, here and in SetValue; a marker that moves later is not
    // followed.
    if (knob && marker) knob->SetCanvasPosition(marker->CanvasPosition());
}

void ToggleSliderUI::SetValue(bool value, float duration) {
    // Without a runner the value is still shown, only without the animation.
    TweenRunner* runner = EngineServices::Current().tweens;
    if (!runner) {
        Log::Warning("ToggleSliderUI: no tween runner; the switch changes at once");
        SetValueImmediately(value);
        return;
    }
    _animation.Kill();
    Sequence sequence = runner->CreateSequence();
    if (UiImage* track = background.Get()) {
        sequence.Append(TweenColor(*runner, *track, value ? toggleOnColor : toggleOffColor, duration).SetEase(Ease::Linear));
    } else {
        // Stands in for the colour step so the knob keeps its timing: with a duration of 0.15 it
        // moves from 0.15 to 0.3 seconds, with or without a track.
        sequence.AppendInterval(duration);
    }
    UiRect* knob = pointer.Get();
    UiRect* marker = Positioner(value);
    if (knob && marker) {
        sequence.Append(TweenCanvasPosition(*runner, *knob, marker->CanvasPosition(), duration).SetEase(Ease::Linear));
    }
    // The steps are linear because this one curve eases the whole sequence; easing them as well
    // would apply two curves.
    sequence.SetEase(Ease::InOutCubic).SetClock(Clock::Unscaled).SetLink(Owner());
    _animation = sequence;
}

}  // namespace cf
