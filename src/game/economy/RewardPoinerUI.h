#pragma once

#include <memory>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/frontend/hud/LoadingCurve.h"

namespace cf {

class SceneObject;
class TweenRunner;
class UiRect;

// The pointer that swings over the multiplier scale: a marker moved back and forth between two
// end points, its place on the scale (0 at the left end, 1 at the right) published as
// PointerFactor. The sweep's linear phase goes through the move curve, so the pointer can race
// over some slices of the scale and linger over others.
//
// The marker and both end points are rectangles under the same parent with the same anchors;
// the marker's anchored position is set between theirs. Lives on the bar's object; the sweep
// runs on real time (the bar is shown while the game may stand still) and is tied to the object.
// The tween runner must outlive it. Built by code; not copied with templates.
class RewardPoinerUI : public Component {
public:
    RewardPoinerUI(UiRect& pointer, const UiRect& left, const UiRect& right, LoadingCurve moveCurve, float moveDuration,
                   TweenRunner& tweens);

    // Places the pointer at the left end and sweeps it for ever: over the scale in
    // `moveDuration` seconds, then back. A sweep already running starts over.
    void StartMoving();
    // Places the pointer by the sweep's linear phase `val` (0..1).
    void SetPointer(float val);
    // Hold and go on; nothing happens without a sweep.
    void Pause();
    void Resume();
    // Stops the sweep for good (until the next StartMoving); the pointer stays where it is.
    void CancelMoving();
    bool IsMoving() const { return _pointerTween.IsActive(); }

    // Where the pointer is on the scale: 0 at the left end, 1 at the right.
    const IReadOnlyReactiveProperty<float>& PointerFactor() const { return _pointerFactor; }

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    UiRect& _pointer;
    const UiRect& _left;
    const UiRect& _right;
    LoadingCurve _moveCurve;
    float _moveDuration;  // seconds of one sweep
    TweenRunner& _tweens;
    TweenHandle _pointerTween;
    float _phase = 0.0f;
    ReactiveProperty<float> _pointerFactor{0.0f};
};

}  // namespace cf
