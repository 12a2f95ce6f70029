/*
 * Runs one offer of coins for the time away and answers its caller with the amount to add. Show
 * decides, Open fills and pops the window, and the two buttons lead through CollectHandler, or
 * SpinHandler and SpinOutcome, to Collect, which sends the coins flying; Close hides the window
 * and calls back. _open and _collecting keep a click from paying twice, and _visit ties a late
 * answer to the opening that asked for it.
 */
#include "game/economy/OfflineEarningWindowUI.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/ads/ZLAdsManager.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/economy/CoinsSpreaderUI.h"
#include "game/economy/WinscreenAdRewardUI.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/audio/AudioMrg.h"

namespace cf {

OfflineEarningWindowUI::OfflineEarningWindowUI(OfflineEarningParts parts, OfflineEarningServices services)
    : _mainContainer(parts.MainContainer),
      _hoursTextUI(parts.HoursText),
      _hoursLayout(parts.HoursLayout),
      _hoursAbbreviated(std::move(parts.HoursAbbreviated)),
      _rewardTextUI(parts.RewardText),
      _rewardLayout(parts.RewardLayout),
      _spinRoll(parts.SpinRoll),
      _continueButton(parts.ContinueButton),
      _defaultRewardTextUI(parts.DefaultRewardText),
      _continueLayout(parts.ContinueLayout),
      _coinsSpreader(parts.CoinsSpreader),
      _gameStorage(services.Storage),
      _analytic(services.Analytic),
      _tweens(services.Tweens),
      _timers(services.Timers),
      _calculator(std::move(services.Calculator)) {}

void OfflineEarningWindowUI::OnAttach() {
    Lifetime& lifetime = OwnerLifetime();
    _continueButton.OnClickAsObservable().Subscribe([this](const Unit&) { CollectHandler(); }).AddTo(lifetime);
    _spinRoll.OnClicked().Subscribe([this](const int& multiplier) { SpinHandler(multiplier); }).AddTo(lifetime);
}

void OfflineEarningWindowUI::Show(int levelReward, std::function<void(int)> callback) {
    // Tested before the callback is stored, so a second Show cannot replace the one the open
    // window still has to answer.
    if (_open) {
        Log::Warning("OfflineEarningWindowUI: Show while the window is open; ignored");
        return;
    }
    // Stored ahead of the early exits because Close(0) answers through it; a later Show in the
    // same run thus gets 0 at once.
    _callback = std::move(callback);
    if (_isShowed) {
        Close(0);
        return;
    }
    _isShowed = true;
    // The stored time must be read before the next line moves it to now, or the time away would
    // come out as nothing.
    const OfflineEarning earning = _calculator.CalculateReward(_gameStorage.LastSession.Value(), levelReward);
    _gameStorage.LastSession.SetValue(_calculator.Now());
    if (earning.Reward <= 0) {
        Close(0);
        return;
    }
    Open(earning);
}

void OfflineEarningWindowUI::Open(const OfflineEarning& earning) {
    _open = true;
    _collecting = false;
    ++_visit;
    SetOwnerActive(true);

    _hoursTextUI.SetText(std::to_string(earning.Hours) + _hoursAbbreviated.Value());
    _hoursLayout.MarkLayoutDirty();
    const std::string amount = std::to_string(earning.Reward);
    _rewardTextUI.SetText(amount);
    _defaultRewardTextUI.SetText(amount);
    _rewardLayout.MarkLayoutDirty();
    _continueLayout.MarkLayoutDirty();
    _continueButton.SetInteractable(true);

    // Setup runs even when the bar is hidden further down, because CollectHandler takes the plain
    // amount from the bar's DefaultReward.
    _spinRoll.Owner().SetActive(true);
    _spinRoll.Setup(earning.Reward);

    _pop.Kill();
    _mainContainer.SetLocalScale(glm::vec3(0.0f));
    _pop = TweenScale(_tweens, _mainContainer, 1.0f, POP_SECONDS).SetEase(Ease::OutBack).SetClock(Clock::Unscaled);

    if (ZLAdsManager::isRewardedAvailableImmediately_event(ZLAdsManager::Offline))
        _spinRoll.Show();
    else
        _spinRoll.Owner().SetActive(false);

    _popSound = _timers.NextFrame([] {
        if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::pop_show, false);
    });
}

void OfflineEarningWindowUI::CollectHandler() {
    if (!_open || _collecting) return;
    _continueButton.SetInteractable(false);
    Collect(_spinRoll.DefaultReward(), UiRect::On(_continueButton.Owner()));
}

void OfflineEarningWindowUI::SpinHandler(int multiplier) {
    if (!_open || _collecting) return;
    // A video that went away since the bar was offered is not asked for: the facade would drop
    // the request without an answer and leave the continue button locked.
    if (!ZLAdsManager::isRewardedAvailable(ZLAdsManager::Offline)) {
        Log::Info("OfflineEarningWindowUI: the multiplier's video is not ready; nothing to show");
        return;
    }
    _continueButton.SetInteractable(false);
    _spinRoll.Pause();
    const LifetimeToken alive = OwnerLifetime().Token();
    const std::uint64_t visit = _visit;
    // The outcome may come after the window closed or was destroyed, so the token is tested before
    // any member is read; the && chain stops at the first false.
    ZLAdsManager::showRewarded(ZLAdsManager::Offline, [this, alive, visit, multiplier](bool success) {
        if (alive.IsAlive() && _open && visit == _visit) SpinOutcome(success, multiplier);
    });
}

// Handles the advert's answer: a success pays the multiplied amount and reports it, while a
// failure only sets the bar going and frees the continue button again.
void OfflineEarningWindowUI::SpinOutcome(bool success, int multiplier) {
    if (success && !_collecting) {
        const int reward = _spinRoll.RewardFor(multiplier);
        _spinRoll.Stop();
        _spinRoll.Popup();
        Collect(reward, _spinRoll.CoinTransform());
        _analytic.TrackOfflineEarning();
    }
    _spinRoll.Resume();
    // Once coins are on their way the amount is settled: nothing may collect a second time.
    if (!_collecting) _continueButton.SetInteractable(true);
}

// Both ways of collecting end here. _collecting is set first and stays set until Open clears it,
// so further clicks on either button return early while the coins fly.
void OfflineEarningWindowUI::Collect(int reward, const UiRect& from) {
    _collecting = true;
    _continueButton.SetInteractable(false);
    _spinRoll.Stop();
    // The coins belong to the spreader, which may outlive this window.
    const LifetimeToken alive = OwnerLifetime().Token();
    const std::uint64_t visit = _visit;
    _coinsSpreader.Spread(from, CoinsSpreaderUI::FlyingCoinsFor(reward)).OnComplete([this, alive, visit, reward] {
        if (alive.IsAlive() && _open && visit == _visit) Close(reward);
    });
}

// Show also calls this without Open having run, when nothing is paid; the window is then simply
// left inactive and the callback gets 0.
void OfflineEarningWindowUI::Close(int reward) {
    _open = false;
    _popSound.Dispose();
    SetOwnerActive(false);
    // The callback is moved out before the call, so it runs at most once and may itself call Show
    // without its new callback being wiped.
    auto callback = std::exchange(_callback, nullptr);
    if (callback) callback(reward);
}

}  // namespace cf
