#pragma once

#include <memory>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/economy/TextMultiplyerData.h"

namespace cf {

class RewardPoinerUI;
class TweenRunner;
class UiButton;
class UiRect;
class UiText;

// What the rewarded multiplier bar is made of: the scale's slices from left to right, the
// swinging pointer, the advert button, the label of the coins the advert would give, and the
// point its coins fly from.
struct WinscreenAdRewardParts {
    std::vector<TextMultiplyerData> MultiplyData;
    RewardPoinerUI& Pointer;
    UiButton& Button;
    UiText& CostText;
    UiRect& CoinTransform;
};

// The rewarded offer of the win screen and the offline-earnings window: a scale of multipliers
// with a pointer swinging over it, and a button that asks for the multiplier under the pointer
// (the caller then shows the advert). The price label follows the pointer: the default reward
// times the multiplier under it.
//
// Lifetime: on the bar's object, the parts below it; subscriptions are tied to the object, the
// pops run on real time and are tied to it too. The tween runner must outlive it. Built by code;
// not copied with templates.
class WinscreenAdRewardUI : public Component {
public:
    static constexpr float SHOW_SECONDS = 1.0f;   // the bar scaling in
    static constexpr float POPUP_SCALE = 0.75f;   // the pulse on a granted reward
    static constexpr float POPUP_SECONDS = 0.1f;  // per half of the pulse

    WinscreenAdRewardUI(WinscreenAdRewardParts parts, TweenRunner& tweens);

    // Takes the amount to multiply, starts the pointer, and hides the bar (scale zero, the button
    // locked) until Show.
    void Setup(int defaultReward);
    // Scales the bar in; the button unlocks when it is in.
    TweenHandle Show();
    void Pause();
    void Resume();
    // The pulse of a granted reward.
    void Popup();
    // Locks the button and stops the pointer for good.
    void Stop();

    // The multiplier of the slice under a pointer at `factor` (0..1, capped just below 1 so the
    // right end is the last slice); 1 for a bar without slices.
    int CalculateMultiply(float factor) const;
    // The multiplier under the pointer now.
    int CurrentMultiply() const;
    // The default reward times `multiply`, at most the largest 32-bit amount.
    int RewardFor(int multiply) const;

    // The multiplier under the pointer each time the button is pressed.
    Observable<int> OnClicked() const { return _onClicked.AsObservable(); }
    const UiRect& CoinTransform() const { return _coinTransform; }
    int DefaultReward() const { return _defaultReward; }
    RewardPoinerUI& Pointer() const { return _pointer; }
    UiButton& Button() const { return _button; }
    UiText& CostText() const { return _costTextUI; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void ShowCost(float factor);

    std::vector<TextMultiplyerData> _multiplyData;
    RewardPoinerUI& _pointer;
    UiButton& _button;
    UiText& _costTextUI;
    UiRect& _coinTransform;
    TweenRunner& _tweens;
    TweenHandle _show;
    TweenHandle _popup;
    int _defaultReward = 0;
    Subject<int> _onClicked;
};

}  // namespace cf
