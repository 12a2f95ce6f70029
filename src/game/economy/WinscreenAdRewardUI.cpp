/*
 * Drives the multiplier bar from one value, the pointer's factor: the same factor sets the price
 * label and the multiplier sent out on a press. Setup hides and locks the bar, Show scales it in
 * and unlocks it, and Stop locks it again. The owner of the bar turns a sent multiplier into coins
 * through RewardFor.
 */
#include "game/economy/WinscreenAdRewardUI.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/economy/RewardPoinerUI.h"

namespace cf {

namespace {
// Just below 1, so the right end of the scale counts as its last slice.
constexpr float MAX_FACTOR = 0.99f;
}  // namespace

WinscreenAdRewardUI::WinscreenAdRewardUI(WinscreenAdRewardParts parts, TweenRunner& tweens)
    : _multiplyData(std::move(parts.MultiplyData)),
      _pointer(parts.Pointer),
      _button(parts.Button),
      _costTextUI(parts.CostText),
      _coinTransform(parts.CoinTransform),
      _tweens(tweens) {}

void WinscreenAdRewardUI::OnAttach() {
    for (const TextMultiplyerData& slice : _multiplyData)
        if (slice.TextMeshUI) slice.TextMeshUI->SetText(std::to_string(slice.Multiply) + "x");
    Lifetime& lifetime = OwnerLifetime();
    _pointer.PointerFactor().Subscribe([this](const float& factor) { ShowCost(factor); }).AddTo(lifetime);
    // The multiplier is read at the moment of the press, so subscribers get a fixed number however
    // the pointer moves afterwards.
    _button.OnClickAsObservable()
        .Subscribe([this](const Unit&) { _onClicked.OnNext(CurrentMultiply()); })
        .AddTo(lifetime);
}

void WinscreenAdRewardUI::Setup(int defaultReward) {
    _defaultReward = defaultReward;
    _show.Kill();
    _popup.Kill();
    _pointer.StartMoving();
    // The default reward has just changed, so the label is redrawn now instead of at the pointer's
    // next step.
    ShowCost(_pointer.PointerFactor().Value());
    _button.SetInteractable(false);
    SetOwnerLocalScale(0.0f);
}

TweenHandle WinscreenAdRewardUI::Show() {
    _show.Kill();
    _show = TweenScale(_tweens, Owner(), 1.0f, SHOW_SECONDS).SetClock(Clock::Unscaled).OnComplete([this] {
        _button.SetInteractable(true);
    });
    return _show;
}

void WinscreenAdRewardUI::Pause() { _pointer.Pause(); }

void WinscreenAdRewardUI::Resume() { _pointer.Resume(); }

void WinscreenAdRewardUI::Popup() {
    // The earlier pulse is completed first, so the new one starts from the resting scale and not
    // from a half-shrunk bar.
    _popup.Kill(true);
    _popup =
        TweenScale(_tweens, Owner(), POPUP_SCALE, POPUP_SECONDS).SetLoops(2, LoopType::Yoyo).SetClock(Clock::Unscaled);
}

void WinscreenAdRewardUI::Stop() {
    // A bar still scaling in ends in place: its end would unlock the button again.
    _show.Kill(true);
    // Comes after the kill, so the lock holds even if ending the tween runs Show's unlocking
    // callback.
    _button.SetInteractable(false);
    _pointer.CancelMoving();
}

int WinscreenAdRewardUI::CalculateMultiply(float factor) const {
    if (_multiplyData.empty()) return 1;
    // A factor below 0 is not expected from the curve; it counts as the left end.
    const float f = std::clamp(factor, 0.0f, MAX_FACTOR);
    // With 5 slices, factor 0.5 gives 2.5 and index 2; factor 1 is capped to 0.99, giving 4.95 and
    // index 4.
    const auto count = static_cast<float>(_multiplyData.size());
    const auto index = static_cast<std::size_t>(std::floor(f * count));
    return _multiplyData[std::min(index, _multiplyData.size() - 1)].Multiply;
}

int WinscreenAdRewardUI::CurrentMultiply() const { return CalculateMultiply(_pointer.PointerFactor().Value()); }

int WinscreenAdRewardUI::RewardFor(int multiply) const {
    // Multiplied in 64 bits before clamping: 2,000,000,000 times 3 would overflow an int, and ends
    // as 2,147,483,647.
    const long long reward = static_cast<long long>(_defaultReward) * multiply;
    return static_cast<int>(
        std::clamp<long long>(reward, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void WinscreenAdRewardUI::ShowCost(float factor) {
    _costTextUI.SetText(std::to_string(RewardFor(CalculateMultiply(factor))));
}

}  // namespace cf
