#pragma once

#include <memory>

#include "engine/core/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace cf {

class Scheduler;
class TweenRunner;
class UiButton;

// The play screen's level skip button: Show waits a while of game time and then bounces the
// button in; Hide cancels a wait still running and shrinks it away. Clicks are published on
// Clicked(). No part of the game shows it at present (the play state only hides it when a level
// ends), so the skip is not offered to the player.
//
// Lifetime: on the button's object, one for the game; it starts hidden and locked. The wait and
// the scaling are tied to the object; the scheduler and the tween runner must outlive it. Built
// by code; not copied with templates.
class SkipUI : public Component {
public:
    // `showDelay`: game seconds from Show to the button appearing.
    SkipUI(UiButton& button, float showDelay, Scheduler& scheduler, TweenRunner& tweens);

    // Ignored while a show is pending.
    void Show();
    void Hide();
    // Shown, or about to be.
    bool IsShown() const { return _shown; }
    bool IsShowPending() const { return _pending; }

    // Each click of the button.
    Observable<Unit> Clicked() const { return _clicked.AsObservable(); }
    UiButton& Button() const { return _button; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Appear();

    UiButton& _button;
    float _showDelay;  // game seconds
    Scheduler& _scheduler;
    TweenRunner& _tweens;
    Disposable _pendingShow;
    TweenHandle _scale;
    Subject<Unit> _clicked;
    bool _shown = false;
    bool _pending = false;
};

}  // namespace cf
