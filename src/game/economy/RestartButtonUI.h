#pragma once

#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace cf {

class TweenRunner;
class UiButton;

// The play screen's restart button: it bounces in when play starts and shrinks away when the
// level ends or a restart is confirmed; each click is published on Clicked().
//
// Lifetime: on the button's object, one for the game. The scaling runs on real time and is tied
// to the object; the tween runner must outlive it. Built by code; not copied with templates.
class RestartButtonUI : public Component {
public:
    RestartButtonUI(UiButton& button, TweenRunner& tweens);

    void Show();
    void Hide();
    bool IsShown() const { return _shown; }

    // Each click of the button.
    Observable<Unit> Clicked() const { return _clicked.AsObservable(); }
    UiButton& Button() const { return _button; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    UiButton& _button;
    TweenRunner& _tweens;
    TweenHandle _scale;
    Subject<Unit> _clicked;
    bool _shown = false;
};

}  // namespace cf
