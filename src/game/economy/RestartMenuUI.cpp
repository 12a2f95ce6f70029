/*
 * Runs a menu that freezes the game and hands the player's choice to one of two stored callbacks.
 * Show stores the callbacks, saves the time scale and pops the panel in. Every way out passes
 * through Leave, which closes the menu and restores that scale before a callback runs. An advert's
 * answer arrives later, so `_open` and `_visit` together decide whether it still belongs to the
 * menu on screen.
 */
#include "game/economy/RestartMenuUI.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/ads/ZLAdsManager.h"
#include "game/frontend/audio/AudioMrg.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/hud/IHudAdsBridge.h"
#include "game/frontend/localization/LocalizationString.h"
#include "game/units/RestartFactor.h"

namespace cf {

RestartMenuUI::RestartMenuUI(RestartMenuParts parts, RestartMenuServices services, float popDuration)
    : _restartButton(parts.RestartButton),
      _vipButton(parts.VipButton),
      _closeButton(parts.CloseButton),
      _percentTextMesh(parts.PercentTextMesh),
      _failedText(parts.FailedText),
      _failedIcon(parts.FailedIcon),
      _titleText(parts.TitleText),
      _panel(parts.Panel),
      _restartFactor(services.Factor),
      _time(services.Clocks),
      _ads(services.Ads),
      _tweens(services.Tweens),
      _popDuration(popDuration) {}

void RestartMenuUI::OnAttach() {
    Lifetime& lifetime = OwnerLifetime();
    _restartButton.OnClickAsObservable().Subscribe([this](const Unit&) { RestartHandler(); }).AddTo(lifetime);
    _vipButton.OnClickAsObservable().Subscribe([this](const Unit&) { VipHandler(); }).AddTo(lifetime);
    _closeButton.OnClickAsObservable().Subscribe([this](const Unit&) { CloseHandler(); }).AddTo(lifetime);
}

std::string RestartMenuUI::PercentText(const std::string& pattern, float factor) {
    // General format with up to 7 significant digits, as the percentage has always been shown.
    return HudWidgets::Format(pattern, fmt::format("{:.7g}", factor * 100.0f));
}

void RestartMenuUI::Show(bool failed, RestartCallback callback, std::function<void()> cancelCallback) {
    // A second Show would replace the first caller's callbacks and save the frozen scale of 0 as
    // the one to restore.
    if (_open) {
        Log::Warning("RestartMenuUI: Show while the menu is open; ignored");
        return;
    }
    _callback = std::move(callback);
    _cancelCallback = std::move(cancelCallback);
    isFailed = failed;
    _open = true;
    // Numbers this opening, so an answer to an advert from an earlier one is recognised even
    // though `_open` is true again.
    ++_visit;
    // Has to be read before the freeze: a level running at 0.5 gets 0.5 back in Leave.
    _timeScaleBefore = _time.TimeScale();
    _time.SetTimeScale(0.0f);
    SetOwnerActive(true);

    _percentTextMesh.SetText(
        PercentText(LocalizationString(PERCENT_TEXT_KEY).Value(), _restartFactor.GetCurrentGrowFactor()));
    _failedText.SetActive(failed);
    _failedIcon.SetActive(failed);
    _titleText.SetActive(!failed);
    // After a loss there is no way back to the level, so there is no close button to press.
    _closeButton.Owner().SetActive(!failed);
    _vipButton.Owner().SetActive(ZLAdsManager::isRewardedAvailableImmediately_event(ZLAdsManager::Restart));
    // A watched video closes the menu with this button still disabled, so each opening enables it
    // again.
    _vipButton.SetInteractable(true);

    // A pop left over from a menu closed early would go on scaling the panel against the new one.
    _pop.Kill();
    _panel.SetLocalScale(glm::vec3(0.0f));
    // On the scaled clock the panel would stay at size 0, because the time scale is already 0.
    _pop = TweenScale(_tweens, _panel, 1.0f, _popDuration).SetEase(Ease::OutBack).SetClock(Clock::Unscaled);

    _ads.showOriginAds(false);
    if (failed)
        if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::level_lose, false);
}

void RestartMenuUI::RestartHandler() {
    if (!_open) return;
    // Copied first, since the callback run by Close may open the menu again and change `isFailed`.
    const bool failed = isFailed;
    // Counted before Close, so a callback that reads the grow factor already sees this restart.
    _restartFactor.Count();
    Close(false, 1.0f);
    if (failed) ZLAdsManager::showInterstitial(ZLAdsManager::game_fail);
}

void RestartMenuUI::VipHandler() {
    if (!_open) return;
    // A video that went away since the button was offered is not asked for: the facade would
    // drop the request without an answer.
    if (!ZLAdsManager::isRewardedAvailable(ZLAdsManager::Restart)) {
        Log::Info("RestartMenuUI: the stronger restart's video is not ready; nothing to show");
        return;
    }
    _vipButton.SetInteractable(false);
    const LifetimeToken alive = OwnerLifetime().Token();
    // The plain restart can still be pressed while the video is pending; the number then makes the
    // late answer void.
    const std::uint64_t visit = _visit;
    ZLAdsManager::showRewarded(ZLAdsManager::Restart, [this, alive, visit](bool success) {
        if (alive.IsAlive() && _open && visit == _visit) VipOutcome(success);
    });
}

void RestartMenuUI::VipOutcome(bool success) {
    if (success) {
        Close(true, _restartFactor.GetCurrentGrowFactor());
        return;
    }
    // The menu stays with both restarts; the level stays still behind it.
    _vipButton.SetInteractable(true);
    // `_timeScaleBefore` is left alone here, so Leave still restores the scale found by Show.
    _time.SetTimeScale(0.0f);
}

void RestartMenuUI::CloseHandler() {
    if (!_open || isFailed) return;
    Leave();
    // Moved out before the call, so a callback that opens the menu again doesn't have its new
    // callbacks wiped afterwards.
    auto cancel = std::exchange(_cancelCallback, nullptr);
    _callback = nullptr;
    if (cancel) cancel();
}

// Shared end of both restarts: both members are emptied before the callback runs, so it runs at
// most once and may call Show itself.
void RestartMenuUI::Close(bool isVip, float factor) {
    Leave();
    auto callback = std::exchange(_callback, nullptr);
    _cancelCallback = nullptr;
    if (callback) callback(isVip, factor);
}

void RestartMenuUI::Leave() {
    _open = false;
    SetOwnerActive(false);
    _time.SetTimeScale(_timeScaleBefore);
    _ads.hideOriginAds();
}

}  // namespace cf
