/*
 * Shows the offer and answers its caller through one stored callback. Cancel, a successful
 * purchase and an offer already bought all end in Close, so the buttons, the pop and the callback
 * are wound up in one place.
 */
#include "game/ads/NoadsWindowUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiButton.h"
#include "game/ads/NoAdsButton.h"
#include "game/flow/GameStorage.h"

namespace cf {

NoadsWindowUI::NoadsWindowUI(const NoadsWindowParts& parts, GameStorage& gameStorage, TweenRunner& tweens)
    : _cancelButton(parts.CancelButton),
      _noAdsButton(parts.BuyButton),
      _main(parts.Main),
      _gameStorage(gameStorage),
      _tweens(tweens) {}

void NoadsWindowUI::OnAttach() {
    Lifetime& lifetime = OwnerLifetime();
    _cancelButton.OnClickAsObservable().Subscribe([this](const Unit&) { Close(false); }).AddTo(lifetime);
    _noAdsButton.Purchased().Subscribe([this](const Unit&) { Purchased(); }).AddTo(lifetime);
}

bool NoadsWindowUI::IsShown() const { return Owner().ActiveSelf(); }

void NoadsWindowUI::Show(std::function<void(bool)> callback) {
    // Showing again while open replaces the earlier callback, which then never runs.
    _callback = std::move(callback);
    if (_gameStorage.NoAds.Value()) {
        Close(true);
        return;
    }
    SetOwnerActive(true);
    // Presses stay off until the pop completes, so the player cannot hit a button that is still
    // growing.
    SetPressable(false);
    _cancelButton.Owner().SetLocalScale(glm::vec3(1.0f));
    _noAdsButton.Owner().SetLocalScale(glm::vec3(1.0f));
    _pop.Kill();
    _main.SetLocalScale(glm::vec3(0.0f));
    _pop = TweenScale(_tweens, _main, 1.0f, POP_SECONDS).SetClock(Clock::Unscaled).OnComplete([this] {
        SetPressable(true);
    });
}

// A purchase made is kept even when the window has closed meanwhile: the player has paid.
void NoadsWindowUI::Purchased() {
    // Stored before closing, so the callback already sees NoAds as true.
    _gameStorage.NoAds.SetValue(true);
    if (IsShown()) Close(true);
}

void NoadsWindowUI::SetPressable(bool pressable) {
    _cancelButton.SetInteractable(pressable);
    _noAdsButton.Button().SetInteractable(pressable);
}

void NoadsWindowUI::Close(bool isPurchased) {
    SetPressable(false);
    // Stops a pop still under way from continuing on the closed window.
    _pop.Kill();
    SetOwnerActive(false);
    // Moved out before the call: if the callback calls Show, the new callback it stores must not
    // be cleared here.
    std::function<void(bool)> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(isPurchased);
}

}  // namespace cf
