#pragma once

#include <memory>

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace cf {

class IHudAdsBridge;
class Scheduler;
class TweenRunner;
class UiText;

// The pulsing "tap to start" prompt of the main menu, with the publisher's video item beside it
// while it is shown. Lives on the prompt's object, the text below it. The pulse is an endless
// real-time sequence tied to the object; the next-frame calls of Show and Hide are tied to it
// too, and a later Show or Hide replaces a call still waiting. Built by code; not copied with
// templates.
class TapToStartUI : public Component {
public:
    static constexpr float PUNCH = 0.2f;          // how far the text swells
    static constexpr float PUNCH_SECONDS = 0.5f;
    static constexpr int PUNCH_VIBRATO = 5;
    static constexpr float PUNCH_ELASTICITY = 1.0f;
    static constexpr float PAUSE_SECONDS = 1.0f;  // between pulses

    TapToStartUI(UiText& text, IHudAdsBridge& ads, TweenRunner& tweens, Scheduler& scheduler);

    void Show();
    void Hide();

    UiText& Text() const { return _text; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    UiText& _text;
    IHudAdsBridge& _ads;
    TweenRunner& _tweens;
    Scheduler& _scheduler;
    Sequence _animation;
    Disposable _nextFrame;
};

}  // namespace cf
