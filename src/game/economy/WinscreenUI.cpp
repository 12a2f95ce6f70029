/*
 * Runs one visit to the win screen as a chain of callbacks: Show resets the parts and starts the
 * title, TitleArrived starts the map, MapShown brings up the buttons, and either button leads
 * through Collect to Close. Each visit has its own number, and delayed steps check it, so an
 * answer meant for a closed visit does nothing in the next one. _collecting marks that a reward
 * has been chosen, which keeps a visit to one payout.
 */
#include "game/economy/WinscreenUI.h"

#include <string>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/ZLAdsManager.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/economy/CoinsSpreaderUI.h"
#include "game/economy/WinScreenMapUI.h"
#include "game/economy/WinscreenAdRewardUI.h"
#include "game/frontend/audio/AudioMrg.h"
#include "game/frontend/hud/IHudAdsBridge.h"

namespace cf {

WinscreenUI::WinscreenUI(WinscreenParts parts, WinscreenServices services)
    : _rewardAdBar(parts.RewardAdBar),
      _defaultButton(parts.DefaultButton),
      _defaultButtonLayout(parts.DefaultButtonLayout),
      _defaultCoinIcon(parts.DefaultCoinIcon),
      _defaultButtonTextUI(parts.DefaultButtonText),
      _coinsSpreader(parts.CoinsSpreader),
      _map(parts.Map),
      _winTextUI(parts.WinText),
      _background(parts.Background),
      _tweens(services.Tweens),
      _ads(services.Ads),
      _analytic(services.Analytic) {}

void WinscreenUI::OnAttach() {
    // Show clears this colour and MoveText overwrites the anchors, so both are saved here as the
    // values to return to.
    _backgroundColor = _background.GetColor();
    _titleAnchors = _winTextUI.Anchors();
    Lifetime& lifetime = OwnerLifetime();
    _defaultButton.OnClickAsObservable().Subscribe([this](const Unit&) { DefaultButtonHandler(); }).AddTo(lifetime);
    _rewardAdBar.OnClicked().Subscribe([this](const int& multiply) { RewardButtonHandler(multiply); }).AddTo(lifetime);
}

void WinscreenUI::Show(const WinscreenData& data, std::function<void(WinScreenResult)> callback) {
    if (_shown) {
        Log::Warning("WinscreenUI: Show while the win screen is open; ignored");
        return;
    }
    _callback = std::move(callback);
    _data = data;
    _shown = true;
    _collecting = false;
    // If an advert asked for in visit 1 answers during visit 2, _shown is true again and only this
    // number tells them apart.
    const std::uint64_t visit = ++_visit;
    SetOwnerActive(true);

    // MapShown may have switched the bar off in an earlier visit when no video was ready.
    _rewardAdBar.SetOwnerActive(true);
    _rewardAdBar.Setup(data.Reward);

    _defaultButtonTextUI.SetText(std::to_string(data.Reward));
    _defaultButtonLayout.MarkLayoutDirty();
    // Undoes the lock left by the last Collect; the zero scale keeps the button hidden until
    // MapShown.
    _defaultButton.SetInteractable(true);
    _defaultButton.SetOwnerLocalScale(0.0f);

    _map.PrepareFor(data.CurrentLevelIndex);

    glm::vec4 clear = _backgroundColor;
    clear.a = 0.0f;
    _background.SetColor(clear);

    _title.Kill();
    // MoveText takes the current anchors as its destination, so a slide killed halfway has to be
    // put back first.
    _winTextUI.SetAnchors(_titleAnchors);
    _title = MoveText(_tweens, _winTextUI, TITLE_SECONDS, Ease::OutBounce).OnComplete([this, visit] {
        TitleArrived(visit);
    });
    // The screen holds still under the "level_win" interstitial and plays once it has closed, so
    // the video offer is decided, and the win sound played, with no advert over them.
    _title.Pause();
    // Shared because the callback is copied: if the advert answers and the call also returns
    // false, only the first of the two starts the title.
    auto answered = std::make_shared<bool>(false);
    const LifetimeToken alive = OwnerLifetime().Token();
    auto play = [this, alive, visit, answered](bool) {
        if (std::exchange(*answered, true) || !alive.IsAlive() || !IsVisit(visit)) return;
        _title.Play();
    };
    // Without an advert opened the answer may never come (no facade): play at once then.
    if (!ZLAdsManager::showInterstitial(ZLAdsManager::level_win, play)) play(false);
}

void WinscreenUI::TitleArrived(std::uint64_t visit) {
    if (!IsVisit(visit)) return;
    TweenColor(_tweens, _background, _backgroundColor, BACKGROUND_SECONDS).SetClock(Clock::Unscaled);
    _map.Show().OnComplete([this, visit] { MapShown(visit); });
}

void WinscreenUI::MapShown(std::uint64_t visit) {
    // The plain button's handler works from the moment the screen opens, so a collect may already
    // be running; the buttons then stay hidden.
    if (!IsVisit(visit) || _collecting) return;
    if (ZLAdsManager::isRewardedAvailableImmediately_event(ZLAdsManager::Winscreen))
        _rewardAdBar.Show();
    else
        _rewardAdBar.SetOwnerActive(false);
    // Paired with hideOriginAds in Close.
    _ads.showOriginAds(false);
    if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::level_win, false);
    TweenScale(_tweens, _defaultButton.Owner(), 1.0f, BUTTON_SECONDS).SetClock(Clock::Unscaled);
}

void WinscreenUI::DefaultButtonHandler() {
    if (!_shown || _collecting) return;
    const int reward = _data.Reward;
    _pulse.Kill(true);
    _pulse = TweenScale(_tweens, _defaultButton.Owner(), PULSE_SCALE, PULSE_SECONDS)
                 .SetLoops(2, LoopType::Yoyo)
                 .SetClock(Clock::Unscaled);
    Collect(reward, false, _defaultCoinIcon);
    // Collect has already set _collecting, so further presses are ignored while the advert is up.
    ZLAdsManager::showInterstitial(ZLAdsManager::game_win);
    _analytic.WinGetReward(false);
}

void WinscreenUI::RewardButtonHandler(int multiply) {
    if (!_shown || _collecting) return;
    _rewardAdBar.Pause();
    // Reported as the video is asked for, whatever comes of it.
    _analytic.WinGetReward(true);
    const LifetimeToken alive = OwnerLifetime().Token();
    const std::uint64_t visit = _visit;
    // The multiplier is captured by value, so the payout matches the press. The token is tested
    // before any member is touched, since the screen may be gone when the video ends.
    ZLAdsManager::showRewarded(ZLAdsManager::Winscreen, [this, alive, visit, multiply](bool success) {
        if (alive.IsAlive() && IsVisit(visit)) RewardedOutcome(success, multiply);
    });
}

void WinscreenUI::RewardedOutcome(bool success, int multiply) {
    // The plain button stays live while the video is pending; if it has collected meanwhile, this
    // outcome adds no second payout.
    if (success && !_collecting) {
        const int reward = _rewardAdBar.RewardFor(multiply);
        _rewardAdBar.Stop();
        // Comes after Stop, which finishes a running scale-in, so two tweens do not drive the
        // bar's scale at once.
        _rewardAdBar.Popup();
        Collect(reward, true, _rewardAdBar.CoinTransform());
    }
    // A stopped pointer stays stopped; after a failed video both buttons stay usable.
    _rewardAdBar.Resume();
}

void WinscreenUI::Collect(int reward, bool adWatched, const UiRect& from) {
    // Set before anything else, so both handlers turn away further presses while the coins fly.
    _collecting = true;
    _defaultButton.SetInteractable(false);
    _rewardAdBar.Stop();
    // The coins belong to the spreader, which may outlive this screen.
    const LifetimeToken alive = OwnerLifetime().Token();
    const std::uint64_t visit = _visit;
    _coinsSpreader.Spread(from, CoinsSpreaderUI::FlyingCoinsFor(reward))
        .OnComplete([this, alive, visit, reward, adWatched] {
            if (alive.IsAlive() && IsVisit(visit)) Close(reward, adWatched);
        });
}

void WinscreenUI::Close(int reward, bool adWatched) {
    // The screen is closed and _callback emptied before the call, so the callback may open the
    // screen again and its new callback is kept. The local ads reference avoids reading a member
    // afterwards, in case the callback destroyed the screen.
    _shown = false;
    SetOwnerActive(false);
    IHudAdsBridge& ads = _ads;
    auto callback = std::exchange(_callback, nullptr);
    if (callback) callback(WinScreenResult{reward, adWatched});
    ads.hideOriginAds();
}

TweenHandle WinscreenUI::MoveText(TweenRunner& tweens, UiRect& rect, float duration, Ease ease) {
    const RectAnchors rest = rect.Anchors();
    // Both edges move up by the same amount, which keeps the height: a title resting at 0.8 to
    // 0.905 starts at 1.0 to 1.105.
    rect.SetAnchors({rest.min.x, 1.0f}, {rest.max.x, rest.max.y - rest.min.y + 1.0f});
    return TweenAnchors(tweens, rect, rest, duration).SetEase(ease).SetClock(Clock::Unscaled);
}

}  // namespace cf
