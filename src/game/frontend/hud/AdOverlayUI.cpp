/*
 * Shows one advert at a time for the provider. Present keeps the finish callback and starts the
 * countdown, a per-frame tick drains it in unscaled seconds, and at zero the close button takes
 * the countdown's place. A click then hides the overlay and reports success through the callback,
 * while Dismiss hides it and drops the callback unused.
 */
#include "game/frontend/hud/AdOverlayUI.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/loop/UpdateList.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/localization/LocalizationString.h"
#include "publisher/local/IAdProvider.h"

namespace cf {

AdOverlayUI::AdOverlayUI(const AdOverlayParts& parts, const AdvertSettings& settings, IAdProvider& provider,
                         UpdateList& updates, TweenRunner& tweens)
    : _card(parts.Card),
      _countdown(parts.Countdown),
      _countdownRing(parts.CountdownRing),
      _countdownNumber(parts.CountdownNumber),
      _countdownHint(parts.CountdownHint),
      _closeButton(parts.CloseButton),
      _closeDelay(settings.CloseDelay),
      _provider(provider),
      _updates(updates),
      _tweens(tweens) {}

void AdOverlayUI::OnAttach() {
    Lifetime& lifetime = OwnerLifetime();
    _closeButton.OnClickAsObservable().Subscribe([this](const Unit&) { CloseClicked(); }).AddTo(lifetime);
    _updates
        .Add([this](const Time& time) {
            if (_showing) Tick(static_cast<float>(time.UnscaledDeltaTime()));
        })
        .AddTo(lifetime);
    _provider.AttachPresenter(*this).AddTo(lifetime);
}

void AdOverlayUI::Present(const std::string& name, std::function<void(Zl::ADResult)> finish) {
    _name = name;
    _finish = std::move(finish);
    _showing = true;
    _remaining = _closeDelay;
    // No count of zero or more equals -1, so the first ShowCountdown writes its texts even if the
    // last advert ended on the same number.
    _shownSeconds = -1;
    SetOwnerActive(true);
    _closeButton.Owner().SetActive(false);
    _closeButton.SetInteractable(false);
    _countdown.SetActive(true);
    _countdownHint.Owner().SetActive(true);
    _countdownRing.SetFillAmount(1.0f);
    ShowCountdown(static_cast<int>(std::ceil(_remaining)));
    _pop.Kill();
    _card.SetLocalScale(glm::vec3(0.6f));
    _pop = TweenScale(_tweens, _card, 1.0f, POP_SECONDS).SetEase(Ease::OutBack).SetClock(Clock::Unscaled);
    // Tick does nothing at zero, so an advert without a delay has to unlock its close button here.
    if (_remaining <= 0.0f) AllowClose();
}

void AdOverlayUI::Dismiss(const std::string& name) {
    // A dismissal that names another advert leaves the current one alone.
    if (!_showing || name != _name) return;
    _finish = nullptr;
    Hide();
}

void AdOverlayUI::Tick(float seconds) {
    // Later frames stop here, so AllowClose runs once per advert and its pop isn't restarted.
    if (_remaining <= 0.0f) return;
    _remaining = std::max(0.0f, _remaining - seconds);
    _countdownRing.SetFillAmount(_closeDelay > 0.0f ? _remaining / _closeDelay : 0.0f);
    // Rounded up: 4.2 seconds left reads 5, and 0 is reached only when closing is allowed.
    ShowCountdown(static_cast<int>(std::ceil(_remaining)));
    if (_remaining <= 0.0f) AllowClose();
}

void AdOverlayUI::ShowCountdown(int seconds) {
    // Ticks come every frame, but the texts are formatted and looked up only when the whole second
    // changes.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _countdownNumber.SetText(std::to_string(seconds));
    _countdownHint.SetText(HudWidgets::Format(LocalizationString("ad_close_in").Value(), seconds));
}

void AdOverlayUI::AllowClose() {
    _countdown.SetActive(false);
    _countdownHint.Owner().SetActive(false);
    _closeButton.Owner().SetActive(true);
    _closeButton.SetInteractable(true);
    _closeButton.Owner().SetLocalScale(glm::vec3(0.0f));
    TweenScale(_tweens, _closeButton.Owner(), 1.0f, POP_SECONDS).SetEase(Ease::OutBack).SetClock(Clock::Unscaled);
}

void AdOverlayUI::CloseClicked() {
    if (!_showing || _remaining > 0.0f) return;
    // Taken out first: the report may open the next advert, which presents here again.
    auto finish = std::move(_finish);
    _finish = nullptr;
    Hide();
    if (finish) finish(Zl::ADResult::Success);
}

void AdOverlayUI::Hide() {
    _showing = false;
    _pop.Kill();
    _closeButton.SetInteractable(false);
    SetOwnerActive(false);
}

}  // namespace cf
