/*
 * Runs the prompt's pulse and shows or hides the publisher's item along with it. OnAttach builds
 * the sequence that Show restarts and Hide pauses, so it must run before either; the calls to the
 * ad bridge wait for the next frame.
 */
#include "game/frontend/hud/TapToStartUI.h"

#include "engine/loop/Scheduler.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/IHudAdsBridge.h"

namespace cf {

TapToStartUI::TapToStartUI(UiText& text, IHudAdsBridge& ads, TweenRunner& tweens, Scheduler& scheduler)
    : _text(text), _ads(ads), _tweens(tweens), _scheduler(scheduler) {}

void TapToStartUI::OnAttach() {
    _animation = _tweens.CreateSequence();
    // One round lasts 0.5 s of punch and 1 s of rest, 1.5 s in all.
    _animation.Append(PunchScale(_tweens, _text.Owner(), glm::vec3(PUNCH), PUNCH_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY))
        .AppendInterval(PAUSE_SECONDS);
    _animation.SetLoops(-1).SetClock(Clock::Unscaled).SetLink(Owner());
}

void TapToStartUI::Show() {
    SetOwnerActive(true);
    _animation.Restart();
    _nextFrame = _scheduler.NextFrame([this] { _ads.showZlPushItem(); });
}

void TapToStartUI::Hide() {
    _animation.Pause();
    // An already inactive prompt schedules nothing.
    if (!OwnerActiveSelf()) return;
    _nextFrame = _scheduler.NextFrame([this] {
        _ads.hideZlPushItem();
        SetOwnerActive(false);
    });
}

}  // namespace cf
