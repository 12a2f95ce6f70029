#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/economy/OfflineEarningCalculator.h"
#include "game/frontend/localization/LocalizationString.h"

namespace cf {

class CoinsSpreaderUI;
class GameStorage;
class LevelAnalytic;
class Scheduler;
class SceneObject;
class TweenRunner;
class UiButton;
class UiRect;
class UiText;
class WinscreenAdRewardUI;

// What the offline-earnings window is made of.
struct OfflineEarningParts {
    SceneObject& MainContainer;  // the window body that pops in
    UiText& HoursText;
    UiRect& HoursLayout;                  // the row of the clock and the hours
    LocalizationString HoursAbbreviated;  // the hours' unit, written right after the number
    UiText& RewardText;
    UiRect& RewardLayout;           // the row of the coin and the amount
    WinscreenAdRewardUI& SpinRoll;  // the multiplier bar, as on the win screen
    UiButton& ContinueButton;       // collects the plain amount
    UiText& DefaultRewardText;      // the continue button's amount
    UiRect& ContinueLayout;
    CoinsSpreaderUI& CoinsSpreader;
};

// The services the window calls; all of them must outlive it.
struct OfflineEarningServices {
    GameStorage& Storage;     // LastSession
    LevelAnalytic& Analytic;  // a multiplied collect
    TweenRunner& Tweens;
    Scheduler& Timers;  // the pop sound on the next frame
    OfflineEarningCalculator Calculator;
};

// The coins for the time the game was closed, offered once per run of the game: the hours away
// and the amount, collected as they are or multiplied by the swinging pointer after a rewarded
// video. The decision moves LastSession to now, also when nothing is paid. The window adds no
// coins itself: its callback gets the amount to add.
//
// Lifetime: on the window's object, which is inactive while the window is closed; one for the
// game, so "once per run" is once per window. The pop runs on real time and is tied to the body;
// the next-frame sound and advert outcomes that arrive after the window closed (or was
// destroyed) are dropped. Built by code; not copied with templates.
class OfflineEarningWindowUI : public Component {
public:
    static constexpr float POP_SECONDS = 1.0f;

    OfflineEarningWindowUI(OfflineEarningParts parts, OfflineEarningServices services);

    // Decides and, when there is something to pay, opens the window. `callback` gets the coins
    // to add once: 0 at once when nothing is paid (or the window was handled earlier in this run),
    // else the collected amount when the coins have landed.
    void Show(int levelReward, std::function<void(int)> callback);
    // Whether this run's decision has been made.
    bool IsShowed() const { return _isShowed; }
    bool IsOpen() const { return _open; }

    // The continue button: the plain amount.
    void CollectHandler();
    // The multiplier bar's button with the multiplier under the pointer.
    void SpinHandler(int multiplier);

    WinscreenAdRewardUI& SpinRoll() const { return _spinRoll; }
    UiButton& ContinueButton() const { return _continueButton; }
    UiText& HoursText() const { return _hoursTextUI; }
    UiText& RewardText() const { return _rewardTextUI; }
    const OfflineEarningCalculator& Calculator() const { return _calculator; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Open(const OfflineEarning& earning);
    void SpinOutcome(bool success, int multiplier);
    void Collect(int reward, const UiRect& from);
    void Close(int reward);

    SceneObject& _mainContainer;
    UiText& _hoursTextUI;
    UiRect& _hoursLayout;
    LocalizationString _hoursAbbreviated;
    UiText& _rewardTextUI;
    UiRect& _rewardLayout;
    WinscreenAdRewardUI& _spinRoll;
    UiButton& _continueButton;
    UiText& _defaultRewardTextUI;
    UiRect& _continueLayout;
    CoinsSpreaderUI& _coinsSpreader;
    GameStorage& _gameStorage;
    LevelAnalytic& _analytic;
    TweenRunner& _tweens;
    Scheduler& _timers;
    OfflineEarningCalculator _calculator;

    std::function<void(int)> _callback;
    bool _isShowed = false;
    bool _open = false;
    bool _collecting = false;
    std::uint64_t _visit = 0;
    TweenHandle _pop;
    Disposable _popSound;
};

}  // namespace cf
